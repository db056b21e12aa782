// Pictures of the five-tone windows in English, for looking at them: the tones editor over its
// cell, the composer for an ID-list row and for the PTT-ID begin code, the tone-set dialog of a new
// codeplug. Written when T410_FIVETONE_PNG_DIR names a folder.
#include "support/Tone5Fixture.h"

#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmSpecial.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class FivetoneScreens : public Tone5Fixture
{
};

TEST_F(FivetoneScreens, GrabsOfTheWindows)
{
    const QString out = QString::fromLocal8Bit(qgetenv("T410_FIVETONE_PNG_DIR"));
    if (out.isEmpty())
        GTEST_SKIP() << "set T410_FIVETONE_PNG_DIR to write the PNGs";
    QDir().mkpath(out);
    // The real English texts of the program folder (the fixture's language is put back after).
    setenv("T410_PROGRAM_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).toLocal8Bit().constData(), 1);
    gLangFilePath = QStringLiteral("language/english.ini");
    platform::ini::clearCache();

    gTone5.UncodeTones = QStringLiteral("67890");
    setCode(row(gTone5, 1), QStringLiteral("1E3E5"));
    setCode(row(gTone5, 2), QStringLiteral("12345D67890"));
    setCode(row(gTone5, 3), QStringLiteral("E6E7890"));
    setCode(row(gTone5, 4), QStringLiteral("E1E2345E4849"));

    auto grabDialog = [&](const QString& name, const std::function<void(QDialog&)>& prepare) {
        return [&, name, prepare](QDialog& d) {
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            if (prepare)
                prepare(d);
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(out + u'/' + name + QStringLiteral(".png")));
            d.reject();
            return d.result();
        };
    };

    Frm5Tone w;
    ASSERT_TRUE(ShowAndActivate(w));
    w.MSHFlexGrid1->setFocus(Qt::MouseFocusReason);
    w.MSHFlexGrid1->setCurrentCell(0, 2);
    ASSERT_TRUE(w.Text3->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(out + QStringLiteral("/fivetone-tones-editor.png")));

    w.MSHFlexGrid1->setCurrentCell(4, 0);
    prompter.onExec = grabDialog(QStringLiteral("fivetone-composer-row"), [](QDialog& d) {
        auto& s = dynamic_cast<FrmSpecial&>(d);
        s.Combo1[1]->setCurrentIndex(1);
        emit s.Combo1[1]->activated(1);
        s.Text1[1]->setText(QStringLiteral("12345"));
    });
    w.Command1->click();
    prompter.onExec = grabDialog(QStringLiteral("fivetone-composer-message"), nullptr);
    w.Command1->click();
    prompter.onExec = grabDialog(QStringLiteral("fivetone-composer-pttid-begin"), nullptr);
    w.Command2->click();
    prompter.onExec = grabDialog(QStringLiteral("fivetone-toneset"), [](QDialog& d) {
        auto& ts = dynamic_cast<Frm5ToneDefTS&>(d);
        EXPECT_EQ(ts.Text1[0]->text(), QStringLiteral("2400.0"));
        EXPECT_EQ(ts.Text1[15]->text(), QStringLiteral("930.0"));
    });
    w.Command4->click();
    prompter.onExec = nullptr;
    w.CommandCANCEL->click();
}

} // namespace
