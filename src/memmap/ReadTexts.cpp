/*
 * Collects what a radio read took otherwise than the radio holds it, in the shared list gNotes,
 * and turns that list into message lines. The decoders read their code-page texts through
 * ReadTexts::Text, which calls readText and then note only when the read flagged half a character
 * or unreadable bytes. After decoding, NoteOneByteFields scans the one-byte fields, and
 * NoteCallAlert adds call alerts read as None. Clear must come before a read, and Lines renders
 * every note in the order it was added.
 */
#include "memmap/ReadTexts.h"

#include "codeplug/Tables.h"
#include "codeplug/UpkeepChanges.h"
#include "core/ModFunLang.h"
#include "core/RadioTextForm.h"
#include "memmap/ModComm.h"

#include <algorithm>
#include <vector>

namespace ReadTexts {

namespace {

// One noted text or value. It gives a line for each of half, unreadable and ring >= 0, so one Note
// can give more than one line.
struct Note
{
    bool half;
    bool unreadable;
    int codePage;  // the one the radio's texts were read in
    QString where;
    QString text;  // as read, cleaned
    int ring = -1; // a call alert read as None: the one the radio holds
};

// Kept from Clear until the next Clear, so Lines can be called after the read without losing
// anything.
std::vector<Note> gNotes;

QString T(long long id) { return ModFunLang::GetLangText(id); }

} // namespace

namespace detail {

QString readText(int64_t addr, int count, ModShowFreFun::TextReading& how)
{
    return ModShowFreFun::GetStrFromCommData(gMemImage.view(), addr, count, &how);
}

void note(const ModShowFreFun::TextReading& how, const QString& text, const QString& where)
{
    // The code page is taken when the note is made, so Lines reports the one the read used. The
    // text is stored with its trailing NULs cut off.
    gNotes.push_back({how.halfCharacter, how.unreadable, RadioTextForm::CodePage(), where,
                      ModShowFreFun::RTrimNul(text)});
}

} // namespace detail

QString RecordWhere(long long listTextId, int number, QStringView name)
{
    return UpkeepChanges::RecordText(static_cast<int>(listTextId), number, name);
}

QString FieldWhere(const QString& record, long long fieldTextId)
{
    return T(98417).arg(record, T(fieldTextId));
}

namespace {

// A one-byte field's text read otherwise than the radio holds it.
template <class Where>
void oneByte(QStringView stored, const Where& where)
{
    const QStringView text = ModShowFreFun::RTrimNulView(stored);
    // Most such texts are 7-bit, which every such field holds.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return;
    // A U+FFFD means the read already replaced bytes it could not decode. FirstUnheld finds a
    // character that the one-byte code lacks. Such a text is noted as unreadable and not half, so
    // it gives a single line, and where() runs only here.
    if (text.contains(QChar(0xFFFD)) || RadioTextForm::FirstUnheld(text, RadioTextForm::Code::OneByte))
        detail::note({false, true}, text.toString(), where());
}

} // namespace

void NoteOneByteFields()
{
    // The records the decoders take as in use, in the order they are read.
    const Tone5Rec& t5 = gTone5;
    for (size_t j = 0; j < t5.InfoCodes.size(); ++j)
        oneByte(t5.InfoCodes[j].ToneShow.view(), [&] { return T(98418).arg(T(12021), QString::number(j + 1)); });
    for (size_t k = 0; k < t5.IdList.size(); ++k)
        if (t5.IdList[k].Valid > 0)
            oneByte(t5.IdList[k].ToneShow.view(), [&] { return RecordWhere(12021, static_cast<int>(k + 1)); });
    for (size_t e = 0; e < gTone2.Codes.size(); ++e)
        if (gTone2.Codes[e].Valid > 0)
            oneByte(gTone2.Codes[e].ToneShow.view(), [&] { return RecordWhere(20031, static_cast<int>(e + 1)); });
    for (size_t d = 0; d < gTone2DecodeList.size(); ++d)
        if (gTone2DecodeList[d].Valid > 0)
            oneByte(gTone2DecodeList[d].ToneShow.view(), [&] { return RecordWhere(20150, static_cast<int>(d + 1)); });
    for (size_t r = 0; r < gMdc.IdList.size(); ++r)
        if (gMdc.IdList[r].Valid != 0)
            oneByte(gMdc.IdList[r].Name.view(), [&] { return RecordWhere(12010, static_cast<int>(r + 1)); });
    const AprsRec& a = gAprs;
    // Each field id gets its own lambda, so FieldWhere is called only for a text that is noted.
    const auto aprs = [](long long field) { return [field] { return FieldWhere(T(12029), field); }; };
    oneByte(a.DestAdd.view(), aprs(29911));
    oneByte(a.SourceAdd.view(), aprs(29912));
    oneByte(a.GateAdd.view(), aprs(29913));
    oneByte(a.GpsTable.view(), aprs(29914));
    oneByte(a.GpsIcon.view(), aprs(29915));
    oneByte(a.ExtText.view(), aprs(29913));  // the path's continuation
    oneByte(a.AprsTxText.view(), aprs(29916));
}

void NoteCallAlert(const QString& where, int ring)
{
    // With half and unreadable both false, this note gives only the call-alert line.
    gNotes.push_back({false, false, 0, where, {}, ring});
}

void Clear()
{
    gNotes.clear();
}

QStringList Lines()
{
    QStringList lines;
    for (const Note& n : gNotes) {
        // A ring of 0 to 3 is shown as the text 10553 + ring, so ring 2 gives T(10555). A ring
        // above 3 is shown as its number.
        if (n.ring >= 0)
            lines << T(98460).arg(n.where, n.ring <= 3 ? T(10553 + n.ring) : QString::number(n.ring), T(10553));
        if (n.half)
            lines << T(99682).arg(n.where, n.text);
        if (n.unreadable)
            lines << T(99758).arg(n.where, QString::number(n.codePage), n.text);
    }
    return lines;
}

} // namespace ReadTexts
