// codeplug-session: the program's file and radio commands without windows. Questions are answered
// by a script (OK to confirmations, Cancel to Retry, No to the time stamp, --password to the
// password question); every message is printed as "message: <text>" on one line. Exit 0 on success,
// 1 otherwise.
#include "appdb/frm_dataExport_Logic.h"
#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "link/ModEMG.h"
#include "link/ModFun_Pro.h"
#include "link/ModPassWord.h"
#include "link/ModSetComm2.h"
#include "link/RadioCommands.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"
#include "core/ModFunLang.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace {

// A message on one line: its line breaks (a paragraph's blank line too) one blank each, after a
// full stop where the line ended a statement without one (a window shows it as a line of its own;
// a line without blanks is a title or a name, and keeps its last character; a closing bracket
// ends a statement only after a full stop of its own).
QString oneLine(const QString& text)
{
    static const QString ends = QStringLiteral(".:;,!?\u3002\uff1a\uff1b\uff0c\uff01\uff1f");
    QString line;
    line.reserve(text.size());
    qsizetype start = 0;  // where the message's current line begins
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            if (line.size() > start && !line.endsWith(QLatin1Char(' '))) {
                // A bracket closes a statement only after its own full stop: "(10000)" does not.
                const QChar last = line.back();
                const bool bracket = last == u')' || last == u']' || last == u'\uff09';
                const bool ended = bracket ? line.size() - start >= 2 && ends.contains(line.at(line.size() - 2))
                                           : ends.contains(last);
                if (!ended && line.indexOf(QLatin1Char(' '), start) >= 0)
                    line += QLatin1Char('.');
                line += QLatin1Char(' ');
            }
            start = line.size();
            continue;
        }
        line += c;
    }
    return line;
}

