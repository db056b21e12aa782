/*
 * Holds the APRS dialog's control state and rules, with no widgets. Form_Load fills the lists,
 * shows gAprs, records in programText_ the text the program put in each box, then snapshots the
 * controls. A box still holding its program text skips normalising when left, so untouched stored
 * values keep their form. The position is shown on two pages, degree list plus minutes and decimal
 * degrees, and ConvertPosition carries it across when the page changes. CommandOK_Click stores
 * only the controls that differ from the snapshot.
 */
#include "settings/Frm_APRS_Logic.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Mod_Update.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "core/Mod_Show_Item.h"
#include "platform/Numbers.h"

#include <cmath>
#include <type_traits>

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

const QString kFreqPattern = QStringLiteral("#0.00000");
const QString kMinutesPattern = QStringLiteral("#00.00");

bool Flag(int f)
{
    return gFeatureFlags[size_t(f)] != 0;
}

// The number of a box the leaving checks have made numeric; 0 for anything else.
double ValueOf(const QString& text)
{
    // Text that fails to convert, including empty text, gives 0.
    return platform::num::toDouble(text).value_or(0.0);
}

using ModFunLang::GetLangTexts;

// "first + step * i" for i = 0..count-1, plain decimal, with an optional suffix.
QStringList Steps(int count, int step, const QString& suffix = {})
{
    // For example, Steps(4, 20) gives "0", "20", "40" and "60"; a given suffix follows each
    // number.
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << QString::number(i * step) + suffix;
    return out;
}

void Fill(AprsListState& list, QStringList texts, QList<int32_t> data = {})
{
    // Item data defaults to 0 for every entry; given data is used as it is.
    if (data.isEmpty())
        data.fill(0, texts.size());
    list.texts = std::move(texts);
    list.data = std::move(data);
    list.current = -1;
}

// A position outside the list falls back to entry 0.
int Shown(const AprsListState& list, int value)
{
    // For example, value 95 in a 91-entry list gives 0; an empty list gives -1.
    if (list.count() == 0)
        return -1;
    return value >= 0 && value < list.count() ? value : 0;
}

// Shows position pos, or value as an extra entry when pos lies outside the list.
void ShowValue(AprsListState& list, int pos, int value)
{
    if (pos < 0 || pos >= list.count()) {
        list.texts << ModPubFun::KeptEntryText(value);
        list.data << value;
        pos = list.count() - 1;
    }
    list.current = pos;
}

// The chosen position to store; 0 when nothing is chosen.
int Stored(const AprsListState& list)
{
    // No choice stores 0, the first entry's position.
    return list.current < 0 ? 0 : list.current;
}

} // namespace

