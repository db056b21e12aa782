#pragma once
// The port dialog's rules without widgets: the list, the selection that survives a refresh,
// and what OK stores.
#include <QString>
#include <QStringList>

class FrmComSet_Logic
{
public:
    QStringList entries;   // the ports listed, by device path
    int current = -1;      // selected entry, -1 for none
    QString PortID;        // the port the dialog shows ("" for none)

    // Fills the list and selects gCommPortNo when listed, else the first entry.
    void Load();
    // Refills the list; keeps PortID selected while its port exists, else the first entry.
    void Refresh();
    // The user chose entry index (-1: none).
    void Choose(int index);
    // OK with the chosen or typed port: empty stores nothing and clears gCommPortNo; otherwise
    // gCommPortNo and "comPort" of mysetup.ini take it.
    void Ok(const QString& chosenOrTyped);

private:
    void select(const QString& wanted);
};
