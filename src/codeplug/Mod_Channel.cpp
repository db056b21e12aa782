/*
 * Builds the texts the list grids and record editors show: column titles looked up in the language
 * file, and row labels that depend on the list kind. Channel rows past 256 are labelled as VFOs by
 * letter, and contact-page rows (and, in editor titles, most kinds) are numbered as page × 20000 +
 * row.
 */
#include "codeplug/Mod_Channel.h"

#include "codeplug/Tables.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"

namespace Mod_Channel {

namespace {

constexpr int32_t kChannelRows = 256;  // channel rows above this are the VFOs

QString VfoLabel(int32_t row)
{
    // Row 257 gives 'A' + 0, so "VFO A"; row 258 gives "VFO B".
    return QStringLiteral("VFO ") + QChar(u'A' + (row - kChannelRows - 1));
}

QString PagedLabel(int16_t page, int32_t row)
{
    // Widened before multiplying; page 2, row 5 gives "40005".
    return QString::number(static_cast<int64_t>(page) * 20000 + row);
}

} // namespace

void SetGridHeaderTexts(int16_t kind, GridText& grid)
{
    // The contact-page grid borrows the contact list's titles instead of having its own block of
    // ids.
    const int16_t titleKind = kind == ListKind::ContactPage ? ListKind::Contact : kind;
    const long long base = 10000 + 100LL * titleKind;
    // Each kind has a block of 100 ids, so kind 3, column 2 reads id 10302.
    for (int c = 0; c <= grid.columnCount() - 2; ++c)
        grid.setColumnTitle(c, ModFunLang::GetLangText(base + c, QStringLiteral("OTHER")));
}

void SetGridRowLabels(int16_t kind, GridText& grid, int16_t /*page*/)
{
    const int rows = grid.rowCount();
    // Row 0 is left alone; labels start at the first data row.
    for (int r = 1; r < rows; ++r)
        grid.setRowLabel(r, GetGridRowLabel(kind, r));
}

QString GetGridRowLabel(int16_t kind, int32_t row)
{
    switch (kind) {
    case ListKind::Channel:
        return row > kChannelRows ? VfoLabel(row) : QString::number(row);
    case ListKind::Reserved13:
        return QString();
    case ListKind::ContactPage:
        // The page comes from the global gCurSubList, not from a parameter, so it must be set
        // before the grid is labelled.
        return PagedLabel(gCurSubList, row);
    default:
        return QString::number(row);
    }
}

QString GetRowLabel(int16_t kind, int32_t row, int16_t page)
{
    switch (kind) {
    case ListKind::Channel:
        if (row > kChannelRows)
            return VfoLabel(row);
        // Widened before negation; row -5 gives "-005" and row 7 gives "007".
        return row < 0 ? QLatin1Char('-') + QString::number(-static_cast<int64_t>(row)).rightJustified(3, u'0')
                       : QString::number(row).rightJustified(3, u'0');
    case ListKind::Reserved13:
        return QString();
    default:
        return PagedLabel(page, row);
    }
}

} // namespace Mod_Channel
