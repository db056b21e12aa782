/*
 * Builds the sound-pattern dialog, one tab per pattern, and forwards every list pick to
 * Frm_AlertVoice_Logic by pattern or flat segment index. Lists of one kind share one model; a list
 * whose stored value has no entry gets its own copy with that value added. The logic calls back
 * through redraw to repaint a pattern's graph and through playStateChanged to refresh the Play
 * buttons; the destructor clears both. Each PatternGraph paints straight from the logic's pattern
 * record, so an edit shows as soon as redraw runs. done() gives the logic Form_Unload on every way
 * of closing.
 */
#include "settings/ui/Frm_AlertVoice.h"

#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ui/PickList.h"
#include "core/ui/TextBoxFilter.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr double kTwipsPerPixel = ModPubFun::TwipsPerPixel;

// The lists of one kind share one model: seventy lists of up to 256 entries fill at once.
QStringListModel* SharedModel(QObject* owner, const QStringList& entries)
{
    // The dialog owns each shared model, so it outlives every list that shows it.
    return new QStringListModel(entries, owner);
}

PickList* NewList(QWidget* parent, QStringListModel* model)
{
    auto* c = new PickList(parent);
    c->setModel(model);
    // The lists show no entry until Form_Load's showIndex picks one.
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(20);
    return c;
}

// A list showing a stored value no entry stands for gets a model of its own with that extra entry.
void ShowKept(PickList* c, const QString& kept)
{
    // An empty kept value means the stored value has an entry in the shared model, and the list
    // keeps it.
    if (kept.isEmpty())
        return;
    const auto* shared = qobject_cast<QStringListModel*>(c->model());
    // The added entry takes the index just past the shared ones: with 256 shared entries it is
    // index 256. The new model belongs to this list alone, so the shared one and the other lists
    // are untouched.
    c->setModel(new QStringListModel(shared->stringList() << kept, c));
}

QLabel* RightLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// pattern_ refers to the logic's own record, so each repaint draws the current edits without any
// copy being refreshed.
PatternGraph::PatternGraph(const AlarmPatternRec& pattern, QWidget* parent) : QWidget(parent), pattern_(pattern)
{
    setMinimumHeight(90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every paint fills the whole rectangle white first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PatternGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The boxes are laid out in twips, like the rest of the pattern's geometry.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (const Mod_Beep::Box& b :
         Mod_Beep::PatternBoxes(pattern_, width() * kTwipsPerPixel, height() * kTwipsPerPixel))
        p.fillRect(QRect(b.left, b.top, b.width, b.height), b.blue ? QColor(0, 0, 255) : QColor(255, 0, 0));
}

Frm_AlertVoice::Frm_AlertVoice(QWidget* parent) : QDialog(parent)
{
    BuildControls();
    Form_Load();
}

Frm_AlertVoice::~Frm_AlertVoice()
{
    // The logic may still be asked to stop a preview later in teardown, so its callbacks into this
    // window are cleared first.
    logic_.redraw = nullptr;
    logic_.playStateChanged = nullptr;
}

