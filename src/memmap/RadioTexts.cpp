#include "memmap/RadioTexts.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/RadioTextForm.h"
#include "platform/CodePage.h"

#include <algorithm>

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
    explicit Collector(size_t max) : max_(max) {}

    // A text as the encoders write it into its field (RadioTextForm): what a read gives back
    // differs where the text is longer than the field keeps or holds a character the field
    // cannot (kept as "?"). Only the first max are spelt out; the rest are counted.
    template <class Where>
    void text(QStringView stored, RadioTextForm::Field field, const Where& where)
    {
        // 7-bit text takes a byte a character in a code-page field and maps to itself: its
        // length tells, without building it (most texts are such).
        const QStringView shown = ModShowFreFun::RTrimNulView(stored);
        const bool sevenBit = std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (field.code == RadioTextForm::Code::Text && sevenBit) {
            if (shown.size() <= field.bytes)
                return;
        } else if (keptWhole(shown, field) || RadioTextForm::KeptAsIs(stored, field)) {
            return;
        }
        if (cuts.first.size() < max_)
            cuts.first.push_back({where(), shown.toString(), RadioTextForm::Kept(stored, field)});
        ++cuts.count;
    }

    Cuts cuts;

private:
    // Whether a text of a code-page field the code page holds whole is kept, told by one
    // conversion and its way back rather than a conversion a character: every character held,
    // none of them the byte that ends a text, within the field's bytes. False also where it
    // cannot tell (blanks at the end, a pair of surrogates, a code page of one byte a character,
    // which the form looks up in its table).
    bool keptWhole(QStringView shown, RadioTextForm::Field field) const
    {
        if (field.code != RadioTextForm::Code::Text || oneByte_ || shown.isEmpty() || shown.back() == u' ')
            return false;
        if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isSurrogate(); }))
            return false;
        int unmappable = 0;
        const QByteArray b = platform::cp::fromUnicode(shown, codePage_, &unmappable);
        return unmappable == 0 && b.size() <= field.bytes && !b.contains('\xFF')
            && platform::cp::toUnicode(b, codePage_) == shown;
    }

    int codePage_ = RadioTextForm::CodePage();
    bool oneByte_ = RadioTextForm::OneBytePerCharacter();
    size_t max_;
};

// The field of a record: "Contact List, record 5 "Bob", City".
QString fieldOf(const QString& record, long long fieldId) { return T(98417).arg(record, T(fieldId)); }

} // namespace

