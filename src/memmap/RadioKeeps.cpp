#include "memmap/RadioKeeps.h"

#include "codeplug/Tables.h"
#include "codeplug/UpkeepChanges.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "memmap/ModComm_Fields.h"
#include "memmap/ModComm_Option.h"

#include <array>
#include <functional>

namespace RadioKeeps {

namespace {

QString T(long long id) { return ModFunLang::GetLangText(id); }
QString Option(long long id) { return ModFunLang::GetLangText(id, QStringLiteral("OPTION")); }

// The list, the record's number and its name where it has one, then the field.
QString recordField(long long listId, int number, QStringView name, const QString& field)
{
    return T(98417).arg(UpkeepChanges::RecordText(static_cast<int>(listId), number, name), field);
}

// A settings record's field: "DTMF, Separator".
QString settingsField(long long listId, const QString& field) { return T(98417).arg(T(listId), field); }

class Collector
{
public:
    explicit Collector(size_t max) : max_(max) {}

    // Texts are built only for the first max; the rest are counted.
    template <class Build>
    void add(Build&& build)
    {
        if (changes.first.size() < max_)
            changes.first.push_back(build());
        ++changes.count;
    }

    Changes changes;

private:
    size_t max_;
};

QString ringText(int ring)
{
    return ring >= 0 && ring <= 3 ? T(10553 + ring) : QString::number(ring);
}

QString hz(double v) { return QString::number(v, 'g', 12) + QStringLiteral(" Hz"); }
QString ms(long long v) { return QString::number(v) + QStringLiteral(" ms"); }

// A tone as the radio keeps it: on its 0.1 Hz step.
double keptTone(double v) { return ModShowFreFun::ToneTenths(v) / 10.0; }

void tones(Collector& c, long long listId, int number, QStringView name, double first, double second,
           const QString& fieldPrefix)
{
    const std::array<double, 2> v{first, second};
    for (int k = 0; k < 2; ++k) {
        const double kept = keptTone(v[k]);
        if (kept == v[k])
            continue;
        c.add([&] {
            return Change{recordField(listId, number, name, Option(k == 0 ? 60054 : 60055)), hz(v[k]), hz(kept),
                          fieldPrefix + (k == 0 ? QStringLiteral("FirstTone") : QStringLiteral("SecondTone"))};
        });
    }
}

// A five-tone period outside 30 to 100 ms goes as 70 ms.
void period(Collector& c, uint8_t v, const std::function<QString()>& where, const QString& field)
{
    if (v >= 30 && v <= 100)
        return;
    c.add([&] { return Change{where(), ms(v), ms(70), field}; });
}

} // namespace

Changes ValuesTheRadioChanges(size_t max)
{
    Collector c(max);
    // In the order of encode-all.

    // Optional settings: a switch holding more than 1 goes as on; alert-tone steps in 10 ms.
    {
        for (const ModComm::OptionSwitch& sw : ModComm::OptionSwitches()) {
            const int v = gOption.*sw.bit;
            if (v > 1)
                c.add([&] {
                    return Change{settingsField(12020, CommFields::FieldText({30120 + sw.list})), QString::number(v),
                                  QStringLiteral("1"), QStringLiteral("Settings Option.") + QString::fromLatin1(sw.name)};
                });
        }
        for (int tone = 0; tone < 3; ++tone)
            for (int k = 0; k < 5; ++k) {
                const int32_t t = gAlertTones[tone][k].Time;
                if (t >= 0 && t % 10 != 0)
                    c.add([&] {
                        return Change{settingsField(12020, CommFields::AlertToneNote(tone, k, true)), ms(t),
                                      ms(t / 10 * 10), QStringLiteral("AlertTone %1[%2].Time").arg(tone + 1).arg(k)};
                    });
            }
    }
    // APRS: the working mode, which its window keeps hidden, goes as 0. (Without the GPS accessory
    // the fixed position goes as 1: a setting its window does not let the user change then, listed
    // among what the radio does not keep rather than asked at every write.)
    if (gAprs.AprsUpDate != 0)
        c.add([] {
            return Change{settingsField(12029, CommFields::FieldText({29930, 0, nullptr, false})),
                          QString::number(gAprs.AprsUpDate), QStringLiteral("0"), QStringLiteral("Aprs AprsUpDate")};
        });

    // Five-tone: periods outside 30 to 100 ms.
    {
        const Tone5Rec& t = gTone5;
        // The PTT ID frames' period list has no label of its own: the ID table's column names it.
        period(c, t.PttIdBegin.ToneLong,
               [] { return settingsField(12021, CommFields::FieldText({60080, 60302, "OPTION"})); },
               QStringLiteral("Settings Tone5.PttIdBegin.ToneLong"));
        period(c, t.PttIdEnd.ToneLong,
               [] { return settingsField(12021, CommFields::FieldText({60080, 60303, "OPTION"})); },
               QStringLiteral("Settings Tone5.PttIdEnd.ToneLong"));
        for (size_t k = 0; k < t.IdList.size(); ++k) {
            const Tone5CodeRec& row = t.IdList[k];
            if (row.Valid > 0)
                period(c, row.ToneLong,
                       [&] { return recordField(12021, static_cast<int>(k + 1), row.ToneShow.view(), Option(60080)); },
                       QStringLiteral("FiveTone %1.ToneLong").arg(k + 1));
        }
    }

    // Two-tone: tones on the radio's 0.1 Hz step.
    for (size_t e = 0; e < gTone2.Codes.size(); ++e)
        if (const Tone2CodeRec& r = gTone2.Codes[e]; r.Valid > 0)
            tones(c, 20031, static_cast<int>(e + 1), r.ToneShow.view(), r.FirstTone, r.SecondTone,
                  QStringLiteral("TwoTone %1.").arg(e + 1));
    for (size_t d = 0; d < gTone2DecodeList.size(); ++d)
        if (const Tone2DecodeRec& r = gTone2DecodeList[d]; r.Valid > 0)
            tones(c, 20150, static_cast<int>(d + 1), r.ToneShow.view(), r.FirstTone, r.SecondTone,
                  QStringLiteral("TwoToneDecode %1.").arg(d + 1));

    // DTMF: settings outside their lists go by the encoder's rules.
    {
        const DtmfRec& d = gDtmf;
        const auto dtmf = [&](int16_t v, bool kept, const CommFields::FieldName& label, const QString& keptText,
                              const char* name) {
            if (!kept)
                c.add([&] {
                    return Change{settingsField(12023, CommFields::FieldText(label)), QString::number(v), keptText,
                                  QStringLiteral("Settings Dtmf.") + QString::fromLatin1(name)};
                });
        };
        // The DTMF window keeps the separator's list hidden.
        dtmf(d.InterCode, d.InterCode >= 10 && d.InterCode <= 15, {60313, 0, "OPTION", false}, QStringLiteral("*"),
             "InterCode");
        dtmf(d.GroupCode, (d.GroupCode >= 10 && d.GroupCode <= 15) || d.GroupCode == 255, {1605}, T(20050), "GroupCode");
        dtmf(d.UncodeAck, d.UncodeAck <= 2, {1606}, QStringLiteral("0"), "UncodeAck");
        dtmf(d.EncodeDelay, d.EncodeDelay <= 250, {1607}, QStringLiteral("0"), "EncodeDelay");
    }

    // Alarms: a call ID of more than eight digits goes as its first eight.
    if (const int32_t id = gAlarm.AlarmContact.Code; id > 99999999)
        c.add([id] {
            return Change{settingsField(12025, CommFields::FieldText({20510, 330201})), QString::number(id),
                          QString::number(id).left(8),
                          QStringLiteral("Settings Alarm.AlarmContact.Code")};
        });

    // One-touch keys that send a message the codeplug lacks: no message.
    for (size_t k = 0; k < 6; ++k) {
        const OneKeyRec& e = gOneTouch.OneKeys[k];
        const bool preset = e.CallKind == 4, status = e.CallKind == 6;
        if (!preset && !status)
            continue;
        const bool exists = preset ? e.Content_ID >= 1 && e.Content_ID <= kSmsSlots
                                   : e.Content_ID >= 1 && e.Content_ID <= 32
                                         && gOneTouch.StatusMsgs[static_cast<size_t>(e.Content_ID - 1)].Valid >= 1;
        if (!exists && e.Content_ID != 0)
            c.add([&] {
                return Change{settingsField(12026, CommFields::OneTouchKeyField(static_cast<int>(k), 30336)),
                              QString::number(e.Content_ID), T(2436), QStringLiteral("OneKey %1.Content_ID").arg(k + 1)};
            });
    }

    // Contacts: no call alert with vibration without the Vibration accessory.
    if (!gFeatureFlags[FeatureFlag::Vibration])
        for (size_t j = 0; j < gContactList.size(); ++j) {
            const ContactRec& ct = gContactList[j];
            if (ct.Valid > 0 && ct.Ring >= 2 && ct.Ring <= 255)
                c.add([&] {
                    return Change{recordField(12005, static_cast<int>(j + 1), ct.Name.view(), T(20520)),
                                  ringText(ct.Ring), ringText(0), QStringLiteral("Contact %1.Ring").arg(j + 1)};
                });
        }
    return std::move(c.changes);
}

QString ChangesText(const Changes& changes)
{
    if (changes.count == 0)
        return {};
    QString text = changes.count == 1 ? T(98455) : T(98451).arg(changes.count);
    for (const Change& c : changes.first)
        text += QLatin1Char('\n') + T(98452).arg(c.where, c.held, c.kept);
    if (const long more = changes.count - static_cast<long>(changes.first.size()); more > 0)
        text += QLatin1Char('\n') + (more == 1 ? T(98456) : T(98454).arg(more));
    return text;
}

} // namespace RadioKeeps