void Frm_AlertVoice::BuildControls()
{
    // Pause lists and segment duration lists both use the tenths model.
    auto* repeat = SharedModel(this, L::RepeatEntries());
    auto* tenths = SharedModel(this, L::PauseEntries());
    auto* freq = SharedModel(this, L::FreqEntries());
    for (int i = 0; i < L::kPatterns; ++i) {
        Combo1[size_t(i)] = NewList(this, repeat);
        Combo2[size_t(i)] = NewList(this, tenths);
        for (int k = 0; k < L::kSegments; ++k) {
            // Segments are stored pattern by pattern: with fourteen segments, segment 3 of pattern
            // 2 is list 31.
            const size_t j = size_t(i * L::kSegments + k);
            Combo3[j] = NewList(this, freq);
            Combo4[j] = NewList(this, tenths);
        }
    }
    SSTab1 = new QTabWidget(this);
    for (int i = 0; i < L::kPatterns; ++i)
        SSTab1->addTab(BuildTab(i), QString());

    CommandOK = new QPushButton(this);
    CommandCANCEL = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTab1);
    main->addLayout(buttons);

    for (int i = 0; i < L::kPatterns; ++i) {
        // Each handler reads the list's index when it runs, so it passes the entry just picked.
        Combo1[size_t(i)]->setHandler([this, i] { logic_.ChooseRepeat(i, Combo1[size_t(i)]->currentIndex()); });
        Combo2[size_t(i)]->setHandler([this, i] { logic_.ChoosePause(i, Combo2[size_t(i)]->currentIndex()); });
        for (int k = 0; k < L::kSegments; ++k) {
            const int j = i * L::kSegments + k;
            Combo3[size_t(j)]->setHandler([this, j] { logic_.ChooseFreq(j, Combo3[size_t(j)]->currentIndex()); });
            Combo4[size_t(j)]->setHandler([this, j] { logic_.ChooseTime(j, Combo4[size_t(j)]->currentIndex()); });
        }
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[size_t(i)], &QPushButton::clicked, this, [this, i] { StopPlay(i); });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        // The logic gets both the tab being left and the tab entered; shownTab_ is updated only
        // afterwards, so it still names the old tab during that call.
        logic_.SSTab1_Click(shownTab_, tab);
        shownTab_ = tab;
    });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        logic_.CommandOK_Click();
        accept();
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm_AlertVoice::reject);
    TextBoxFilter::NoDefaultButtons(this);
    // A redraw of a graph not built yet does nothing.
    logic_.redraw = [this](int i) {
        if (Picture1[size_t(i)])
            Picture1[size_t(i)]->update();
    };
    logic_.playStateChanged = [this] { ShowPlayButtons(); };
}

QWidget* Frm_AlertVoice::BuildTab(int i)
{
    auto* page = new QWidget;
    auto* frame = new QFrame(page);  // Frame1(i)
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(frame);
    auto* v = new QVBoxLayout(frame);

    auto* top = new QGridLayout;
    auto* label1 = RightLabel(frame);
    label1->setObjectName(QStringLiteral("Label1_%1").arg(i));
    auto* label2 = RightLabel(frame);
    label2->setObjectName(QStringLiteral("Label2_%1").arg(i));
    Combo1[size_t(i)]->setParent(frame);
    Combo2[size_t(i)]->setParent(frame);
    top->addWidget(label1, 0, 0);
    top->addWidget(Combo1[size_t(i)], 0, 1);
    top->addWidget(label2, 0, 2);
    top->addWidget(Combo2[size_t(i)], 0, 3);
    top->setColumnStretch(4, 1);
    v->addLayout(top);

    // Two columns of seven segments, headed by frequency and duration, a thin rule between them.
    auto* grid = new QGridLayout;
    for (int half = 0; half < 2; ++half) {
        const int col = half * 4;
        auto* freqHead = new QLabel(frame);
        freqHead->setObjectName(QStringLiteral("Label3_%1").arg(2 * i + half));
        auto* timeHead = new QLabel(frame);
        timeHead->setObjectName(QStringLiteral("Label4_%1").arg(2 * i + half));
        grid->addWidget(freqHead, 0, col + 1);
        grid->addWidget(timeHead, 0, col + 2);
        for (int r = 0; r < 7; ++r) {
            // Segments 0 to 6 fill the left column and 7 to 13 the right: half 1, row 2 is segment
            // 9 of the pattern.
            const size_t j = size_t(i * L::kSegments + half * 7 + r);
            Label5[j] = RightLabel(frame);
            Combo3[j]->setParent(frame);
            Combo4[j]->setParent(frame);
            grid->addWidget(Label5[j], r + 1, col);
            grid->addWidget(Combo3[j], r + 1, col + 1);
            grid->addWidget(Combo4[j], r + 1, col + 2);
        }
    }
    auto* rule = new QFrame(frame);  // Frame2(i): 15 twips, one pixel
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(1);
    // The rule fills grid column 3, over all eight rows, between the two segment columns.
    grid->addWidget(rule, 0, 3, 8, 1);
    grid->setColumnMinimumWidth(3, 12);
    v->addLayout(grid);

    Picture1[size_t(i)] = new PatternGraph(logic_.PatternEdit[size_t(i)], frame);
    v->addWidget(Picture1[size_t(i)]);

    Command1[size_t(i)] = new QPushButton(frame);
    Command2[size_t(i)] = new QPushButton(frame);
    auto* play = new QHBoxLayout;
    play->addStretch(1);
    play->addWidget(Command1[size_t(i)]);
    play->addWidget(Command2[size_t(i)]);
    v->addLayout(play);
    return page;
}

