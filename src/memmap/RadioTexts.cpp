#include "memmap/RadioTexts.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"

#include <functional>

namespace RadioTexts {

namespace {

QString T(long long id) { return ModFunLang::GetLangText(id); }

// The list, the record's number and its name where it has one; texts built only for a text cut.
QString recordText(long long listId, int number, QStringView name = {})
{
    const QString n = ModShowFreFun::RTrimNul(name).trimmed();
    return n.isEmpty() ? T(99401).arg(T(listId), QString::number(number))
                       : T(99620).arg(T(listId), QString::number(number), n);
}

class Collector
{
public:
    Collector(size_t max, int codePage) : max_(max), codePage_(codePage) {}

    // A text the encoders write in the radio's code page into count bytes: whole characters
    // while they fit, without blanks at the end.
    void bytes(QStringView stored, int count, const std::function<QString()>& where)
    {
        const QString text = ModShowFreFun::RTrimNul(stored);
        if (fits(text, count))
            return;
        // What a read gives back: the whole characters that fit, those the radio's code page
        // lacks as "?" (an English codeplug's texts go to the radio in GBK on most systems).
        const QString cut = ModShowFreFun::CutTextToBytes(text, count, codePage_);
        const QString kept = ModShowFreFun::RTrimNul(
            ModShowFreFun::FromCodePageBytes(ModShowFreFun::ToCodePageBytes(cut, codePage_), codePage_));
        if (kept != text)
            add(where, text, kept);
    }
    // A text the encoders write a byte a character: its first count characters.
    void chars(QStringView stored, int count, const std::function<QString()>& where)
    {
        const QString text = ModShowFreFun::RTrimNul(stored);
        if (text.size() > count)
            add(where, text, ModShowFreFun::RTrimNul(text.left(count)));
    }

    Cuts cuts;

private:
    // Most texts are told without converting them: 7-bit text takes a byte a character in the
    // code pages the radio uses, and maps to itself.
    bool fits(const QString& text, int count) const
    {
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii)
            return text.size() <= count;
        int unmappable = 0;
        const QByteArray bytes = ModShowFreFun::ToCodePageBytes(text, codePage_, &unmappable);
        return unmappable == 0 && bytes.size() <= count;
    }
    void add(const std::function<QString()>& where, const QString& text, const QString& kept)
    {
        if (cuts.first.size() < max_)
            cuts.first.push_back({where(), text, kept});
        ++cuts.count;
    }

    size_t max_;
    int codePage_;
};

// The field of a record: "Contact List, record 5 "Bob", City".
QString fieldOf(const QString& record, long long fieldId) { return T(98417).arg(record, T(fieldId)); }

} // namespace

Cuts TextsTheRadioCuts(size_t max)
{
    Collector c(max, ModShowFreFun::RadioTextCodePage());
    // In the order of encode-all, with the byte counts its encoders write.
    for (const ChannelRec& ch : gChannelList)
        if (ch.Valid > 0)
            c.bytes(ch.Name.view(), 8, [&] { return recordText(12000, ch.ID); });
    for (size_t i = 0; i < gRadioIdList.size(); ++i)
        if (const RadioIdRec& r = gRadioIdList[i]; r.Valid > 0)
            c.bytes(r.Name.view(), 16, [&] { return recordText(12001, static_cast<int>(i + 1)); });
    for (size_t i = 0; i < gZoneList.size(); ++i)
        if (const ZoneRec& z = gZoneList[i]; z.Valid > 0)
            c.bytes(z.ZoneName.view(), 16, [&] { return recordText(12002, static_cast<int>(i + 1)); });
    {
        const Tone5Rec& t = gTone5;
        for (size_t j = 0; j < t.InfoCodes.size(); ++j)
            c.chars(t.InfoCodes[j].ToneShow.view(), 7, [&] { return T(98418).arg(T(12021), QString::number(j + 1)); });
        for (size_t k = 0; k < t.IdList.size(); ++k)
            if (t.IdList[k].Valid > 0)
                c.chars(t.IdList[k].ToneShow.view(), 7, [&] { return recordText(12021, static_cast<int>(k + 1)); });
    }
    for (size_t i = 0; i < gScanListTable.size(); ++i)
        if (const ScanListRec& l = gScanListTable[i]; l.Valid > 0)
            c.bytes(l.name.view(), 16, [&] { return recordText(12003, static_cast<int>(i + 1)); });
    {
        const ContactRec& a = gAlarm.AlarmContact;
        const QString alarm = T(98417).arg(T(12025), T(20025));
        c.bytes(a.Name.view(), 18, [&] { return alarm; });
        c.bytes(a.City.view(), 16, [&] { return T(98417).arg(alarm, T(10504)); });
    }
    for (size_t j = 0; j < gOneTouch.StatusMsgs.size(); ++j)
        if (gOneTouch.StatusMsgs[j].Valid >= 1)
            c.bytes(gOneTouch.StatusMsgs[j].Content.view(), 31, [&] { return recordText(30302, static_cast<int>(j + 1)); });
    for (size_t g = 0; g < gGCallList.size(); ++g)
        if (const GCallListRec& l = gGCallList[g]; l.Valid > 0)
            c.bytes(l.G_Name.view(), 35, [&] { return recordText(12015, static_cast<int>(g + 1)); });
    for (size_t r = 0; r < gRoamChannelList.size(); ++r)
        if (const RoamChannelRec& ch = gRoamChannelList[r]; ch.Valid >= 1)
            c.bytes(ch.WCName.view(), 16, [&] { return recordText(12007, static_cast<int>(r + 1)); });
    for (size_t z = 0; z < gRoamZoneList.size(); ++z)
        if (const RoamZoneRec& zone = gRoamZoneList[z]; zone.Valid > 0)
            c.bytes(zone.Name.view(), 16, [&] { return recordText(12006, static_cast<int>(z + 1)); });
    for (size_t j = 0; j < gContactList.size(); ++j) {
        const ContactRec& ct = gContactList[j];
        if (ct.Valid <= 0)
            continue;
        const auto where = [&](long long field) {
            return [&ct, j, field] {
                const QString record = recordText(12005, static_cast<int>(j + 1), ct.Name.view());
                return field ? fieldOf(record, field) : record;
            };
        };
        c.bytes(ct.Name.view(), 16, [&] { return recordText(12005, static_cast<int>(j + 1)); });
        c.bytes(ct.City.view(), 15, where(10504));
        c.bytes(ct.CallSign.view(), 8, where(10506));
        c.bytes(ct.Prov.view(), 16, where(10507));
        c.bytes(ct.Country.view(), 16, where(10508));
        c.bytes(ct.Remarks.view(), 16, where(10509));
    }
    return std::move(c.cuts);
}

QString CutsText(const Cuts& cuts)
{
    if (cuts.count == 0)
        return {};
    QString text = T(98413).arg(cuts.count);
    for (const Cut& c : cuts.first)
        text += QLatin1Char('\n') + T(98414).arg(c.where, c.text, c.kept);
    if (cuts.count > static_cast<long>(cuts.first.size()))
        text += QLatin1Char('\n') + T(98412).arg(cuts.count - static_cast<long>(cuts.first.size()));
    return text;
}

} // namespace RadioTexts
