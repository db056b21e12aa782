#pragma once
// The rules every text box of the editors shares, without widgets: which typed characters a box
// takes and the byte limit of its text. The event filter
// of core/ui/TextBoxFilter.h applies them to a QLineEdit; logic classes and tests call them
// directly.
#include "core/RadioTextForm.h"

#include <QString>
#include <functional>
#include <optional>

namespace TextBoxRules {

// Which printable characters (codes 32 to 126) a box takes. Every policy but Any also drops codes
// outside 0 to 127 (double-byte characters among them); control codes always pass.
enum class Keys {
    Any,      // no key filter (name boxes)
    Number,   // digits
    Decimal,  // digits and "."
    Hex,      // digits and "A" to "F"
    HexUpper, // digits and "A" to "F", "a" to "f" raised
    Dtmf,     // digits, "*", "#" and "A" to "D", "a" to "d" raised
    Ascii,    // every printable character up to code 127
    AsciiSafe // printable characters up to code 127 but "\" and "~"
};

// Turns one typed character code into the code the box takes: the code itself, another code (a
// box may change what is typed), or 0 when it is dropped. Run after the policy, only for codes
// the policy let through.
using KeyHook = std::function<int(int keyAscii)>;

// The code a box with this policy (and optional hook) takes for a typed code; 0 drops it. HexUpper
// and Dtmf raise their lower-case letters before the hook sees them.
int FilterKey(Keys keys, int keyAscii, const KeyHook& hook = {});

// Blanks (spaces only) removed at both ends.
QString TrimBlanks(const QString& text);

// Where the text of a box is kept: in the codeplug only, or in the radio as well, which keeps it in
// its own code page (ModShowFreFun::RadioTextCodePage()), where a character may take more bytes
// than in the codeplug's (an accented letter of an English codeplug takes two in GBK).
// OneByte: a one-byte field of the radio (five-tone, two-tone and ZDC1200 names, APRS texts); a
// character above 127 is judged by the field, not by the key policy (the field may hold "ä").
// RadioPacked: a contact's text, kept by the radio as Radio and by the codeplug file in its packed
// contact stream, where a file not tagged "GBK" keeps 7 bits a character ("é" is lost there).
enum class Kept { Codeplug, Radio, OneByte, RadioPacked };

// The change rule of a box with a byte limit: the text trimmed of blanks and measured in bytes of
// the codeplug's text code page (ModShowFreFun::TextCodePage()) and, for a text the radio keeps,
// of the radio's; when it takes more than maxBytes in either, the longest beginning of the trimmed
// text that fits both (a double-byte character split by the cut is lost). A box of a text the radio
// keeps also drops the characters its field cannot hold (core/RadioTextForm.h), as the import
// refuses them, also where maxBytes <= 0 (no byte limit). nullopt when the text is within the limit
// and holds no such character (it stays as typed, untrimmed).
std::optional<QString> ApplyByteLimit(const QString& text, int maxBytes, Kept kept = Kept::Codeplug);

// How a box of a field keeps its text: Radio, RadioPacked or OneByte as the field is kept.
Kept KeptOf(RadioTextForm::Field field);

// Why ApplyByteLimit drops a character of text, for the box to say: the first character the radio
// (or, for RadioPacked, the codeplug file) cannot keep, named with the code page or the file's
// packing, as the import names it; nullopt where it drops none.
std::optional<QString> DropReason(const QString& text, Kept kept);

// Why a box shows a text the program put in cut: the first character it drops (DropReason) and,
// where what is left is still longer than maxBytes, that it shows the beginning that fits; empty
// where it shows the text whole.
QString LoadedCutReason(const QString& text, int maxBytes, Kept kept);

// A text the program put into a box, and what the box shows of it (cut by ApplyByteLimit): a box
// still showing that stores the text as loaded, since the cut was no change of the user's (a name
// from an older file or another tool may hold a character the radio cannot keep, or more bytes).
// A box showing anything else stores what it shows.
class LoadedText
{
public:
    // Remembers text as loaded; returns what its box shows of it.
    QString Load(const QString& text, int maxBytes, Kept kept);
    // The text to store for a box showing boxText.
    QString Stored(const QString& boxText) const { return boxText == shown_ ? loaded_ : boxText; }
    // The box's tool tip while it shows boxText: why the loaded text shows cut, while it does.
    QString Tip(const QString& boxText) const { return boxText == shown_ ? tip_ : QString(); }
    const QString& Loaded() const { return loaded_; }

private:
    QString loaded_, shown_, tip_;
};

// The tool tip of a box: why it shows a loaded text cut (LoadedText) or why it dropped a character
// of the user's, as long as the box still holds the cause. A dropped character's cause is the place
// it was dropped at: the tip stays while the text keeps what stood before and after that place (the
// user typing on there), and goes when the box is emptied or that text is changed.
class BoxTip
{
public:
    // A change of the user's dropped a character for why, leaving left in the box, the cursor at
    // cursor.
    void Dropped(const QString& why, const QString& left, qsizetype cursor);
    // The program put a text in: a dropped character no longer stands behind it.
    void Clear() { why_.clear(); }
    // The box now shows boxText: a dropped character's tip goes where its cause went.
    void Update(const QString& boxText);
    // The tip of a box showing boxText (after Update).
    QString For(const QString& boxText, const LoadedText& loaded) const;

private:
    QString why_, before_, after_;
};

} // namespace TextBoxRules