void Frm_AlertVoice::Form_Load()
{
    // The logic loads first; all captions, kept values and indexes below come from it.
    logic_.Form_Load();
    setWindowTitle(logic_.caption);
    for (int i = 0; i < L::kPatterns; ++i) {
        SSTab1->setTabText(i, logic_.tabCaptions[size_t(i)]);
        findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i))->setText(logic_.repeatLabel);
        findChild<QLabel*>(QStringLiteral("Label2_%1").arg(i))->setText(logic_.pauseLabel);
        for (int half = 0; half < 2; ++half) {
            findChild<QLabel*>(QStringLiteral("Label3_%1").arg(2 * i + half))->setText(logic_.freqHeading);
            findChild<QLabel*>(QStringLiteral("Label4_%1").arg(2 * i + half))->setText(logic_.timeHeading);
        }
        Command1[size_t(i)]->setText(logic_.playText);
        Command2[size_t(i)]->setText(logic_.stopText);
        // Each kept entry is added before showIndex, so an index past the shared entries already
        // exists when it is shown.
        ShowKept(Combo1[size_t(i)], logic_.Kept1[size_t(i)]);
        ShowKept(Combo2[size_t(i)], logic_.Kept2[size_t(i)]);
        Combo1[size_t(i)]->showIndex(logic_.Combo1[size_t(i)]);
        Combo2[size_t(i)]->showIndex(logic_.Combo2[size_t(i)]);
        for (int k = 0; k < L::kSegments; ++k) {
            const size_t j = size_t(i * L::kSegments + k);
            Label5[j]->setText(logic_.segmentLabels[size_t(k)]);
            ShowKept(Combo3[j], logic_.Kept3[j]);
            ShowKept(Combo4[j], logic_.Kept4[j]);
            Combo3[j]->showIndex(logic_.Combo3[j]);
            Combo4[j]->showIndex(logic_.Combo4[j]);
        }
    }
    CommandOK->setText(ModFunLang::GetLangText(90000));
    CommandCANCEL->setText(ModFunLang::GetLangText(90001));
    ShowPlayButtons();
}

void Frm_AlertVoice::ShowPlayButtons()
{
    for (int i = 0; i < L::kPatterns; ++i)
        Command1[size_t(i)]->setEnabled(logic_.playEnabled[size_t(i)]);
}

void Frm_AlertVoice::Command1_Click(int i)
{
    // The preview runs here while window events go on; the dialog stays alive until its exec()
    // returns, but nothing is touched after the preview once it is gone.
    QPointer<Frm_AlertVoice> self(this);
    logic_.Command1_Click(i, Mod_Beep::PcSpeaker());
    if (self)
        ShowPlayButtons();
}

void Frm_AlertVoice::StopPlay(int i)
{
    logic_.StopPlay(i);
}

void Frm_AlertVoice::done(int result)
{
    // Form_Unload runs before the dialog closes, for OK, Cancel and the close box alike; OK has
    // already stored through CommandOK_Click.
    logic_.Form_Unload();
    QDialog::done(result);
}
