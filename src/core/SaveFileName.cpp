/*
 * Ask runs the prompter's save dialog, then WithDialogExtension, which takes DialogExtension's
 * first extension of the filter and appends it to a file name that has none, then asks before
 * overwriting a file that only the appended name points to.
 */
#include "core/SaveFileName.h"

#include "core/ModFunLang.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace SaveFileName {

QString DialogExtension(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString WithDialogExtension(const QString& path, const QString& filter)
{
    const QString ext = DialogExtension(filter);
    const QString name = QFileInfo(path).fileName();
    // A leading dot makes a hidden name, not an extension.
    if (ext.isEmpty() || name.isEmpty() || name.lastIndexOf(QLatin1Char('.')) > 0)
        return path;
    // For the filter "(*.rdt)": "notes" becomes "notes.rdt", "a.b" stays, and ".cfg" becomes
    // ".cfg.rdt", since its only dot is at index 0.
    return path + QLatin1Char('.') + ext;
}

QString Ask(const QString& title, const QString& dir, const QString& filter)
{
    const QString typed = platform::prompt().saveFileName(title, dir, filter);
    if (typed.isEmpty())
        return {};
    const QString path = WithDialogExtension(typed, filter);
    // A path typed whole is left unasked; only a path the extension changed gets the overwrite
    // question.
    if (path != typed && QFileInfo::exists(path)) {
        const QString question = QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"')
                                 + ModFunLang::GetLangText(99114);
        if (platform::msgBox(question, {}, platform::Buttons::OkCancel, platform::Icon::Question)
            != platform::Answer::Ok)
            return {};
    }
    return path;
}

} // namespace SaveFileName
