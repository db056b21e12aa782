#pragma once
// Import tests: the list fixture with a fresh import state and helpers that write list files.
#include "ListFixture.h"

#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"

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
    static bool staged(int kind) { return gImport().ImportedKinds[static_cast<size_t>(kind)] != 0; }
};
