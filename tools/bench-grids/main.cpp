// Builds the main window offscreen over a codeplug with 10,000 used contacts and all 256 channels
// used, then prints the time of a full ShowListByData and of ReShow_GridData(5), and of opening the
// contact picker over those contacts.
#include "codeplug/ContactPicker.h"
#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "mainwin/ui/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ResetCodeplugState();
    Mod_Edit::ResetGridPosition();
    for (int i = 0; i < kContactSlots; ++i) {
        ContactRec& c = gContactList[static_cast<std::size_t>(i)];
        c.Valid = 1;
        c.Code = i + 1;
        c.Call_Type = 1;
        c.Name = QStringLiteral("Contact %1").arg(i + 1);
    }
    for (ChannelRec& ch : gChannelList) {
        ch.Valid = 1;
        ch.RX_Fre = 438.5;
        ch.Name = QStringLiteral("Channel");
    }
    frmMain w;
    w.show();
    w.showGrid(5);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.ShowListByData();
    QApplication::processEvents();
    const qint64 full = t.elapsed();
    t.restart();
    w.ReShow_GridData(5);
    QApplication::processEvents();
    const qint64 contacts = t.elapsed();
    // The picker sorts the contacts by name and fills its grid when it opens.
    ContactPicker::function() = [](bool, const QString&, int32_t) {
        Frm_Contact_Sel picker;
        picker.show();
        QApplication::processEvents();
        return ContactPicker::Result{};
    };
    t.restart();
    ContactPicker::Pick(false, QStringLiteral("Contact 1000"), 1000);
    const qint64 picker = t.elapsed();
    std::printf("ShowListByData (all 20 grids): %lld ms\nReShow_GridData(5) (10,000 contacts): %lld ms\n"
                "contact picker opened over 10,000 contacts: %lld ms\n",
                static_cast<long long>(full), static_cast<long long>(contacts), static_cast<long long>(picker));
    return 0;
}
