#pragma once
// The two-tone settings dialog without widgets: working copies of the settings with the encode
// list and of the decode list, the cell texts of both grids, the floating editors' texts and
// visibility, and every rule of opening, committing and moving between cells. Cells are 1-based
// as the grids number them (row 1..24 or 1..16, column 1..3 or 1..4). OK stores what the user
// changed: a list or box still showing what it showed at opening, and an editor closed as it
// opened, store nothing, and a value no entry stands for shows as an extra entry of its list.
#include "codeplug/Records.h"
#include "codeplug/Tables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <memory>

class Frm2Tone_Logic
{
public:
    static constexpr int kEncodeRows = 24;
    static constexpr int kEncodeCols = 3;
    static constexpr int kDecodeRows = 16;
    static constexpr int kDecodeCols = 4;
    static constexpr double kToneMin = 288;
    static constexpr double kToneMax = 3106;
    static constexpr int kToneBoxMax = 6;
    static constexpr int kEncodeNameMax = 7;
    static constexpr int kDecodeNameMax = 16;

    Tone2Rec Tone2Edit;
    Tone2DecodeTable Tone2DecodeEdit{};
    bool Loaded = false;

    // Page 0 and page 1 controls.
    QStringList toneItems, intervalItems, resetItems, ackItems;
    int tone1 = 0, tone2 = 0, longTone = 0, interval = 0, reset = 0, ack = 0;
    // The lists of the settings; the extra entry of one showing a stored value its entries lack
    // follows them ("" when it has none).
    enum SettingList { Tone1List, Tone2List, LongToneList, IntervalList, ResetList, AckList, kSettingLists };
    std::array<QString, kSettingLists> kept;
    // Entries of a settings list as shown, its extra entry included.
    QStringList Entries(SettingList l) const;
    bool beep = false;
    std::optional<long long> beepKept;  // a stored value neither tick stands for; the user's click clears it
    QString decodeFirstText, decodeSecondText;  // Text2(0), Text2(1)

    // Grid cells [row][col], row 0 and column 0 unused.
    std::array<std::array<QString, kEncodeCols + 1>, kEncodeRows + 1> enc;
    std::array<std::array<QString, kDecodeCols + 1>, kDecodeRows + 1> dec;

    // Encode editors: Text1 (columns 1 and 2) and Text3 (column 3).
    int CurEncodeRow = 0, CurEncodeCol = 0;
    QString encText1, encText3;
    bool text1Visible = false, text3Visible = false;

    // Decode editors: Text2(2), Text2(3), Combo2(1), Text4; decVisible = the column whose editor
    // shows (0 none).
    int CurDecodeRow = 0, CurDecodeCol = 0;
    QString decFirstText, decSecondText, decNameText;
    int decAck = 0;
    QStringList decAckItems;  // the response editor's entries, a stored response it lacks last
    int decVisible = 0;

    struct Cell
    {
        int row = 0;
        int col = 0;
        bool operator==(const Cell&) const = default;
    };

    // Loading: lists, working copies from gTone2 and gTone2DecodeList, the shown values; Loaded.
    void Form_Load();

    // The encode list's current cell became (row, col) or was clicked. Returns the cell the list
    // must move to instead (the guard), or {0, 0} when the editor of (row, col) was opened.
    Cell EnterEncodeCell(int row, int col);
    void CommitEncodeCell(int row, int col);
    // Enter in an encode editor: the cell the list moves to next (after any commit it needs).
    Cell EncodeEnter();
    // The list scrolled while (row, col) was current: commit it, hide both editors.
    void EncodeScrolled(int row, int col);

    // Double-click or Enter on the decode list at (row, col). Returns the cell the list must move to
    // when the guard sent the editor to column 1 (the editor is then open there), else {0, 0}.
    Cell OpenDecodeEditor(int row, int col);
    void CommitDecodeCell();

    // Page 1 boxes: leaving one (empty counts as 0; clamped to 288..3106, plain number).
    static QString DecodeToneBoxLeft(const QString& text);
    // On OK: not a number "2000", clamped to 280..3106, other values as typed.
    static QString ClampDecodeToneBox(const QString& text);

    // OK: commit both editors, store the changed settings and cells, then offer to repair the
    // references to entries no longer defined.
    void Ok();

    // Rules shared with the tests.
    static bool IsNumber(const QString& text, double* value = nullptr);
    static QString ToneText(double hz);  // "#0.0"
    static double ClampTone(double hz);
    // A tone typed into a list's cell as stored: clamped, on the radio's 0.1 Hz step.
    static double ListTone(double hz);

private:
    void ShowRecord();
    // Stores into t what the settings controls the user changed hold.
    void StoreSettings(Tone2Rec& t) const;
    // The text a response shows: its entry, or kept.
    QString AckText(int ack) const;

    QString encOpened_;       // what the open encode editor showed when it opened
    QString decOpenedText_;   // the same for the decode editors
    int decOpenedAck_ = 0;
    std::shared_ptr<const Frm2Tone_Logic> shown_;  // the controls as the window opened
};
