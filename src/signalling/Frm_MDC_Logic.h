#pragma once
// The ZDC1200 settings dialog without widgets: a working copy of the whole gMdc, the lists, the
// 100-row ID grid's cell texts, the one floating editor that may be open over it, and the rules
// of opening, committing, the hexadecimal boxes and OK. Grid cells are 1-based (row 1..100,
// column 1..6: call type, individual ID, group ID, operation, acknowledgement, name).
//
// Field map: MdcRec Option1 switch 1, Option2 pre-send delay, Option3 reset time, IdA own
// individual ID, IdB own group ID, Option4 ack wait, Option5 retry count, Flag1 switch 2, Flag2
// switch 3, Option6 extra setting. MdcIdRec Valid defined, Option1 operation, Option2 call type,
// Option3 acknowledgement, Id group ID, Id2 individual ID, Name.
//
// OK stores what the user changed: a list or box still showing what it showed at opening, and an
// editor closed as it opened, store nothing; a value no entry stands for shows as an extra entry,
// a switch other than 0 and 1 as a partly ticked box.
#include "codeplug/Records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class Frm_MDC_Logic
{
public:
    static constexpr int kRows = 100;
    static constexpr int kCols = 6;
    static constexpr uint32_t kIndividualMax = 0xDEEE;
    static constexpr int kNameMax = 5;

    MdcRec work;
    bool Loaded = false;

    QStringList preSendItems, resetItems, ackWaitItems, retryItems, extraItems;
    QStringList callTypeItems, ackItems, opItems;  // opItems: the full operation list (Combo2)
    QStringList editOpItems;                       // the operation editor's current entries
    QStringList editCallTypeItems, editAckItems;   // the other list editors' entries
    int preSend = 0, reset = 0, ackWait = 0, retry = 0, extra = 0;
    bool switch1 = false, switch2 = false, switch3 = false;
    // A stored switch neither tick stands for (a stored 255 of switch 1 reads as off); the user's
    // click on its box clears it, OK left so keeps the value.
    std::optional<long long> switch1Kept, switch2Kept, switch3Kept;
    // txtText1(0..4): own individual ID, own group ID, the editors of columns 2, 3 and 6.
    std::array<QString, 5> box;

    std::array<std::array<QString, kCols + 1>, kRows + 1> cells;
    int editRow = 0, editCol = 0;
    int editorCol = 0;     // column whose editor is open, 0 none
    int callTypeIdx = 0;   // editor of column 1
    int opIdx = 0;         // editor of column 4 (position in editOpItems)
    int ackIdx = 0;        // editor of column 5

    void Form_Load();
    // The grid's current cell changed to (row, col): commit the cell left, open the new one's editor.
    void EnterCell(int row, int col);
    void CommitCell(int row, int col);
    // Whether column col of row opens an editor.
    bool CanOpen(int row, int col) const;
    // Leaving hexadecimal box index (0..3); a box still showing what it showed is left alone.
    void HexBoxLeft(int index);
    static QString HexLeaveRule(const QString& text, int digits);
    // OK: leave rules, commit, then the changed fields into gMdc.
    void Ok();

    static bool IsHex(const QString& text, uint32_t* value = nullptr);
    static QString Hex(int32_t value, int digits);

private:
    // Stores into m what the settings controls the user changed hold.
    void StoreSettings(MdcRec& m) const;
    // The text of entry value of items, kept when it lacks one.
    static QString EntryText(const QStringList& items, int value);
    void ShowSettings();
    void DeleteRow(int row);
    MdcIdRec& entry(int row) { return work.IdList[static_cast<std::size_t>(row - 1)]; }
    const MdcIdRec& entry(int row) const { return work.IdList[static_cast<std::size_t>(row - 1)]; }
    QString shownOwnInd_, shownOwnGrp_;
    // What the open editor showed when it opened: left so, it stores nothing.
    int openedIdx_ = 0;
    QString openedText_;
    std::shared_ptr<const Frm_MDC_Logic> shown_;  // the controls as the window opened
};
