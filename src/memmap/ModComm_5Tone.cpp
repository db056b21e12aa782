// Codec of the five-tone: encoder and decoder entry points of encode-all and decode-all, the
// per-code procedures, and the one-ANSI-code-per-character names of the signalling codecs.
#include "memmap/ModComm.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Signal.h"

#include <QByteArray>
#include <algorithm>
#include <stdexcept>

using namespace CommFields;

namespace {

constexpr int64_t kRows = 0x24C0000;      // 100 x 32 bytes
constexpr int64_t kRowBitmap = 0x24C0C80; // 16 bytes
constexpr int64_t kInfoCodes = 0x24C0D00; // 16 x 32 bytes
constexpr int64_t kUserTones = 0x24C1000; // 16 words
constexpr int64_t kSettings = 0x24C1020;  // 32 bytes
constexpr int64_t kPttIdBegin = 0x24C1040;
constexpr int64_t kPttIdEnd = 0x24C1060;
constexpr int kFlag = 8;
constexpr int kCodeMaxTones = 40; // bytes 4..23, two tones each
constexpr int kInfoMaxTones = 13; // bytes 3..15, one tone each
constexpr int kOwnIdDigits = 5;

int hexDigit(QChar c)
{
    const int v = HexValue(c);
    if (v < 0)
        throw std::invalid_argument("tone is not a hexadecimal digit");
    return v;
}

// The stored tones cleaned, filled up with the repeat tone "E" to count and cut to it.
QString toneText(QStringView stored, int count)
{
    QString t = ModShowFreFun::RTrimNul(stored);
    if (t.size() < count)
        t += QString(count - t.size(), QChar(u'E'));
    return t.left(count);
}

uint8_t periodOrDefault(int v)
{
    return (v >= 30 && v <= 100) ? static_cast<uint8_t>(v) : 70;
}

void putByte(int64_t addr, int64_t v)
{
    gMemImage.setByte(addr, ToByte(v));
}

} // namespace

void ModComm::PutAnsiText(int64_t addr, const QString& text, int count)
{
    // As the radio keeps a one-byte field, in its code page: a character it cannot show goes as
    // "?", which the write's check names first (RadioTexts). Character for character as given
    // (blanks too), the first count of them.
    const QByteArray bytes = RadioTextForm::OneByteCodes(text).left(std::max(0, count));
    auto w = gMemImage.window(addr, count);
    if (static_cast<int64_t>(w.size()) < count)
        throw std::out_of_range("text outside the image");
    std::fill(w.begin(), w.begin() + count, uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), w.begin());
}

QString ModComm::GetAnsiText(int64_t addr, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const uint8_t b = gMemImage.byte(addr + i);
        if (b == 0 || b == 0xFF)
            break;
        bytes.append(static_cast<char>(b));
    }
    return RadioTextForm::FromBytes(bytes);
}

void ModComm::SetCommDataBy5ToneCodeN(Tone5CodeRec& code, int64_t addr, bool withName)
{
    if (code.ToneCount > kCodeMaxTones)
        throw std::out_of_range("more tones than the code holds");
    code.ToneLong = periodOrDefault(code.ToneLong);
    gMemImage.setByte(addr + 1, code.ToneSet);
    gMemImage.setByte(addr + 2, code.ToneCount);
    gMemImage.setByte(addr + 3, code.ToneLong);
    QString tones = toneText(code.Tones.view(), code.ToneCount);
    if (tones.size() % 2 == 1)
        tones += QChar(u'E');
    for (int p = 0; p < tones.size() / 2; ++p)
        gMemImage.setByte(addr + 4 + p, static_cast<uint8_t>(hexDigit(tones.at(2 * p)) * 16 + hexDigit(tones.at(2 * p + 1))));
    if (withName) // the stored name as it is: a NUL after a short name becomes a 0 byte
        PutAnsiText(addr + 24, code.ToneShow.str().left(7), 7);
}

void ModComm::SetCommDataBy5ToneCode(const Tone5InfoRec& code, int64_t addr)
{
    if (code.ToneCount > kInfoMaxTones)
        throw std::out_of_range("more tones than the code holds");
    gMemImage.setByte(addr + 0, code.CodeType);
    gMemImage.setByte(addr + 1, code.UncodeAck);
    gMemImage.setByte(addr + 2, code.ToneCount);
    const QString tones = toneText(code.Tones.view(), code.ToneCount);
    for (int i = 0; i < tones.size(); ++i)
        gMemImage.setByte(addr + 3 + i, static_cast<uint8_t>(hexDigit(tones.at(i))));
    const QString name = ModShowFreFun::RTrimNul(code.ToneShow).left(7);
    if (name.isEmpty())
        gMemImage.fill(addr + 16, 0, 7);
    else
        PutAnsiText(addr + 16, name.leftJustified(7, QChar(u' ')), 7);
}

