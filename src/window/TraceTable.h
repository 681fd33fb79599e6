// SPDX-License-Identifier: MIT
// The trace table's view: its rows drawn by its delegate straight from the model, the scroll kept under a
// clicked row, and the keys of the open row.
#pragma once

#include <QFont>
#include <QTableView>

class QKeyEvent;
class TraceDelegate;

#include <optional>

// The table: a click on a row reports its step, once, and leaves that row under the pointer; Tab and
// Shift+Tab stay in the open row; Return asks for the next step.
class TraceTable : public QTableView
{
    Q_OBJECT

public:
    TraceTable(QWidget *parent, const QFont &screenFace);

    // The column in `row` where typing goes: where the learner last was in that open row, or its first
    // variable's. The open row frames that cell; ↑ and ↓ browse the rows without moving it.
    int typingColumn(int row) const;
    // A new run resets the model: its open rows take typing from their first variable again.
    void reset() override;

    // The row that takes typing, or -1 while none does.
    int openRow() const;
    // Whether a cell's text is too wide for it and drawn cut at its edges.
    bool clipped(int row, int column) const;
    // The face of a column's text at the table's size.
    QFont face(int column, bool italic) const;

signals:
    void nextRequested();

protected:
    bool event(QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Scrolls so that `row` lies under `y` in the viewport again, with blank space below the last row where
    // the rows that would fill it are gone.
    void holdRowAt(int row, int y);
    void releaseRow();

    // The top row kept in view after a click's jump, until the view scrolls or another step is current.
    std::optional<int> heldTop_;
    bool layingOut_ = false;
    // While the learner's key or click moves the current cell, which assistive technology is told of.
    bool learnerMoves_ = false;
    // The release that ends a double-click, whose first click has done all a click does.
    bool swallowRelease_ = false;

    TraceDelegate *delegate_;
};
