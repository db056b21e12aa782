#pragma once
// Import tests: the list fixture with a fresh import state and helpers that write list files.
#include "ListFixture.h"

#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"

#include <QDir>

class ImportFixture : public ListFixture
{
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        Mod_List_Fun::ResetImport();
    }
    // Writes lines (CR LF after each) in the codeplug's code page; returns the path.
    QString csv(const QString& name, const QStringList& lines)
    {
        QString text;
        for (const QString& l : lines)
            text += l + "\r\n";
        const QString p = path(name);
        writeFile(p, ModShowFreFun::ToTextBytes(text));
        return p;
    }
    static QString data(const QString& name) { return QStringLiteral(LISTIO_DATA_DIR) + "/" + name; }
    // The kind's file as the export writes it.
    QString exported(int kind, const QString& name)
    {
        const QString p = path(name);
        EXPECT_TRUE(Mod_ListExport::ExportToFile(kind, p));
        return p;
    }
    // The file's text with every from replaced by to, written back in the codeplug's code page.
    static void replaceIn(const QString& p, const QString& from, const QString& to)
    {
        QString text = ModShowFreFun::FromTextBytes(readFile(p));
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        writeFile(p, ModShowFreFun::ToTextBytes(text.replace(from, to)));
    }
    static bool staged(int kind) { return gImport().ImportedKinds[static_cast<size_t>(kind)] != 0; }
    // The fixture as far as list files carry it.
    static void FillTravelling()
    {
        FillFixture();
        // What a file cannot carry back: slots of records not in use, an out-of-table radio ID,
        // an unnamed standard, a quick call to an undefined entry.
        gChannelList[5].Own_ID = 0;
        gZoneList[0].MemberSet.CH_Count = 2;
        gZoneList[0].MemberSet.Members[1] = 2;
        gGCallList[0].G_Count = 2;
        gGCallList[0].Members[1] = 4;
        gRoamZoneList[0].RomaCH_Count = 2;
        gRoamZoneList[0].Members[1] = 2;
        gTone5.IdList[3].ToneSet = 3;
        gTone5.IdList[3].Tones = QStringLiteral("9");
        gOneTouch.QuickCalls[1] = {2, 2};
        // ... nor references to undefined signalling entries, a zone without members, periods
        // outside 30..100.
        for (ChannelRec& c : gChannelList) {
            c.DTMFCode = 2;
            c.RPGRCODE_2T = 1;
            c.RPGRCODE_5T = 0;
        }
        gZoneList[3].Valid = 0;
        gTone5.IdList[0].ToneLong = 70;
        gTone5.IdList[3].ToneLong = 70;
        // ... nor a channel outside the codeplug's band (400 - 480 MHz), which the import refuses.
        gChannelList[0].RX_Fre = 446.52;
    }
    // Roaming channels up to the last record and a roaming zone that holds two of them.
    static void AddRoaming()
    {
        gRoamChannelList[249] = {1, 479.99, 400, 15, 0, QStringLiteral("Last")};
        SetRoamZone(63, QStringLiteral("Far"), {249, 2});
    }
    QString exportSet(const QString& folder)
    {
        QDir().mkpath(path(folder));
        Mod_List_Fun::FillDefaultListSet();
        EXPECT_TRUE(Mod_List_Fun::ExportToFileList(path(folder) + "/set.LST"));
        return path(folder) + "/set.LST";
    }
};
