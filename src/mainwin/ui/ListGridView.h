#pragma once
// A list grid's view: read-only, answering the row keys (Ctrl+C/X/V, Delete, Enter, the zone
// order's Ctrl+Up/Down) itself before the table view's own handling (which would copy cell text
// to the system clipboard or move the current cell), and asking for the row pop-up menu by the
// right button on a data row, the Menu key or Shift+F10.
#include "mainwin/frmMain_Rows.h"

#include <QTableView>

class QLabel;

class ListGridView : public QTableView
{
    Q_OBJECT
public:
    explicit ListGridView(QWidget* parent = nullptr);

    // The 1-based current row (0 when none).
    int Row() const;
    // Makes 1-based row current (its whole row selected), column col when >= 1.
    void setRow(int row, int col = 0);
    // Attaches the model; the corner above the row labels shows its column-0 title.
    void setModel(QAbstractItemModel* model) override;
    // Width a column needs to show title whole in the header: its text in the header's font made
    // bold (as a highlighted section shows it) plus the header's margins.
    int TitleWidth(const QString& title) const;

signals:
    // A row key: the command for the current row.
    void rowKey(frmMain_Rows::RowCommand cmd);
    // Enter on the current row.
    void enterPressed();
    // The row pop-up menu for data row (1-based), already current, at globalPos: the mouse's for
    // the right button, the current cell's for the keys.
    void menuRequested(int row, QPoint globalPos);
    // Ctrl+Up (dir -1) or Ctrl+Down (+1); the current cell stays where it is.
    void moveKey(int dir);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void updateGeometries() override;

private:
    void refreshCorner();
    // The pop-up menu for the current row, at its current cell (the keyboard's way).
    void requestMenuAtCurrentRow();
    QLabel* corner_ = nullptr;
};