void ModComm::Get5ToneCodeNFromCommData(Tone5CodeRec& code, int64_t addr, bool withName)
{
    code.ToneSet = gMemImage.byte(addr + 1);
    // Never more tones than the code's bytes hold.
    code.ToneCount = std::min<uint8_t>(gMemImage.byte(addr + 2), kCodeMaxTones);
    // The period as the radio holds it; the encoder sends 70 for one outside 30..100.
    code.ToneLong = gMemImage.byte(addr + 3);
    QString tones;
    for (int p = 0; p < (code.ToneCount + 1) / 2; ++p)
        tones += QStringLiteral("%1").arg(gMemImage.byte(addr + 4 + p), 2, 16, QChar(u'0')).toUpper();
    code.Tones = tones.left(code.ToneCount);
    if (withName) {
        // The name, a NUL, then the bytes after it as the radio holds them (blank or 0), so that
        // the row written back gives the radio the same seven bytes.
        QString name = GetAnsiText(addr + 24, 7) + QChar(u'\0');
        for (qsizetype i = name.size(); i < 7; ++i)
            name += gMemImage.byte(addr + 24 + i) == 0x20 ? QChar(u' ') : QChar(u'\0');
        code.ToneShow = name;
    }
}

void ModComm::Get5ToneCodeFromCommData(Tone5InfoRec& code, int64_t addr)
{
    // Type and acknowledgement as the radio holds them; a count of 255 (erased) is no tone.
    code.CodeType = gMemImage.byte(addr + 0);
    code.UncodeAck = gMemImage.byte(addr + 1);
    const uint8_t count = gMemImage.byte(addr + 2);
    code.ToneCount = count == 255 ? 0 : std::min<uint8_t>(count, kInfoMaxTones);
    QString tones;
    for (int i = 0; i < code.ToneCount; ++i)
        tones += QString::number(gMemImage.byte(addr + 3 + i), 16).toUpper();
    code.Tones = tones.left(code.ToneCount);
    code.ToneShow = GetAnsiText(addr + 16, 7);
}

void ModComm::SetCommDataBy5Tone()
{
    // A copy: period corrections must not reach the codeplug.
    Tone5Rec t = gTone5;
    const int64_t s = kSettings;
    gMemImage.setByte(s + 0, t.Ptt_ID);
    gMemImage.setByte(s + 1, t.UncodeAck);
    gMemImage.setByte(s + 2, t.UncodeToneSet);
    gMemImage.setByte(s + 3, t.UncodeToneCount);
    gMemImage.setByte(s + 4, t.UncodeToneLong);
    for (int i = 0; i < kOwnIdDigits; ++i) {
        uint8_t v = 0;
        if (i < t.UncodeToneCount) {
            const char16_t u = t.UncodeTones.ch[static_cast<std::size_t>(i)];
            CheckTextNamed(u >= u'0' && u <= u'9', ModShowFreFun::RTrimNul(t.UncodeTones), QStringLiteral("0-9"),
                           {12021, 0}, [] { return FieldText({60072, 0, "OPTION"}); });
            v = static_cast<uint8_t>(u - u'0');
        }
        gMemImage.setByte(s + 5 + i, v);
    }
    gMemImage.setByte(s + 11, t.EncodeDelay);
    gMemImage.setByte(s + 12, t.EndTM);
    gMemImage.setByte(s + 13, t.LockOutTM);
    gMemImage.setByte(s + 14, t.UncodeResetTime);
    // As the five-tone window labels them (the separator, its special-call window's).
    const RecordRef rec{12021, 0};
    const auto option = [](long long id) { return FieldName{id, 0, "OPTION"}; };
    CheckField(t.FirstDelay, 0, 255, rec, option(60310));
    putByte(s + 15, t.FirstDelay);
    CheckField(t.Beep, 0, 255, rec, option(60312));
    putByte(s + 16, t.Beep);
    CheckField(t.ANI_InterChar, 0, 255, rec, option(60313));
    putByte(s + 17, t.ANI_InterChar);
    CheckField(t.StopTimeCode, 0, 255, rec, option(60314));
    putByte(s + 18, t.StopTimeCode);
    CheckField(t.StopTime, 0, 255, rec, option(60311));
    putByte(s + 19, t.StopTime);
    CheckField(t.DecodeTime, 0, 255, rec, option(60315));
    putByte(s + 20, t.DecodeTime);
    CheckField(t.FirstDelayAfterStop, 0, 255, rec, option(60316));
    putByte(s + 21, t.FirstDelayAfterStop);

    // The user-defined tone set's window: a box for each tone, labelled by its digit.
    for (int i = 0; i < 16; ++i) {
        CheckNamed(t.UserToneSet[i], 0, 0xFFFF, rec, [i] {
            return Within(FieldText({3103}), QString::number(i, 16).toUpper());
        });
        PutWord(kUserTones + 2 * i, t.UserToneSet[i]);
    }

    // PTT-ID codes and all information codes are written whether defined or not; their tones are
    // named as their frames show them.
    const auto hexTones = [](const QString& tones) {
        return std::all_of(tones.begin(), tones.end(), [](QChar c) { return HexValue(c) >= 0; });
    };
    for (int k = 0; k < 2; ++k) {
        Tone5CodeRec& code = k == 0 ? t.PttIdBegin : t.PttIdEnd;
        const auto tones = [k] { return FieldText({60079, k == 0 ? 60302 : 60303, "OPTION"}); };
        CheckNamed(code.ToneCount, 0, kCodeMaxTones, rec, tones);
        const QString text = toneText(code.Tones.view(), code.ToneCount);
        CheckTextNamed(hexTones(text), text, QStringLiteral("0-9, A-F"), rec, tones);
        SetCommDataBy5ToneCodeN(code, k == 0 ? kPttIdBegin : kPttIdEnd, false);
    }
    for (int j = 0; j < 16; ++j) {
        const Tone5InfoRec& code = t.InfoCodes[j];
        // "Information Code #3, Tones"
        const auto tones = [j] {
            return Within(FieldText({3005}) + QString::number(j + 1), FieldText({60097, 0, "OPTION"}));
        };
        CheckNamed(code.ToneCount, 0, kInfoMaxTones, rec, tones);
        const QString text = toneText(code.Tones.view(), code.ToneCount);
        CheckTextNamed(hexTones(text), text, QStringLiteral("0-9, A-F"), rec, tones);
        SetCommDataBy5ToneCode(code, kInfoCodes + 32 * j);
    }

    MarkIfKind(kFlag, kSettings, 32);
    MarkIfKind(kFlag, kPttIdBegin, 64);
    MarkIfKind(kFlag, kUserTones, 32);
    MarkIfKind(kFlag, kInfoCodes, 512);
    MarkIfKind(kFlag, kRowBitmap, 16);

    for (int k = 0; k < static_cast<int>(t.IdList.size()); ++k) {
        Tone5CodeRec& code = t.IdList[k];
        SetBitmapBit(kRowBitmap, k, code.Valid > 0);
        if (code.Valid <= 0)
            continue;
        const RecordRef row{12021, k + 1, code.ToneShow.view()};
        CheckValue(code.ToneCount, 0, kCodeMaxTones, row, 60079, "OPTION");
        const QString tones = toneText(code.Tones.view(), code.ToneCount);
        CheckTextNamed(hexTones(tones), tones, QStringLiteral("0-9, A-F"), row,
                       [] { return FieldText({60079, 0, "OPTION"}); });
        EncodeRecord(row, [&] { SetCommDataBy5ToneCodeN(code, kRows + 32 * k, true); });
        MarkIfKind(kFlag, kRows + 32 * k, 32);
    }
}

