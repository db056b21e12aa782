// Tone standards: the tone tables of the named standards and of the user-defined set, and the
// default tone periods.
#include "support/Tone5Fixture.h"

#include "codeplug/Tone5Standard.h"

namespace {

class TonestandardTest : public Tone5Fixture
{
protected:
    // Builds the table for name from the record's user-defined set, splits it at CR LF and drops
    // the empty piece after the final CR LF.
    QStringList lines(const QString& name)
    {
        const QString text = Frm5Tone_Logic::StandardTableText(name, gTone5.UserToneSet);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        QStringList l = text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.takeLast(), QString());  // the last line ends in CR LF too
        return l;
    }
    static QString digits(const QStringList& l) { return l.mid(2, 16).join(u'|'); }
};

TEST_F(TonestandardTest, NamedTablesShowTheirTextsAndPeriods)
{
    struct Case
    {
        const char* name;
        const char* digits;
        int period;
    };
    // The tone texts keep each standard's own form: whole hertz for ZVEI3 and DZVEI, one decimal
    // elsewhere, empty for unused digits, and "825/885" for DZVEI's A.
    const Case cases[] = {
        {"ZVEI3", "0 2200|1 970|2 1060|3 1160|4 1270|5 1400|6 1530|7 1670|8 1830|9 2000|A 885|B |C |D |E 2400|F ", 70},
        {"DZVEI", "0 2200|1 970|2 1060|3 1160|4 1270|5 1400|6 1530|7 1670|8 1830|9 2000|A 825/885|B 740|C 2600|D 885|E 2400|F 680", 70},
        {"CCITT", "0 400.0|1 697.0|2 770.0|3 852.0|4 941.0|5 1209.0|6 1335.0|7 1477.0|8 1663.0|9 1800.0|A 1900.0|B 2000.0|C 2100.0|D 2200.0|E 2300.0|F 0.0", 70},
        {"EIA", "0 600.0|1 741.0|2 882.0|3 1023.0|4 1164.0|5 1305.0|6 1446.0|7 1587.0|8 1728.0|9 1869.0|A 2151.0|B 2433.0|C 2010.0|D 2292.0|E 459.0|F 1091.0", 33},
        {"EURO SIGNAL", "0 979.8|1 903.1|2 832.5|3 767.4|4 707.4|5 652.0|6 601.0|7 554.0|8 510.7|9 470.8|A |B |C |D |E 1062.9|F ", 100},
    };
    for (const Case& c : cases) {
        const QStringList l = lines(QString::fromLatin1(c.name));
        // Each table has 21 lines: the name, the hertz heading, sixteen digit rows, the period
        // line, then the A and E lines.
        ASSERT_EQ(l.size(), 21) << c.name;
        EXPECT_EQ(l[0], QString::fromLatin1(c.name));
        EXPECT_EQ(l[1], QStringLiteral("T60085(Hz)"));
        EXPECT_EQ(digits(l), QString::fromLatin1(c.digits)) << c.name;
        EXPECT_EQ(l[18], QStringLiteral("T60086(ms) ") + QString::number(c.period)) << c.name;
        EXPECT_EQ(l[19], QStringLiteral("T60087 A"));
        EXPECT_EQ(l[20], QStringLiteral("T60088 E"));
    }
}

TEST_F(TonestandardTest, AnyOtherNameShowsTheUserDefinedSet)
{
    const QString newSet = "0 2400.0|1 1060.0|2 1160.0|3 1270.0|4 1400.0|5 1530.0|6 1670.0|7 1830.0|8 2000.0|"
                           "9 2200.0|A 2800.0|B 810.0|C 970.0|D 885.0|E 2600.0|F 930.0";
    for (const QString& name : {QString(), QStringLiteral("eia"), QStringLiteral("EIA "), QStringLiteral("T3102")}) {
        const QStringList l = lines(name);
        ASSERT_EQ(l.size(), 21);
        EXPECT_EQ(l[0], name);
        EXPECT_EQ(digits(l), newSet) << name.toStdString();
        EXPECT_EQ(l[18], QStringLiteral("T60086(ms) 70"));
    }
    // The user-defined set shows raw tenths with no leading zero: 0 gives ".0", 2885 gives
    // "288.5", -32768 gives "-3276.8" and 5 gives ".5".
    gTone5.UserToneSet[0] = 0;
    gTone5.UserToneSet[1] = 2885;
    gTone5.UserToneSet[2] = -32768;
    gTone5.UserToneSet[3] = 5;
    const QStringList l = lines(QString());
    EXPECT_EQ(l[2], QStringLiteral("0 .0"));
    EXPECT_EQ(l[3], QStringLiteral("1 288.5"));
    EXPECT_EQ(l[4], QStringLiteral("2 -3276.8"));
    EXPECT_EQ(l[5], QStringLiteral("3 .5"));
}

