/*
 * Builds the contact picker's entries from gContactList and lays them out on a grid Cols cells
 * wide, where entry e sits at row e / Cols and column e % Cols. Form_Load resets the state,
 * collects the entries and marks the caller's contact. SelChange then moves the mark as the
 * current cell moves. Pick hands the chosen name and code back through the gContactSel* globals.
 */
#include "editors/channel/Frm_Contact_Sel_Logic.h"

#include "codeplug/ContactPicker.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"

#include <algorithm>
#include <numeric>
#include <vector>

void Frm_Contact_Sel_Logic::Form_Load()
{
    gContactSelDone = 0;
    marked_ = -1;
    currentRow_ = 0;
    currentCol_ = 0;
    // The search must follow CollectContacts, since names_ and codes_ are rebuilt there. With Cols
    // 6, a match at entry 13 opens on row 2, column 1.
    const int n = CollectContacts();
    // The last entry matching the caller's contact becomes the current, marked cell.
    for (int e = n - 1; e >= 0; --e) {
        if (codes_.at(e) == gContactSelCallId && names_.at(e) == gContactSelName) {
            marked_ = e;
            currentRow_ = e / Cols;
            currentCol_ = e % Cols;
            break;
        }
    }
}

int Frm_Contact_Sel_Logic::CollectContacts()
{
    names_.clear();
    codes_.clear();
    int first = 0;
    if (gContactSelAllowNone) {
        names_ << ModFunLang::GetLangText(30350);
        codes_ << -1;
        first = 1;
    }
    std::vector<int> order;
    QStringList found;
    QList<int32_t> foundCodes;
    for (const ContactRec& c : gContactList) {
        if (c.Valid <= 0)
            continue;
        QString n = ModShowFreFun::RTrimNul(c.Name);
        if (n.isEmpty())
            continue;
        // The sort moves indexes into found, so each name stays paired with its code in
        // foundCodes.
        order.push_back(static_cast<int>(found.size()));
        found << n;
        foundCodes << c.Code;
    }
    // Ascending by code unit, letter case significant (A, a, b).
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(found.at(a), found.at(b), Qt::CaseSensitive) < 0;
    });
    names_.reserve(first + static_cast<qsizetype>(order.size()));
    codes_.reserve(first + static_cast<qsizetype>(order.size()));
    for (int i : order) {
        names_ << found.at(i);
        codes_ << foundCodes.at(i);
    }
    return ContactCount();
}

int Frm_Contact_Sel_Logic::rowCount() const
{
    const int n = ContactCount();
    // Rounds up: 13 entries with Cols 6 give (13 + 5) / 6 = 3 rows.
    return n > 0 ? (n + Cols - 1) / Cols : DesignRows;
}

int Frm_Contact_Sel_Logic::entryAt(int row, int col) const
{
    if (row < 0 || col < 0 || col >= Cols)
        return -1;
    // The product is taken in long long so a huge row cannot wrap around before it is compared
    // with the count.
    const long long e = static_cast<long long>(row) * Cols + col;
    return e < ContactCount() ? static_cast<int>(e) : -1;
}

QString Frm_Contact_Sel_Logic::cellText(int row, int col) const
{
    const int e = entryAt(row, col);
    if (e < 0)
        return {};
    if (e == marked_)
        return names_.at(e) + QLatin1Char('(') + QString::number(codes_.at(e)) + QLatin1Char(')');
    return names_.at(e);
}

QList<int> Frm_Contact_Sel_Logic::SelChange(int row, int col)
{
    QList<int> changed;
    currentRow_ = row;
    currentCol_ = col;
    if (marked_ >= 0)
        changed << marked_;
    // An empty cell marks nothing; the old mark is gone all the same.
    marked_ = entryAt(row, col);
    if (marked_ >= 0 && !changed.contains(marked_))
        changed << marked_;
    return changed;
}

bool Frm_Contact_Sel_Logic::Pick(int row, int col)
{
    const int e = entryAt(row, col);
    if (e < 0 || ModShowFreFun::RTrimNul(names_.at(e)).isEmpty())
        return false;
    gContactSelName = names_.at(e);
    gContactSelCallId = codes_.at(e);
    // Form_Load set this to 0, so a non-zero value tells the caller that a pick happened.
    gContactSelDone = -1;
    return true;
}
