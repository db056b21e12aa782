#pragma once
// The controls of the two-list member picker the zone, scan list, roaming zone and receive group
// editors share: a caption over each list (Label3), the available list and the member list
// (ListView1, bound to the logic's two MemberLists), the ">>" and "<<" buttons between them and,
// for the channel pickers, the six order buttons with their two "Order By" labels. The editors
// keep their own geometry and connect the buttons to their own logic.
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ListView;
class MemberList;
class QLabel;
class QPushButton;
class QWidget;

// A push button that never becomes the default button (Enter never presses one).
QPushButton* MakeDialogButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r);

struct MemberPickerGeometry
{
    int leftX;  // available list
    int rightX; // member list
    int top;    // of the lists; the captions stand 22 px above
    int listWidth;
    int listHeight;
    int buttonX; // ">>" and "<<"
    int inY;
    int outY;
};

struct MemberPickerColumns
{
    QStringList available;
    QStringList members;
    int firstColumnWidth;
    int firstHidden; // this column and all after it stay hidden
};

// The columns of a channel picker: number and name shown, sort key (and, for members, the
// up/down key) hidden.
MemberPickerColumns ChannelPickerColumns();

struct MemberPickerControls
{
    std::array<ListView*, 2>& lists;
    std::array<QLabel*, 2>& captions;
    QPushButton*& in;
    QPushButton*& out;
};

void AddMemberLists(QWidget* parent, const MemberPickerGeometry& g, const MemberPickerColumns& columns,
                    MemberList& available, MemberList& members, const MemberPickerControls& controls);

struct OrderButtonsGeometry
{
    int y;
    int label4X, label4Width;                      // "Order By" of the available list
    int label5X, label5Width;                      // "Order By" of the members
    int memberX, memberStep, memberWidth;          // buttons 0..3: ID, Name, Up, Down
    int availableX, availableStep, availableWidth; // buttons 4, 5: ID, Name
};

// Command_Order(0..5) with their labels; a click on button i calls onClick(i).
void AddOrderButtons(QWidget* parent, const OrderButtonsGeometry& g, QLabel*& label4, QLabel*& label5,
                     std::array<QPushButton*, 6>& buttons, const std::function<void(int)>& onClick);
