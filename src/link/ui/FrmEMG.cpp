/*
 * Builds a fixed-size, display-only dialog of read-only boxes placed by absolute coordinates,
 * captions their rows in English or Chinese and fills them from gEmgInfo. The constructor places
 * each box on a row, then moves every label to its box's row and hides the unused controls. It
 * then sets the captions, which also set each label's x, and fills the data, in that order.
 * Install hands ModEMG the hooks and ShowModal, which builds a new dialog for each showing.
 */
#include "link/ui/FrmEMG.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/ModPubFun_Controls.h"
#include "link/ModEMG.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int LeftX = 150;   // text column of the left rows (Text1(0))
constexpr int RightX = 560;  // text column of the dealer rows (Text1(8))
// Row r of a column sits at y = 20 + r × RowH: row 3 at y 110.
constexpr int RowH = 30;
constexpr int BoxW = 220;

// Clears the list and adds "Band 1" to "Band count"; a count below 1 leaves it empty.
void fillBands(QComboBox* combo, int count)
{
    combo->clear();
    for (int i = 1; i <= count; ++i)
        combo->addItem(QStringLiteral("Band %1").arg(i));
}

} // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEMG"));
    setFixedSize(820, 440);
    const auto name = [](QWidget* w, const QString& n) { w->setObjectName(n); };
    for (int i = 0; i < 15; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        name(Label1[size_t(i)], QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[size_t(i)] = new QLineEdit(this);
        name(Text1[size_t(i)], QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setReadOnly(true);
        Text1[size_t(i)]->resize(BoxW, 24);
    }
    Label2 = new QLabel(this);
    name(Label2, QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 2; ++i) {
        Combo1[size_t(i)] = new QComboBox(this);
        name(Combo1[size_t(i)], QStringLiteral("Combo1_%1").arg(i));
        Combo1[size_t(i)]->resize(BoxW, 24);
        Combo1[size_t(i)]->setEnabled(false);
    }
    Text2 = new QLineEdit(this);
    name(Text2, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->resize(BoxW, 24);
    Frame1 = new QGroupBox(this);
    name(Frame1, QStringLiteral("Frame1"));
    // The frame spans x 390, width 410, y 10 to 180, so it encloses dealer rows 1 to 4 (y 50 to
    // 164) at RightX; lower() keeps it behind those boxes.
    Frame1->setGeometry(RightX - 170, 10, BoxW + 190, 5 * RowH + 20);
    Frame1->lower();
    CommandClose = new QPushButton(this);
    name(CommandClose, QStringLiteral("CommandClose"));
    CommandClose->setGeometry(700, 400, 100, 28);
    CommandHelp = new QPushButton(this);
    name(CommandHelp, QStringLiteral("CommandHelp"));
    CommandHelp->setGeometry(590, 400, 100, 28);

    // Left column, top to bottom: area, radio type, band variant, band text, serial number,
    // production date, maintenance date and remark, description, batch, firmware, user code.
    const auto at = [](QWidget* w, int x, int row) { w->move(x, 20 + row * RowH); };
    at(Text1[0], LeftX, 0);
    at(Combo1[0], LeftX, 1);
    at(Combo1[1], LeftX, 2);
    // Text2 shares row 2 with Combo1[1], which is hidden further down, so the band text shows
    // there.
    at(Text2, LeftX, 2);
    at(Text1[1], LeftX, 3);
    at(Text1[2], LeftX, 4);
    at(Text1[3], LeftX, 5);
    at(Text1[4], LeftX, 6);
    at(Text1[5], LeftX, 7);
    // This box is two rows tall (54 px), so row 8 stays free and Text1[6] goes to row 9.
    Text1[5]->resize(BoxW, 2 * RowH - 6);
    at(Text1[6], LeftX, 9);
    at(Text1[7], LeftX, 10);
    at(Text1[13], LeftX, 11);
    // Dealer frame and version.
    for (int i = 8; i <= 11; ++i)
        at(Text1[size_t(i)], RightX, i - 7);
    // Text1[8] to [11] took dealer rows 1 to 4 inside Frame1; the version box Text1[14] sits below
    // the frame at row 8.
    at(Text1[12], RightX, 7);
    at(Text1[14], RightX, 8);
    // ShowByData fills none of these three hidden boxes.
    Text1[7]->hide();
    Text1[12]->hide();
    Text1[13]->hide();
    // Text1(5) reads as part of the window.
    QPalette pal = Text1[5]->palette();
    // The Base colour becomes the window colour, so the box has no field background.
    pal.setColor(QPalette::Base, palette().color(QPalette::Window));
    Text1[5]->setPalette(pal);

    const auto rowOf = [](const QWidget* w) { return w->y(); };
    // Each label takes the row (y) of the box it is paired with; its x is left unchanged here and
    // set by SetCaptions.
    const std::pair<QWidget*, QWidget*> rows[] = {
        {Label2, Text1[0]},      {Label1[0], Text1[6]},  {Label1[1], Combo1[0]}, {Label1[2], Text2},
        {Label1[3], Text1[1]},   {Label1[4], Text1[2]},  {Label1[5], Text1[3]},  {Label1[6], Text1[4]},
        {Label1[7], Text1[5]},   {Label1[8], Text1[7]},  {Label1[9], Text1[13]}, {Label1[10], Text1[8]},
        {Label1[11], Text1[9]},  {Label1[12], Text1[10]}, {Label1[13], Text1[11]}, {Label1[14], Text1[14]},
    };
    for (auto [lbl, box] : rows)
        lbl->move(lbl->x(), rowOf(box));
    Label1[14]->move(Label1[14]->x(), Text1[14]->y());

    CommandHelp->hide();
    Combo1[1]->hide();
    Label1[8]->hide();
    Label1[9]->hide();
    Label1[14]->hide();

    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Combo1[0], qOverload<int>(&QComboBox::activated), this, &FrmEMG::Combo1_Click);

    // Combo1[1] gets its 12 entries before ShowByData selects one of them.
    fillBands(Combo1[1], 12);
    SetCaptions();
    ShowByData();
}

void FrmEMG::SetCaptions()
{
    // Language indexes 1 and 3 take the English captions; every other index takes the Chinese
    // ones.
    const bool english = gLangIndex == 1 || gLangIndex == 3;
    const auto t = [english](const char* en, const char* zh) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(zh);
    };
    setWindowTitle(t("Embedded Message", "嵌入信息"));
    Label2->setText(t("Area Code", "销售区号"));
    static const char* const captions[15][2] = {
        {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},        {"Frequency", "频段"},
        {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
        {"Maintained", "维修原因"},       {"Description", ""},            {"RF FW", "主板固件"},
        {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"},  {"Stock Date", "入库时间"},
        {"Sell Date", "销售时间"},        {"Seller", "经手人"},           {"Version", "版本信息"},
    };
    for (int i = 0; i < 15; ++i)
        Label1[size_t(i)]->setText(t(captions[i][0], captions[i][1]));
    Frame1->setTitle(t("Dealer Information", "经销商信息"));

    // Each caption ends 50 units left of its text column.
    Label2->adjustSize();
    ModPubFun::SetLabelLeftOfText(Label2, Text1[0], 50);
    for (int i = 0; i < 15; ++i) {
        QLabel* lbl = Label1[size_t(i)];
        lbl->adjustSize();
        // Captions 0 to 9 end left of the left column, 10 to 13 left of Text1[8] and 14 left of
        // Text1[12]; both of the latter stand at RightX.
        const QLineEdit* column = i <= 9 ? Text1[0] : i <= 13 ? Text1[8] : Text1[12];
        ModPubFun::SetLabelLeftOfText(lbl, column, 50);
    }
    CommandClose->setText(ModFunLang::GetLangText(90002));
    CommandHelp->setText(ModFunLang::GetLangText(90003));
}

void FrmEMG::ShowByData()
{
    const auto& e = gEmgInfo;
    // Item 0 is made to exist before its text is set to "T410", so an empty list gains one entry.
    if (Combo1[0]->count() == 0)
        Combo1[0]->addItem(QString());
    Combo1[0]->setItemText(0, QStringLiteral("T410"));
    ModPubFun::SetComboByText(*Combo1[0], ModModel::GetModelName(e.RadioTypeStr, e.RadioFre), QString());
    // The band variant is RadioFre modulo 32: a RadioFre of 35 gives index 3.
    ModPubFun::SetComboByIndex(*Combo1[1], e.RadioFre % 32);
    Text2->setText(ModModel::GetBandShowText(e.RadioFre));
    using ModShowFreFun::RTrimNul;
    Text1[0]->setText(RTrimNul(e.AreaCode));
    Text1[1]->setText(RTrimNul(e.SerialNum));
    Text1[2]->setText(RTrimNul(e.ManufactureDate));
    Text1[3]->setText(RTrimNul(e.MaintainDate));
    Text1[4]->setText(RTrimNul(e.MaintainRemark));
    Text1[6]->setText(RTrimNul(e.ManufactureGroup));
    Text1[8]->setText(RTrimNul(e.DealerCode));
    Text1[9]->setText(RTrimNul(e.StockDate));
    Text1[10]->setText(RTrimNul(e.SellDate));
    Text1[11]->setText(RTrimNul(e.SellMan));
    Text1[14]->setText(gRadioFwVer);
}

void FrmEMG::Combo1_Click(int index)
{
    // These are the band-variant counts for radio-type indexes 0 to 3; any other index leaves the
    // list empty, since clear() ran first.
    static const int counts[] = {12, 5, 1, 5};
    Combo1[1]->clear();
    if (index >= 0 && index < 4)
        fillBands(Combo1[1], counts[index]);
}

void FrmEMG::ShowModal()
{
    FrmEMG dlg;
    platform::prompt().exec(dlg);
}

void FrmEMG::Install()
{
    // The hooks are installed first, then the shower; both go to ModEMG.
    ModEMG::InstallEmbeddedInfoHooks();
    ModEMG::SetEmgShower(&FrmEMG::ShowModal);
}