void ModComm::Get5ToneFromCommData()
{
    // A copy stored back at the end: what the image does not hold keeps its model value.
    Tone5Rec t = gTone5;
    const int64_t s = kSettings;
    t.Ptt_ID = gMemImage.byte(s + 0);
    t.UncodeAck = gMemImage.byte(s + 1);
    t.UncodeToneSet = gMemImage.byte(s + 2);
    t.UncodeToneCount = gMemImage.byte(s + 3);
    t.UncodeToneLong = gMemImage.byte(s + 4);
    QString id;
    // The own ID has five digit bytes, whatever count the radio reports.
    for (int i = 0; i < std::min<int>(t.UncodeToneCount, kOwnIdDigits); ++i)
        id += QString::number(gMemImage.byte(s + 5 + i));
    t.UncodeTones = id + QChar(u'\0');
    t.EncodeDelay = gMemImage.byte(s + 11);
    t.EndTM = gMemImage.byte(s + 12);
    t.LockOutTM = gMemImage.byte(s + 13);
    t.UncodeResetTime = gMemImage.byte(s + 14);
    t.FirstDelay = gMemImage.byte(s + 15);
    t.Beep = gMemImage.byte(s + 16);
    t.ANI_InterChar = gMemImage.byte(s + 17);
    t.StopTimeCode = gMemImage.byte(s + 18);
    t.StopTime = gMemImage.byte(s + 19);
    t.DecodeTime = gMemImage.byte(s + 20);
    t.FirstDelayAfterStop = gMemImage.byte(s + 21);

    // The radio's user tone set; a word the field cannot hold keeps the model's value.
    for (int i = 0; i < 16; ++i)
        t.UserToneSet[i] = ModShowFreFun::GetIntFromBytes(gMemImage.byte(kUserTones + 2 * i),
                                                          gMemImage.byte(kUserTones + 2 * i + 1), t.UserToneSet[i]);

    Get5ToneCodeNFromCommData(t.PttIdBegin, kPttIdBegin, false);
    Get5ToneCodeNFromCommData(t.PttIdEnd, kPttIdEnd, false);
    for (int j = 0; j < 16; ++j)
        Get5ToneCodeFromCommData(t.InfoCodes[j], kInfoCodes + 32 * j);
    for (int k = 0; k < static_cast<int>(t.IdList.size()); ++k) {
        Tone5CodeRec& row = t.IdList[k];
        row.Valid = BitmapBit(kRowBitmap, k) ? 1 : 0;
        if (row.Valid == 1)
            Get5ToneCodeNFromCommData(row, kRows + 32 * k, true);
    }
    gTone5 = t;
}
