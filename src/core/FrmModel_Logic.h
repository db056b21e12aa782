#pragma once
// Logic of the model dialog: the model and variant lists, the display text of the chosen band,
// and the band switch on OK (which always starts a new codeplug).
#include <QString>
#include <QStringList>

class FrmModel_Logic
{
public:
    QStringList modelItems;    // Combo1(0), shown disabled
    int modelIndex = -1;
    QStringList variantItems;  // Combo1(1)
    int variantIndex = -1;
    QString showText;          // Text1

    // Fills both lists from the current model and band.
    void Load();
    // Chooses a model entry: refills the variant list for that band family.
    void SelectModel(int index);
    // Chooses a variant entry: shows that band's display text.
    void SelectVariant(int index);
    // Band code of the current choice.
    int ChosenCode() const;
    // OK: when the code changed and the user confirms, switches band and starts a new codeplug.
    // True when that happened.
    bool Ok();
};