const QStringList& Frm_APRS_Logic::CtcssTones()
{
    // AprsCtc is stored as a position in this table and shown by the same position.
    static const QStringList tones{
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    return tones;
}

int Frm_APRS_Logic::BoxMaxLength(int i)
{
    // Indexed by box; an index out of range gives 0.
    static constexpr std::array<int, kBoxCount> lengths{9, 6, 6, 55, 1, 1, 60, 5, 5, 12, 11, 8};
    return i >= 0 && i < kBoxCount ? lengths[size_t(i)] : 0;
}

std::optional<RadioTextForm::Field> Frm_APRS_Logic::BoxField(int i)
{
    namespace F = RadioTextForm::fields;
    // Boxes 4 and 5 both map to the symbol field; the frequency, position and target ID boxes have
    // no text-form field.
    switch (i) {
    case 1: return F::AprsDestination;
    case 2: return F::AprsOwnCallsign;
    case PathBox: return F::AprsPath;
    case 4:
    case 5: return F::AprsSymbol;
    case 6: return F::AprsBeaconText;
    default: return std::nullopt;
    }
}

// Loading keeps Combo1_Click from applying rules while values are shown. programText_ is captured
// after ShowRecord, so every box starts as program text. The snapshot is taken last and without
// the previous one, as in the alarm dialog.
void Frm_APRS_Logic::Form_Load()
{
    Loading = true;
    SetFormText();
    FillLists();
    ShowRecord();
    Combo1[FixedPositionList].enabled = Flag(FeatureFlag::Gps);
    analogVisible = Flag(FeatureFlag::AnaAprs);
    digitalVisible = Flag(FeatureFlag::DigiAnaAprs);
    Loading = false;
    page = 0;
    for (int i = 0; i < kBoxCount; ++i)
        programText_[size_t(i)] = Text1[size_t(i)].text;
    shown_.reset();
    shown_ = std::make_shared<const Frm_APRS_Logic>(*this);
}

void Frm_APRS_Logic::SetFormText()
{
    caption = T(29900);
    analogCaption = T(29901);
    digitalCaption = T(29902);
    for (int i = 0; i < kBoxCount; ++i)
        boxCaptions[size_t(i)] = T(29910 + i);
    for (int k = 0; k < kListCount; ++k)
        listCaptions[size_t(k)] = T(29930 + k);
    reportHeaders = {T(29925), T(29926), T(29927)};
}

void Frm_APRS_Logic::FillLists()
{
    Fill(Combo1[0], GetLangTexts({29980, 29981, 29982}));
    Fill(Combo1[1], Steps(256, 20));
    Fill(Combo1[2], GetLangTexts({29980, 29983, 29984}));
    Fill(Combo1[3], CtcssTones());
    QStringList dcs;
    dcs.reserve(512);
    for (int i = 0; i < 512; ++i)
        dcs << QStringLiteral("D") + Mod_Show_Item::GetOctText(i, 3);
    Fill(Combo1[4], dcs);
    Fill(Combo1[5], Steps(256, 1));
    QStringList fixTime = Steps(256, 15);
    // Position 0 of the fix-time list shows a language text instead of "0".
    fixTime[0] = T(29980);
    Fill(Combo1[6], fixTime);
    Fill(Combo1[7], GetLangTexts({29980, 29985}));
    Fill(Combo1[8], GetLangTexts({29986, 29987}));
    Fill(Combo1[9], Steps(91, 1));
    Fill(Combo1[10], GetLangTexts({29988, 29989}));
    Fill(Combo1[11], Steps(181, 1));
    Fill(Combo1[12], GetLangTexts({29990, 29991}));
    Fill(Combo1[13], Steps(16, 1));
    Fill(Combo1[14], Steps(16, 1));
    Fill(Combo1[15], GetLangTexts({20057, 20058, 20059, 20060}));
    Fill(Combo1[16], Steps(256, 10, T(39022)));
    Fill(Combo1[17], GetLangTexts({29988, 29989}));
    Fill(Combo1[18], GetLangTexts({29990, 29991}));
    Fill(Combo1[19], GetLangTexts({29992, 29993, 29994}));

    // The digital channels, by number, after the "none" entry.
    QStringList names{T(29998)};
    QList<int32_t> ids{0};
    for (const auto& [name, id] : Mod_Update::ChannelNameEntries(1)) {
        names << name;
        ids << id;
    }
    for (auto& row : Combo2)
        Fill(row, names, ids);
    for (auto& row : Combo3)
        Fill(row, GetLangTexts({29995, 29996, 29997}));
}

void Frm_APRS_Logic::ShowRecord()
{
    const AprsRec& a = gAprs;
    // In list order. LatiKind and LongtiKind each appear twice because the hemisphere lists on the
    // decimal page mirror those on the degree page.
    const std::array<int, kListCount> stored{
        a.AprsUpDate, a.AprsTxDelay, a.AprsTxCdt,  a.AprsCtc,      a.AprsDcs,      a.AprsTxSpace, a.AprsFixTime,
        a.AprsBeep,   a.FixPoinsion, a.LatiDegree, a.LatiKind,     a.LongtiDegree, a.LongtiKind,  a.DestId,
        a.SourceId,   a.AprsTxPower, a.AprsPrewave, a.LatiKind,    a.LongtiKind,   a.DigiUpAttr};
    for (int k = 0; k < kListCount; ++k)
        ShowValue(Combo1[size_t(k)], stored[size_t(k)], stored[size_t(k)]);

    LastTxFreq = a.AprsTxFreq;
    // Minutes are whole plus hundredths. Degree 23 with 30 and 50 gives (0.5 + 30) / 60 + 23 =
    // 23.508333, shown as "23.50833".
    LatiValue = (a.LatiMinMark * 0.01 + a.LatiMinInt) / 60 + a.LatiDegree;
    LongtiValue = (a.LongtiMinMark * 0.01 + a.LongtiMinInt) / 60 + a.LongtiDegree;

    Text1[FreqBox].text = Mod_Edit::GetFreqText(a.AprsTxFreq);
    Text1[1].text = ModShowFreFun::RTrimNul(a.DestAdd);
    Text1[2].text = ModShowFreFun::RTrimNul(a.SourceAdd);
    // The path box joins both stored parts; OK splits them again at 20 characters.
    Text1[PathBox].text = ModShowFreFun::RTrimNul(a.GateAdd) + ModShowFreFun::RTrimNul(a.ExtText);
    Text1[4].text = a.GpsTable.str();  // the symbol characters show as stored
    Text1[5].text = a.GpsIcon.str();
    Text1[6].text = ModShowFreFun::RTrimNul(a.AprsTxText);
    Text1[LatMinutesBox].text = platform::num::format(a.LatiMinMark * 0.01 + a.LatiMinInt, kMinutesPattern);
    Text1[LonMinutesBox].text = platform::num::format(a.LongtiMinMark * 0.01 + a.LongtiMinInt, kMinutesPattern);
    Text1[LatDecimalBox].text = platform::num::format(LatiValue, kFreqPattern);
    Text1[LonDecimalBox].text = platform::num::format(LongtiValue, kFreqPattern);
    positionEnabled = Combo1[FixedPositionList].current != 0;

    const QString none = T(29998);
    for (int i = 0; i < kReportRows; ++i) {
        AprsListState& row = Combo2[size_t(i)];
        const int32_t id = a.DigiUpChan[size_t(i)];
        const QString name = Mod_Show_CBL::GetChannelName(id - 1, none);
        int pos = -1;
        for (int e = 0; e < row.count(); ++e)
            if (row.texts[e] == name && row.data[e] == id) {
                pos = e;
                break;
            }
        ShowValue(row, pos, id);
        ShowValue(Combo3[size_t(i)], a.DigiAprsSlot[size_t(i)], a.DigiAprsSlot[size_t(i)]);
    }
    // The box stays enabled whatever the call type until the type is chosen again.
    Text1[TargetIdBox].text = Mod_Show_CBL::FormatLong(a.DigiUpId);
    Text1[TargetIdBox].enabled = true;
}

void Frm_APRS_Logic::Choose(int k, int pos)
{
    Combo1[size_t(k)].current = pos;
    Combo1_Click(k);
}

void Frm_APRS_Logic::Combo1_Click(int k)
{
    // While loading, no rule runs, so shown values stay exactly as stored.
    if (Loading)
        return;
    const int pos = Combo1[size_t(k)].current;
    switch (k) {
    case FixedPositionList:
        positionEnabled = pos != 0;
        break;
    // The hemisphere lists follow each other only through clicks on the page shown.
    case LatKindList:
        // Mirroring only from the page shown stops the echo. The mirror's own click finds the
        // other page and does nothing.
        if (page == 0)
            Choose(LatKindMirror, pos);
        break;
    case LatKindMirror:
        if (page == 1)
            Choose(LatKindList, pos);
        break;
    case LonKindList:
        if (page == 0)
            Choose(LonKindMirror, pos);
        break;
    case LonKindMirror:
        if (page == 1)
            Choose(LonKindList, pos);
        break;
    case CallTypeList: {
        AprsBoxState& box = Text1[TargetIdBox];
        // Position 2 fills in the all-call ID and locks the box. Leaving position 2 clears only
        // that exact text, keeping an ID the user typed. programText_ is updated so the program's
        // text is not normalised when the box is left.
        if (pos == 2) {
            box.text = QString::number(kAllCallId);
            box.enabled = false;
        } else {
            if (box.text == QString::number(kAllCallId))
                box.text.clear();
            box.enabled = true;
        }
        programText_[TargetIdBox] = box.text;
        break;
    }
    default:
        break;
    }
}

void Frm_APRS_Logic::ShowPage(int newPage)
{
    const int previous = page;
    page = newPage;
    // The previous page is passed so the click can convert from the page being left.
    SSTab1_Click(previous);
}

void Frm_APRS_Logic::SSTab1_Click(int previousPage)
{
    if (page != previousPage)
        ConvertPosition(previousPage);
}

void Frm_APRS_Logic::ConvertPosition(int leftPage)
{
    // Decimal boxes left as they were filled give the degree page nothing new: converting back and
    // forth would round a stored position the user never touched.
    if (leftPage == 1 && Text1[LatDecimalBox].text == programText_[LatDecimalBox]
        && Text1[LonDecimalBox].text == programText_[LonDecimalBox])
        return;
    // Leaving the degree page: the minutes are normalised first, then decimal = minutes / 60 +
    // degree position. Degree lists step by 1 from 0, so position = degree: 23 and 30.50 give
    // 23.50833.
    if (leftPage == 0) {
        Text1_LostFocus(LatMinutesBox);
        Text1_LostFocus(LonMinutesBox);
        LatiValue = ValueOf(Text1[LatMinutesBox].text) / 60 + Combo1[LatDegreeList].current;
        LongtiValue = ValueOf(Text1[LonMinutesBox].text) / 60 + Combo1[LonDegreeList].current;
        // Marked as program text, so returning from the decimal page with no edits takes the early
        // return above.
        programText_[LatDecimalBox] = Text1[LatDecimalBox].text = platform::num::format(LatiValue, kFreqPattern);
        programText_[LonDecimalBox] = Text1[LonDecimalBox].text = platform::num::format(LongtiValue, kFreqPattern);
        return;
    }
    Text1_LostFocus(LatDecimalBox);
    Text1_LostFocus(LonDecimalBox);
    LatiValue = ValueOf(Text1[LatDecimalBox].text);
    LongtiValue = ValueOf(Text1[LonDecimalBox].text);
    const auto toPage0 = [this](double& value, int degreeList, int minutesBox) {
        double whole = std::trunc(value);
        // 23.99999 would show 60.00 minutes: it is the next whole degree.
        if (platform::num::format((value - whole) * 60, kMinutesPattern) == QStringLiteral("60.00")) {
            value = whole + 1;
            whole = value;
        }
        // A whole degree outside the list, such as a negative one, picks entry 0.
        Choose(degreeList, Shown(Combo1[size_t(degreeList)], int(whole)));
        programText_[size_t(minutesBox)] = Text1[size_t(minutesBox)].text =
            platform::num::format((value - whole) * 60, kMinutesPattern);
    };
    toPage0(LatiValue, LatDegreeList, LatMinutesBox);
    toPage0(LongtiValue, LonDegreeList, LonMinutesBox);
}

QString Frm_APRS_Logic::NormalizeMinutesText(const QString& text)
{
    // Text that is not numeric gives "00.00", and 60 or more is capped at 59.99. "7.5" gives
    // "07.50"; the low end is not limited.
    const auto v = platform::num::isNumeric(text) ? platform::num::toDouble(text) : std::nullopt;
    if (!v)
        return QStringLiteral("00.00");
    return platform::num::format(*v >= 60 ? 59.99 : *v, kMinutesPattern);
}

QString Frm_APRS_Logic::NormalizeDegreesText(const QString& text, double max)
{
    const auto v = platform::num::isNumeric(text) ? platform::num::toDouble(text) : std::nullopt;
    if (!v)
        return QStringLiteral("0.00000");
    // Values above max are capped: "95" in a latitude box gives "90.00000".
    return platform::num::format(*v > max ? max : *v, kFreqPattern);
}

void Frm_APRS_Logic::Text1_LostFocus(int i)
{
    AprsBoxState& box = Text1[size_t(i)];
    if (box.text == programText_[size_t(i)])
        return;  // as the program put it there: a stored value stays as it is
    switch (i) {
    case FreqBox:
        box.text = ModShowFreFun::GetCheckedFreqText(box.text, LastTxFreq, 1);
        // LastTxFreq keeps the last accepted frequency, which is passed to the next check of this
        // box.
        LastTxFreq = ValueOf(box.text);
        break;
    case LatMinutesBox:
    case LonMinutesBox:
        box.text = NormalizeMinutesText(box.text);
        break;
    case LatDecimalBox:
        box.text = NormalizeDegreesText(box.text, 90);
        break;
    case LonDecimalBox:
        box.text = NormalizeDegreesText(box.text, 180);
        break;
    case TargetIdBox: {
        // An empty ID stays empty. The all-call ID switches the call type to position 2, whose
        // rule rewrites and locks the box. Any other ID is capped at kMaxTargetId and moves an
        // all-call type to position 1.
        box.text = Mod_Show_CBL::NormalizeNumberText(box.text, 0);
        if (box.text.isEmpty())
            break;
        if (box.text == QString::number(kAllCallId)) {
            Choose(CallTypeList, 2);
            break;
        }
        const double v = ValueOf(box.text);
        if (v > kMaxTargetId)
            box.text = QString::number(kMaxTargetId);
        if (Combo1[CallTypeList].current == 2)
            Choose(CallTypeList, 1);
        break;
    }
    default:
        break;
    }
    // The normalised text now counts as program text, so leaving the box again changes nothing.
    programText_[size_t(i)] = box.text;
}

void Frm_APRS_Logic::CommandOK_Click()
{
    // The boxes are normalised first. If the decimal page is open, its edits are carried into the
    // degree lists and minutes boxes so the comparisons below see them.
    Text1_LostFocus(FreqBox);
    Text1_LostFocus(LatMinutesBox);
    Text1_LostFocus(LonMinutesBox);
    if (page == 1)
        ConvertPosition(1);
    // The target ID is checked when its box is left, never here: OK keeps a stored call type
    // and ID as they are when nobody touched them. Only the controls the user changed store.
    const Frm_APRS_Logic& s = *shown_;
    const auto listChanged = [](const AprsListState& now, const AprsListState& was) {
        // Only positions are compared: these lists are never rebuilt after loading.
        return now.current != was.current;
    };
    const auto boxChanged = [&](int i) { return Text1[size_t(i)].text != s.Text1[size_t(i)].text; };
    AprsRec& a = gAprs;
    const auto take = [&](int k, auto& field) {
        if (listChanged(Combo1[size_t(k)], s.Combo1[size_t(k)]))
            field = static_cast<std::remove_reference_t<decltype(field)>>(Stored(Combo1[size_t(k)]));
    };
    take(0, a.AprsUpDate);
    take(1, a.AprsTxDelay);
    take(2, a.AprsTxCdt);
    take(3, a.AprsCtc);
    take(4, a.AprsDcs);
    take(5, a.AprsTxSpace);
    take(6, a.AprsFixTime);
    take(7, a.AprsBeep);
    take(FixedPositionList, a.FixPoinsion);
    take(LatDegreeList, a.LatiDegree);
    take(LatKindList, a.LatiKind);
    take(LonDegreeList, a.LongtiDegree);
    take(LonKindList, a.LongtiKind);
    take(13, a.DestId);
    take(14, a.SourceId);
    take(15, a.AprsTxPower);
    take(16, a.AprsPrewave);
    take(CallTypeList, a.DigiUpAttr);

    if (boxChanged(FreqBox))
        a.AprsTxFreq = ValueOf(Text1[FreqBox].text);
    const auto clean = [this](int i) { return ModShowFreFun::RTrimNul(Text1[size_t(i)].text); };
    if (boxChanged(1))
        a.DestAdd = clean(1);
    if (boxChanged(2))
        a.SourceAdd = clean(2);
    if (boxChanged(PathBox)) {
        const QString path = clean(PathBox);
        a.GateAdd = path.left(20);
        // The first 20 characters go to GateAdd and the next 35 to ExtText. A 30-character path
        // gives 20 and 10.
        a.ExtText = path.size() > 20 ? path.mid(20, 35) : QString();
    }
    if (boxChanged(4))
        a.GpsTable = clean(4);
    if (boxChanged(5))
        a.GpsIcon = clean(5);
    if (boxChanged(6))
        a.AprsTxText = clean(6);

    // Whole minutes and hundredths, from a changed box or degree; at 90 degrees latitude or 180
    // longitude there are no minutes left, or the position would lie beyond the pole or the date
    // line.
    const auto minutes = [&](int box, int degreeList, bool atLimit, int16_t& whole, int16_t& hundredths) {
        // Runs when the minutes box or the degree list changed. atLimit reads the degree take()
        // has already stored above, so this must follow those takes. 30.57 gives whole 30 and
        // hundredths 57.
        if (!boxChanged(box) && !listChanged(Combo1[size_t(degreeList)], s.Combo1[size_t(degreeList)]))
            return;
        const double v = atLimit ? 0.0 : ValueOf(Text1[size_t(box)].text);
        const double w = std::trunc(v);
        whole = int16_t(w);
        hundredths = int16_t(platform::num::roundHalfEven((v - w) * 100));
    };
    minutes(LatMinutesBox, LatDegreeList, a.LatiDegree >= 90, a.LatiMinInt, a.LatiMinMark);
    minutes(LonMinutesBox, LonDegreeList, a.LongtiDegree >= 180, a.LongtiMinInt, a.LongtiMinMark);

    for (int i = 0; i < kReportRows; ++i) {
        const AprsListState& row = Combo2[size_t(i)];
        if (listChanged(row, s.Combo2[size_t(i)]))
            a.DigiUpChan[size_t(i)] = int16_t(row.current >= 0 && row.current < row.count() ? row.data[row.current] : 0);
        if (listChanged(Combo3[size_t(i)], s.Combo3[size_t(i)]))
            a.DigiAprsSlot[size_t(i)] = uint8_t(Stored(Combo3[size_t(i)]));
    }
    // An emptied target ID stores 0.
    if (boxChanged(TargetIdBox))
        a.DigiUpId = int32_t(ValueOf(Text1[TargetIdBox].text));
}
