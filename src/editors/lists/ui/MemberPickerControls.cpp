/*
 * Builds the widgets of the shared two-list member picker onto a parent dialog. AddMemberLists
 * makes a caption and a ListView for each side, sets up their columns and binds them to the two
 * MemberLists, then adds the ">>" and "<<" buttons. AddOrderButtons adds the two "Order By" labels
 * and six order buttons, and sends every click to one callback with the button's index. Each
 * widget is stored through the caller's references, so the editor's own arrays and pointers end up
 * holding them.
 */
#include "editors/lists/ui/MemberPickerControls.h"

#include "core/ui/ListView.h"

#include <QLabel>
#include <QPushButton>

QPushButton* MakeDialogButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, the button never becomes the dialog's default, so Enter in a box
    // cannot press it.
    b->setAutoDefault(false);
    b->setGeometry(r);
    return b;
}

MemberPickerColumns ChannelPickerColumns()
{
    const QStringList base{QStringLiteral("ChannelID"), QStringLiteral("ChannelName"),
                           QStringLiteral("ChannelSort")};
    // Members get one more hidden column than the available list; with width 70 and firstHidden 2,
    // only ID and name show on both sides.
    return {base, base + QStringList{QStringLiteral("ChannelUpDown")}, 70, 2};
}

void AddMemberLists(QWidget* parent, const MemberPickerGeometry& g, const MemberPickerColumns& columns,
                    MemberList& available, MemberList& members, const MemberPickerControls& controls)
{
    // Index 0 is the available side and index 1 the member side, for position, headers, bound list
    // and the slots in controls.
    const int x[2] = {g.leftX, g.rightX};
    for (int k = 0; k < 2; ++k) {
        auto* caption = new QLabel(parent);
        caption->setObjectName(QStringLiteral("Label3_%1").arg(k));
        caption->setGeometry(x[k], g.top - 22, g.listWidth, 20);
        controls.captions[size_t(k)] = caption;

        auto* lv = new ListView(parent);
        lv->setObjectName(QStringLiteral("ListView1_%1").arg(k));
        lv->setGeometry(x[k], g.top, g.listWidth, g.listHeight);
        const QStringList& headers = k == 0 ? columns.available : columns.members;
        lv->setColumns(headers);
        lv->setColumnWidth(0, columns.firstColumnWidth);
        // Hides every column from firstHidden to the end of this side's headers; for the member
        // side of ChannelPickerColumns that is columns 2 and 3.
        for (int c = columns.firstHidden; c < headers.size(); ++c)
            lv->setColumnHidden(c, true);
        lv->bind(k == 0 ? available : members);
        controls.lists[size_t(k)] = lv;
    }
    controls.in = MakeDialogButton(parent, QStringLiteral("CommandIn"), QStringLiteral(">>"),
                                   {g.buttonX, g.inY, 60, 28});
    controls.out = MakeDialogButton(parent, QStringLiteral("CommandOut"), QStringLiteral("<<"),
                                    {g.buttonX, g.outY, 60, 28});
}

void AddOrderButtons(QWidget* parent, const OrderButtonsGeometry& g, QLabel*& label4, QLabel*& label5,
                     std::array<QPushButton*, 6>& buttons, const std::function<void(int)>& onClick)
{
    label4 = new QLabel(QStringLiteral("Order By"), parent);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setGeometry(g.label4X, g.y, g.label4Width, 26);
    label5 = new QLabel(QStringLiteral("Order By"), parent);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setGeometry(g.label5X, g.y, g.label5Width, 26);
    // One Alt+letter each, also beside Previous and Next of the record editors: the two lists' ID and
    // Name buttons, and Down, take other letters of their captions.
    const char* captions[6] = {"&ID", "N&ame", "&Up", "D&own", "I&D", "Na&me"};
    for (int i = 0; i < 6; ++i) {
        // Buttons 0 to 3 step across from memberX and buttons 4 and 5 from availableX; for
        // example, i = 5 lands at availableX + availableStep.
        const QRect r = i < 4 ? QRect(g.memberX + g.memberStep * i, g.y, g.memberWidth, 26)
                              : QRect(g.availableX + g.availableStep * (i - 4), g.y, g.availableWidth, 26);
        buttons[size_t(i)] = MakeDialogButton(parent, QStringLiteral("Command_Order_%1").arg(i),
                                              QString::fromLatin1(captions[i]), r);
        // The lambda captures copies of onClick and i, so each button reports its own index after
        // the loop has ended.
        QObject::connect(buttons[size_t(i)], &QPushButton::clicked, parent, [onClick, i] { onClick(i); });
    }
}