TEST_F(TonestandardTest, MissingLanguageTextsLeaveTheLiteralParts)
{
    // Key ids listed here are left out of the OPTION section while this object lives, so those
    // texts come out empty and only the literal "(Hz)", "(ms) 70", " A" and " E" remain.
    Tone5Language bare({60085, 60086, 60087, 60088});
    const QStringList l = lines(QStringLiteral("ZVEI1"));
    EXPECT_EQ(l[1], QStringLiteral("(Hz)"));
    EXPECT_EQ(l[18], QStringLiteral("(ms) 70"));
    EXPECT_EQ(l[19], QStringLiteral(" A"));
    EXPECT_EQ(l[20], QStringLiteral(" E"));
}

TEST_F(TonestandardTest, DefaultPeriodByName)
{
    // Only exact names pick 100, 40 or 33; every other name, including empty, lowercase or
    // space-padded, gets 70.
    const std::pair<const char*, int> cases[] = {{"CCIR1", 100}, {"PCCIR", 100}, {"EURO SIGNAL", 100}, {"EEA", 40},
                                                 {"MODAT", 40},  {"EIA", 33},    {"CCIR2", 70},        {"ZVEI1", 70},
                                                 {"", 70},       {"eia", 70},    {"CCIR1 ", 70}};
    for (const auto& [name, period] : cases)
        EXPECT_EQ(Tone5Standard::DefaultPeriod(QString::fromLatin1(name)), period) << name;
}

TEST_F(TonestandardTest, StandardListsProposeTheirPeriodsInTheirOwnOrder)
{
    Frm5Tone_Logic& e = load();
    // 22 pieces: the 21 lines plus the empty piece after the closing CR LF.
    EXPECT_EQ(e.Text1.split(QStringLiteral("\r\n")).size(), 22);
    EXPECT_TRUE(e.Text1.startsWith(QStringLiteral("ZVEI1\r\n")));
    EXPECT_TRUE(e.Text1.contains(QStringLiteral("(ms) 70\r\n")));

    // Choosing a standard in list 1 both proposes its period in Combo1[3] and redraws the table
    // for that standard.
    e.ChooseCombo1(1, Tone5Standard::Eia);
    EXPECT_EQ(e.Combo1[3].text(), QStringLiteral("33"));
    EXPECT_TRUE(e.Text1.startsWith(QStringLiteral("EIA\r\n")));
    e.ChooseCombo1(1, Tone5Standard::Ccir2);
    EXPECT_EQ(e.Combo1[3].text(), QStringLiteral("70"));
    e.ChooseCombo1(1, Tone5Standard::Ccir1);
    EXPECT_EQ(e.Combo1[3].text(), QStringLiteral("100"));

    // List 4 proposes its period into Combo5[1] and redraws the table too: EEA gives 40.
    e.ChooseCombo4(1, Tone5Standard::Eea);
    EXPECT_EQ(e.Combo5[1].text(), QStringLiteral("40"));
    EXPECT_TRUE(e.Text1.startsWith(QStringLiteral("EEA\r\n")));

    // No current grid row: the grid's list changes nothing.
    const QString table = e.Text1;
    // With no current grid row, neither the table nor the first row's period of 70 changes.
    e.ChooseCombo2(Tone5Standard::Eia);
    EXPECT_EQ(e.Text1, table);
    EXPECT_EQ(gTone5Edit.IdList[0].ToneLong, 70);

    // Stop-tone code off disables the stop time; any other entry enables it.
    EXPECT_FALSE(e.Combo1[9].enabled);
    // Entry 0 of list 10, the stop-tone code, turns the stop time in Combo1[9] off; 3 turns it on.
    e.ChooseCombo1(10, 3);
    EXPECT_TRUE(e.Combo1[9].enabled);
    e.ChooseCombo1(10, 0);
    EXPECT_FALSE(e.Combo1[9].enabled);
}

} // namespace
