#pragma once
// The roaming channel editor (Frm_X_WanderCH) without widgets: one roaming channel of
// gRoamChannelList in a working copy: receive and transmit frequency, colour code, time slot and
// name. All three boxes empty empties the record; otherwise both frequencies must be numbers,
// the name unique, and the band-checked frequencies different. No upkeep runs after a save.
#include "codeplug/Records.h"
#include "editors/lists/RecordEditor.h"

#include <QStringList>
#include <array>

class Frm_X_WanderCH_Logic : public RecordEditor
{
public:
    // TextBox1(i): 0 receive, 1 transmit, 2 name.
    enum Box { RxBox = 0, TxBox = 1, NameBox = 2 };
    static constexpr int kFreqMaxLength = 9;
    static constexpr int kNameMaxBytes = 16;
    static constexpr int kNoColourCode = 16; // the last colour code entry (text 11912)
    static constexpr int kSlots = 3;

    Frm_X_WanderCH_Logic();

    RoamChannelRec work;
    std::array<QString, 3> text;
    QStringList ccItems;   // Combo1(0): "0" .. "15", text 11912
    int ccIndex = 0;
    QStringList slotItems; // Combo1(1): texts 11910, 11911, 11912
    int slotIndex = 0;
    // The box a refused save gives the focus to; -1 none.
    int focusBox = -1;

protected:
    void FillChoiceLists() override;
    void LoadRecord() override;
    bool SaveRecord() override;

private:
    bool refuse(Box box, int message);
    std::array<QString, 3> loaded_;  // the boxes as loaded: a box left so keeps its field
};