// Prints every message and answers it as the script says.
class ScriptPrompter : public platform::Prompter
{
public:
    // Set by import-lists --accept-changes: the questions whose Yes changes what the files say
    // (the later rows of a name already taken renamed) are answered Yes.
    bool acceptChanges = false;
    // Every message printed, as printed.
    QStringList said;
    platform::Answer message(const QString& text, const QString&, platform::Buttons buttons, platform::Icon) override
    {
        const QString line = oneLine(text);
        said << line;
        std::printf("message: %s\n", platform::toLocaleText(line).constData());
        std::fflush(stdout);
        using B = platform::Buttons;
        using A = platform::Answer;
        switch (buttons) {
        case B::Ok:
        case B::OkCancel: return A::Ok;
        case B::YesNo: return A::Yes;
        case B::YesNoCancel: return A::No; // the unsaved-changes question: nothing is saved
        case B::RetryCancel: return A::Cancel;
        case B::AbortRetryIgnore: return A::Abort;
        case B::YesNoDefaultNo:
            // Never a scripted Yes where data would change unasked for.
            return acceptChanges ? A::Yes : A::No;
        }
        return A::Cancel;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int exec(QDialog&) override { return 0; }
    // Printed as a message; answered with its default (never a choice that changes data).
    int choose(const QString& text, const QString&, const QStringList& buttons, int defaultIndex,
               platform::Icon) override
    {
        const QString line = oneLine(text + QStringLiteral(" [") + buttons.join(QStringLiteral(" | ")) + QLatin1Char(']'));
        said << line;
        std::printf("message: %s\n", platform::toLocaleText(line).constData());
        std::fflush(stdout);
        return defaultIndex;
    }
};

const char kUsage[] =
    "usage: codeplug-session new [--accept-replacement] OUT.rdt\n"
    "       codeplug-session resave [--accept-replacement] IN.rdt OUT.rdt\n"
    "       codeplug-session read --port PATH [--password PW] [--accept-replacement] OUT.rdt\n"
    "       codeplug-session write --port PATH [--password PW] [--accept-shortening] IN.rdt\n"
    "       codeplug-session info --port PATH [--password PW]\n"
    "       codeplug-session export-db IN.rdt OUT.db3\n"
    "       codeplug-session export-lists IN.rdt DIR\n"
    "       codeplug-session export-list IN.rdt KIND OUT.csv     (KIND: a list's number or name)\n"
    "       codeplug-session import-lists [--accept-changes] [--accept-replacement] [--encoding ENC]\n"
    "                                     [--number-cells HOW] [--question-marks HOW]\n"
    "                                     IN.rdt FILE OUT.rdt\n"
    "       codeplug-session --help\n";

int usage()
{
    std::fputs(kUsage, stderr);
    return 1;
}

// A list's name as export-list compares it: without ".CSV", "&" and blanks, in small letters.
QString plainKindName(QString name)
{
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        name.chop(4);
    name.remove(QLatin1Char('&')).remove(QLatin1Char(' '));
    return name.toLower();
}

// The list export-list names by its number or its name (as its file in a set is named, or as
// the export window's button reads); nullopt for none it writes.
std::optional<int> exportKind(const QString& arg)
{
    bool isNumber = false;
    const int n = arg.toInt(&isNumber);
    for (const int k : Mod_ListPort::OfferedKinds()) {
        if (isNumber ? n == k
                     : plainKindName(arg) == plainKindName(Mod_ListPort::DefaultFileName(k))
                         || plainKindName(arg) == plainKindName(Mod_ListPort::KindName(k)))
            return k;
    }
    return std::nullopt;
}

// The lists export-list writes, a line each: number and name.
QString exportKindLines()
{
    QString lines;
    for (const int k : Mod_ListPort::OfferedKinds()) {
        QString name = Mod_ListPort::DefaultFileName(k);
        name.chop(4);
        lines += QStringLiteral("  %1  %2\n").arg(k, 2).arg(name);
    }
    return lines;
}

void findProgramDir();

int help()
{
    // The names of the lists are those of the language the program would speak.
    findProgramDir();
    ModMain::LoadEditionAndFlags();
    ModMain::LoadLocaleAndLanguage();
    std::fputs(kUsage, stdout);
    std::fputs("\n"
               "Messages the program shows are printed as \"message: <text>\"; confirmations are\n"
               "answered OK, the unsaved-changes question No. Exit 0 on success, 1 otherwise.\n"
               "\n"
               "  --port PATH            serial port of the radio (read, write, info)\n"
               "  --password PW          answer to the radio's programming-password question\n"
               "  --accept-replacement   save also when texts hold characters the file cannot\n"
               "                         store (the code page of its tag; in an \"English\" file\n"
               "                         contact texts keep ASCII only): they are saved with \"?\"\n"
               "                         in their place. Without it such a save is refused, naming\n"
               "                         how many texts and the first, and nothing is written.\n"
               "  --accept-shortening    write also when texts of IN.rdt are longer than the\n"
               "                         radio keeps (a channel name of more than 8 bytes, as\n"
               "                         an older file or another tool's may hold it) or hold\n"
               "                         letters the radio's code page lacks: the radio keeps\n"
               "                         their first bytes, such letters as \"?\". Without it\n"
               "                         such a write is refused, naming how many texts and the\n"
               "                         first 20 with what the radio would keep, and nothing is\n"
               "                         written. The same goes for settings the radio keeps\n"
               "                         otherwise (a call alert with vibration without the\n"
               "                         Vibration accessory as None, a tone between the radio's\n"
               "                         0.1 Hz steps on one, a DTMF separator outside its list\n"
               "                         as \"*\", ...). A value wider than its field in the\n"
               "                         radio's memory is refused whatever is given.\n"
               "  --accept-changes       import also when the import changes more than its files\n"
               "                         say: a reference that finds no record (a zone member, a\n"
               "                         channel's contact, ...) dropped or moved to another, one\n"
               "                         that follows its name to another record number while its\n"
               "                         own number is still in the file under another name, or\n"
               "                         a list emptied by a file without records;\n"
               "                         the changes are printed. Without it such an import is\n"
               "                         refused, naming how many and the first of each kind, and\n"
               "                         nothing is written. Two rows of one name in a file are\n"
               "                         asked about: with it the later rows get new names,\n"
               "                         without it the import stops.\n"
               "  --encoding ENC         how to read the cells of the list files that read both\n"
               "                         in the code page of the codeplug (GBK for a \"GBK\"\n"
               "                         codeplug, the system's for an \"English\" one) and as\n"
               "                         UTF-8 without telling which, as the import window's\n"
               "                         answers of those names read them: codepage, or utf-8\n"
               "                         (a stretch of a cell holding bytes that are not UTF-8\n"
               "                         is read in the code page, as it was typed). Without it\n"
               "                         such a file is refused, naming such cells both ways\n"
               "                         (the first 20, then how many more). Either way a cell\n"
               "                         only one reading reads is read so, and so is one whose\n"
               "                         other reading is no text at all (bytes invalid in that\n"
               "                         encoding, control characters) or whose one reading is\n"
               "                         what its record holds already; every other character\n"
               "                         is text, in any script, emoji too. A reading the\n"
               "                         codeplug cannot store is refused naming the cell. A file\n"
               "                         with the UTF-8 byte-order mark is UTF-8.\n"
               "  --number-cells HOW     what to store of a cell that a spreadsheet's reading as a\n"
               "                         value made of the codeplug's text (a spreadsheet that\n"
               "                         opened and saved the export drops leading zeros, writes\n"
               "                         a DTMF code's \"1313E4\" as 13130000, \"1.50\" as 1,5 in\n"
               "                         German, \"1/2\" as a date, a call ID as 1.56E+07):\n"
               "                         keep (the default) reads such a cell as the codeplug's\n"
               "                         text and names it among the remarks on its file;\n"
               "                         as-written stores it as written, as the import window's\n"
               "                         Yes to its question does (a file that cannot store such\n"
               "                         a cell is refused, naming it). A number cell of the\n"
               "                         same value (\"123\" for \"123.0\") changes nothing either way.\n"
               "                         A changed cell of a text column that a spreadsheet may\n"
               "                         have written but is no such form of the codeplug's text\n"
               "                         (\"0816\" typed, saved as \"816\") is stored as written\n"
               "                         and named among the remarks, either way.\n"
               "  --question-marks HOW   what to store of a changed cell holding \"?\", which a\n"
               "                         spreadsheet writes for letters it could not save in the\n"
               "                         file's character set (a name typed in Chinese into a file\n"
               "                         saved as Western): keep (the default) reads such a cell\n"
               "                         as the codeplug's text and names it among the remarks,\n"
               "                         and where the codeplug has no text for it (a row it does\n"
               "                         not hold) imports nothing, naming the cells; as-written\n"
               "                         stores it as written, as the import window's Yes to its\n"
               "                         question does. A cell that is the codeplug's text with\n"
               "                         its letters beyond ASCII turned into \"?\" is read as\n"
               "                         that text either way, and named; a cell holding the\n"
               "                         replacement character U+FFFD (a program could not read\n"
               "                         its letters) refuses its file.\n"
               "  --help                 this text\n"
               "\n"
               "import-lists writes OUT.rdt only when it refused no file and read a list: a file\n"
               "of a list the import does not read (zone bars, which are exported only) is named\n"
               "and imports nothing. Its end message (\"Import Complete!\", or the changes beyond\n"
               "the files) comes after OUT.rdt is written, and only then; without OUT.rdt the\n"
               "files refused are named and that OUT.rdt was not written. An OUT.rdt the system\n"
               "would refuse (its folder missing, a folder in its place, no permission, a name too\n"
               "long, a folder that takes no files) is named once, with the system's reason,\n"
               "before anything is imported. export-lists makes DIR where it is missing; one it\n"
               "cannot make is named with the system's reason.\n"
               "\n"
               "export-list writes one list into OUT.csv. KIND is the list's number or its name,\n"
               "as its file in a set is named (without .CSV; letter case and blanks do not\n"
               "matter). The address book, the messages and the FM radio have no list file.\n",
               stdout);
    std::fputs(platform::toLocaleText(exportKindLines()).constData(), stdout);
    std::fputs("\n"
               "The edition (CountryData.ini) and the language files come from the program folder:\n"
               "T410_PROGRAM_DIR, else build/bin beside the tools folder.\n",
               stdout);
    return 0;
}

// The program folder (language files) is build/bin beside build/tools unless set from outside.
void findProgramDir()
{
    if (!qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        return;
    const QString bin = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    if (QFileInfo::exists(bin + QStringLiteral("/language")))
        qputenv("T410_PROGRAM_DIR", QFile::encodeName(bin));
}

// The state of a fresh start, without the port settling, the first-run dialogs, the settings
// written at start-up and the main window.
void startUp(const std::optional<QString>& password)
{
    ModInitData::InstallHooks();
    gRemoveDuplicateMembersHook = Mod_Check_List::RemoveDuplicateMembers;
    ModSetComm2::InstallLinkHooks();
    ModPassWord::InstallPassWordHook();
    ModPassWord::SetPassWordAsker([password] {
        if (password)
            gPassWordInput = *password; // OK with the given password; none given: Cancel
    });
    ModEMG::InstallEmbeddedInfoHooks();
    ModEMG::SetEmgShower([] {
        const auto show = [](const char* name, QString value) {
            while (value.endsWith(QChar(0)))
                value.chop(1);
            std::printf("%s: %s\n", name, platform::toLocaleText(value.trimmed()).constData());
        };
        show("radio type", gEmgInfo.RadioTypeStr);
        show("area code", gEmgInfo.AreaCode);
        show("serial number", gEmgInfo.SerialNum.str());
        show("manufacture date", gEmgInfo.ManufactureDate.str());
        show("maintain date", gEmgInfo.MaintainDate.str());
        std::fflush(stdout);
    });
    RadioCommands::timeCheckHook() = [] { gTimeCheck = 0; }; // No to the time stamp

    ModMain::LoadEditionAndFlags();
    ModMain::LoadLocaleAndLanguage();
    ModMain::LoadStartIdentity();
    ModMain::LoadOsVersion();
    ModMain::ReadMySetup();
    ModMain::ClearStoredCommHandle();
    ModMain::InitCodeplugState();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::num::useCNumericLocale();
    ScriptPrompter prompter;
    platform::setPrompter(&prompter);

    QStringList args = app.arguments().mid(1);
    const auto isHelp = [](const QString& a) { return a == QLatin1String("--help") || a == QLatin1String("-h"); };
    if (args.isEmpty())
        return usage();
    if (isHelp(args.first()))
        return help();
    const QString command = args.takeFirst();
    QString port;
    std::optional<QString> password;
    bool acceptReplacement = false;
    bool acceptChanges = false;
    bool acceptShortening = false;
    std::optional<Mod_List::EncodingPolicy> encoding;
    Mod_List::NumberCellsPolicy numberCells = Mod_List::NumberCellsPolicy::Keep;
    Mod_List::QuestionMarksPolicy questionMarks = Mod_List::QuestionMarksPolicy::Keep;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--port") && i + 1 < args.size())
            port = args[++i];
        else if (args[i] == QLatin1String("--password") && i + 1 < args.size())
            password = args[++i];
        else if (args[i] == QLatin1String("--accept-replacement"))
            acceptReplacement = true;
        else if (args[i] == QLatin1String("--accept-changes"))
            acceptChanges = true;
        else if (args[i] == QLatin1String("--accept-shortening"))
            acceptShortening = true;
        else if (args[i] == QLatin1String("--encoding") && i + 1 < args.size()) {
            const QString e = args[++i].toLower();
            if (e == QLatin1String("utf-8") || e == QLatin1String("utf8"))
                encoding = Mod_List::EncodingPolicy::Utf8;
            else if (e == QLatin1String("codepage"))
                encoding = Mod_List::EncodingPolicy::CodePage;
            else
                return usage();
        }
        else if (args[i] == QLatin1String("--number-cells") && i + 1 < args.size()) {
            const QString how = args[++i].toLower();
            if (how == QLatin1String("as-written"))
                numberCells = Mod_List::NumberCellsPolicy::AsWritten;
            else if (how == QLatin1String("keep"))
                numberCells = Mod_List::NumberCellsPolicy::Keep;
            else
                return usage();
        }
        else if (args[i] == QLatin1String("--question-marks") && i + 1 < args.size()) {
            const QString how = args[++i].toLower();
            if (how == QLatin1String("as-written"))
                questionMarks = Mod_List::QuestionMarksPolicy::AsWritten;
            else if (how == QLatin1String("keep"))
                questionMarks = Mod_List::QuestionMarksPolicy::Keep;
            else
                return usage();
        }
        else if (args[i] == QLatin1String("--help"))
            return help();
        else if (args[i].startsWith(QLatin1String("--")))
            return usage();
        else
            files << args[i];
    }

    const bool radio = command == QLatin1String("read") || command == QLatin1String("write")
        || command == QLatin1String("info");
    const bool twoFiles = command == QLatin1String("resave") || command == QLatin1String("export-db")
        || command == QLatin1String("export-lists");
    const bool threeFiles = command == QLatin1String("export-list") || command == QLatin1String("import-lists");
    const int wantFiles = threeFiles ? 3 : twoFiles ? 2 : command == QLatin1String("info") ? 0 : 1;
    if ((!radio && command != QLatin1String("new") && !twoFiles && !threeFiles)
        || files.size() != wantFiles || radio == port.isEmpty())
        return usage();

    findProgramDir();
    startUp(password);
    // Never by the script's Yes: a text turned into "?" is refused unless the caller asked for it.
    ModPreFile::SetReplacePolicy(acceptReplacement ? ModPreFile::ReplacePolicy::Accept
                                                   : ModPreFile::ReplacePolicy::Refuse);
    // Likewise an import that changes more than its files say.
    Frm_Import_Logic::SetChangesPolicy(acceptChanges ? Frm_Import_Logic::ChangesPolicy::Accept
                                                     : Frm_Import_Logic::ChangesPolicy::Refuse);
    prompter.acceptChanges = acceptChanges && command == QLatin1String("import-lists");
    // And a write that would leave the radio texts shorter than the codeplug holds them.
    RadioCommands::SetShortenPolicy(acceptShortening ? RadioCommands::ShortenPolicy::Accept
                                                     : RadioCommands::ShortenPolicy::Refuse);
    // The end of an import is told once its codeplug is written, never before.
    Frm_Import_Logic::SetEndMessageHeld(true);
    // And a file whose encoding its text does not tell.
    Mod_List::SetEncodingPolicy(encoding.value_or(Mod_List::EncodingPolicy::Refuse));
    // And a cell a spreadsheet's reading as a value made of the codeplug's text: kept unless asked for.
    Mod_List::SetNumberCellsPolicy(numberCells);
    // And a changed cell holding "?" where the codeplug's text holds none.
    Mod_List::SetQuestionMarksPolicy(questionMarks);
    if (radio)
        gCommPortNo = port;

    bool ok = false;
    if (command == QLatin1String("new")) {
        ok = ModPreFile::SaveCodeplugFile(files[0]);
    } else if (command == QLatin1String("resave")) {
        ok = ModPreFile::OpenCodeplugFile(files[0]) && ModPreFile::SaveCodeplugFile(files[1]);
    } else if (command == QLatin1String("export-db")) {
        ok = ModPreFile::OpenCodeplugFile(files[0]) && frm_dataExport_Logic::ExportToFile(files[1]);
    } else if (command == QLatin1String("export-lists")) {
        // The set as the export dialog writes it: the index file named after its caption.
        ok = ModPreFile::OpenCodeplugFile(files[0]);
        QString why;
        if (ok && !platform::files::makeFolder(files[1], &why)) {
            platform::msgBox(QStringLiteral("ExportToFileListError\n") + files[1] + QStringLiteral(": ") + why);
            ok = false;
        }
        if (ok) {
            Mod_List_Fun::FillDefaultListSet();
            ok = Mod_List_Fun::ExportToFileList(QDir(files[1]).filePath(Mod_List_Fun::DefaultIndexFileName()));
        }
    } else if (command == QLatin1String("export-list")) {
        // The FM radio's number is taken for the export to refuse with its own message.
        bool isNumber = false;
        const int number = files[1].toInt(&isNumber);
        std::optional<int> kind = exportKind(files[1]);
        if (!kind && isNumber && number == ListFileKind::FmRadio)
            kind = number;
        if (!kind) {
            std::fprintf(stderr, "export-list: %s is no list that has a file; KIND is one of these numbers or names:\n%s",
                         platform::toLocaleText(ModFunLang::QuotedPart(files[1])).constData(),
                         platform::toLocaleText(exportKindLines()).constData());
            ok = false;
        } else {
            ok = ModPreFile::OpenCodeplugFile(files[0]) && Mod_ListExport::ExportToFile(*kind, files[2]);
        }
    } else if (command == QLatin1String("import-lists")) {
        // A list index file, or one list file named as a set export names it (Channel.CSV, ...).
        ok = ModPreFile::OpenCodeplugFile(files[0]);
        // An output the system refuses is named before the import, which would be for nothing.
        QString why;
        if (ok && !platform::files::canWrite(files[2], &why)) {
            platform::msgBox(ModFunLang::GetLangText(99113) + QLatin1Char('\n') + files[2] + QStringLiteral(": ") + why);
            ok = false;
        }
        if (ok && files[1].endsWith(QLatin1String(".LST"), Qt::CaseInsensitive)) {
            ok = Frm_Import_Logic::ImportList(files[1]);
        } else if (ok) {
            std::array<QString, 20> paths;
            const QString name = QFileInfo(files[1]).fileName();
            int kind = -1;
            for (int k = 0; k < ListFileKind::Count && kind < 0; ++k)
                if (name.compare(Mod_ListPort::DefaultFileName(k), Qt::CaseInsensitive) == 0)
                    kind = k;
            if (kind < 0 && name.endsWith(QLatin1String(".cgi")))
                kind = ListFileKind::Contact;
            if (kind < 0) {
                std::fprintf(stderr, "import-lists: name the file as the set export does (Channel.CSV, ...)\n");
                ok = false;
            } else {
                paths[static_cast<size_t>(kind)] = files[1];
                ok = Frm_Import_Logic::ImportPaths(paths);
            }
        }
        // Files of lists the import does not read (zone bars) refuse nothing, but alone they
        // import nothing either: no save then. What the import did is told only with a codeplug
        // written; without one, its refusals and remarks and that nothing was written.
        if (ok && (Mod_List::AnyFileRefused() || !Mod_List::AnyListImported())) {
            platform::msgBox(Mod_List::ImportSummary(false) + QLatin1Char('\n')
                             + ModFunLang::GetLangText(99526).arg(files[2]));
            ok = false;
        }
        ok = ok && ModPreFile::SaveCodeplugFile(files[2]);
        if (ok)
            platform::msgBox(Frm_Import_Logic::HeldEndMessage());
        // Whatever stopped it (a codeplug that would not open, a question answered No, a save
        // refused), an import that writes nothing says so, unless a message named the output.
        const QString& out = files[2];
        if (!ok && std::none_of(prompter.said.cbegin(), prompter.said.cend(),
                                [&out](const QString& m) { return m.contains(out); }))
            platform::msgBox(ModFunLang::GetLangText(99526).arg(out));
    } else if (command == QLatin1String("read")) {
        ok = RadioCommands::ReadCodeplug() && ModFun_Pro::LastSessionOk()
            && ModPreFile::SaveCodeplugFile(files[0]);
    } else if (command == QLatin1String("write")) {
        ok = ModPreFile::OpenCodeplugFile(files[0]) && RadioCommands::WriteCodeplug()
            && ModFun_Pro::LastSessionOk();
    } else {
        ok = RadioCommands::ReadEmbeddedInfo() && ModFun_Pro::LastSessionOk();
    }
    StartupHooks::hooks().closePort();
    return ok ? 0 : 1;
}