Cuts TextsTheRadioCuts(size_t max)
{
    const ModShowFreFun::AnsiCodePageScope codePage;
    Collector c(max);
    namespace F = RadioTextForm::fields;
    // In the order of encode-all, with the byte counts its encoders write.
    for (const ChannelRec& ch : gChannelList)
        if (ch.Valid > 0)
            c.text(ch.Name.view(), F::ChannelName, [&] { return recordText(12000, ch.ID); });
    for (size_t i = 0; i < gRadioIdList.size(); ++i)
        if (const RadioIdRec& r = gRadioIdList[i]; r.Valid > 0)
            c.text(r.Name.view(), F::RadioIdName, [&] { return recordText(12001, static_cast<int>(i + 1)); });
    for (size_t i = 0; i < gZoneList.size(); ++i)
        if (const ZoneRec& z = gZoneList[i]; z.Valid > 0)
            c.text(z.ZoneName.view(), F::ZoneName, [&] { return recordText(12002, static_cast<int>(i + 1)); });
    {
        const Tone5Rec& t = gTone5;
        for (size_t j = 0; j < t.InfoCodes.size(); ++j)
            c.text(t.InfoCodes[j].ToneShow.view(), F::Tone5Name, [&] { return T(98418).arg(T(12021), QString::number(j + 1)); });
        for (size_t k = 0; k < t.IdList.size(); ++k)
            if (t.IdList[k].Valid > 0)
                c.text(t.IdList[k].ToneShow.view(), F::Tone5Name, [&] { return recordText(12021, static_cast<int>(k + 1)); });
    }
    for (size_t i = 0; i < gScanListTable.size(); ++i)
        if (const ScanListRec& l = gScanListTable[i]; l.Valid > 0)
            c.text(l.name.view(), F::ScanListName, [&] { return recordText(12003, static_cast<int>(i + 1)); });
    {
        const ContactRec& a = gAlarm.AlarmContact;
        const QString alarm = T(98417).arg(T(12025), T(20025));
        c.text(a.Name.view(), F::AlarmContactName, [&] { return alarm; });
        c.text(a.City.view(), F::AlarmContactCity, [&] { return T(98417).arg(alarm, T(10504)); });
    }
    for (size_t j = 0; j < gOneTouch.StatusMsgs.size(); ++j)
        if (gOneTouch.StatusMsgs[j].Valid >= 1)
            c.text(gOneTouch.StatusMsgs[j].Content.view(), F::StatusMessage, [&] { return recordText(30302, static_cast<int>(j + 1)); });
    for (size_t g = 0; g < gGCallList.size(); ++g)
        if (const GCallListRec& l = gGCallList[g]; l.Valid > 0)
            c.text(l.G_Name.view(), F::GroupListName, [&] { return recordText(12015, static_cast<int>(g + 1)); });
    for (size_t r = 0; r < gRoamChannelList.size(); ++r)
        if (const RoamChannelRec& ch = gRoamChannelList[r]; ch.Valid >= 1)
            c.text(ch.WCName.view(), F::RoamChannelName, [&] { return recordText(12007, static_cast<int>(r + 1)); });
    for (size_t z = 0; z < gRoamZoneList.size(); ++z)
        if (const RoamZoneRec& zone = gRoamZoneList[z]; zone.Valid > 0)
            c.text(zone.Name.view(), F::RoamZoneName, [&] { return recordText(12006, static_cast<int>(z + 1)); });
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
        c.text(ct.Name.view(), F::ContactName, [&] { return recordText(12005, static_cast<int>(j + 1)); });
        c.text(ct.City.view(), F::ContactCity, where(10504));
        c.text(ct.CallSign.view(), F::ContactCallSign, where(10506));
        c.text(ct.Prov.view(), F::ContactProvince, where(10507));
        c.text(ct.Country.view(), F::ContactCountry, where(10508));
        c.text(ct.Remarks.view(), F::ContactRemarks, where(10509));
    }
    // The one-byte fields of the signalling lists and APRS.
    for (size_t e = 0; e < gTone2.Codes.size(); ++e)
        if (gTone2.Codes[e].Valid > 0)
            c.text(gTone2.Codes[e].ToneShow.view(), F::Tone2EncodeName, [&] { return recordText(20031, static_cast<int>(e + 1)); });
    for (size_t d = 0; d < gTone2DecodeList.size(); ++d)
        if (gTone2DecodeList[d].Valid > 0)
            c.text(gTone2DecodeList[d].ToneShow.view(), F::Tone2DecodeName, [&] { return recordText(20150, static_cast<int>(d + 1)); });
    for (size_t r = 0; r < gMdc.IdList.size(); ++r)
        if (gMdc.IdList[r].Valid != 0)
            c.text(gMdc.IdList[r].Name.view(), F::MdcName, [&] { return recordText(12010, static_cast<int>(r + 1)); });
    {
        const AprsRec& a = gAprs;
        const auto aprs = [](long long field) { return [field] { return T(98417).arg(T(12029), T(field)); }; };
        c.text(a.DestAdd.view(), F::AprsDestination, aprs(29911));
        c.text(a.SourceAdd.view(), F::AprsOwnCallsign, aprs(29912));
        c.text(a.GateAdd.view(), F::AprsPath, aprs(29913));
        c.text(a.ExtText.view(), F::AprsExtText, aprs(29913));  // the path's continuation
        c.text(a.GpsTable.view(), F::AprsSymbol, aprs(29914));
        c.text(a.GpsIcon.view(), F::AprsSymbol, aprs(29915));
        c.text(a.AprsTxText.view(), F::AprsBeaconText, aprs(29916));
    }
    return std::move(c.cuts);
}

QString CutsText(const Cuts& cuts)
{
    if (cuts.count == 0)
        return {};
    QString text = cuts.count == 1 ? T(98419).arg(RadioTextForm::CodePageText())
                                   : T(98413).arg(QString::number(cuts.count), RadioTextForm::CodePageText());
    for (const Cut& c : cuts.first)
        text += QLatin1Char('\n') + T(98414).arg(c.where, c.text, c.kept);
    if (const long more = cuts.count - static_cast<long>(cuts.first.size()); more > 0)
        text += QLatin1Char('\n') + (more == 1 ? T(98426) : T(98412).arg(more));
    return text;
}

} // namespace RadioTexts
