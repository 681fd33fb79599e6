// SPDX-License-Identifier: MIT
// The trace table's view: the cells drawn straight from the model, and the open row's editing.
#pragma once

#include "toolkit/TColor.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QTableView>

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
    // The width of that frame.
    static int typingFrame(const QWidget *table);

    // Draws one cell, its grid lines aside, in r, which is already filled with `filled`.
    void paintCell(QPainter &p, const QRect &r, int row, int column, TColor filled);
    // Whether a cell's text is too wide for it and drawn cut at its edges.
    bool clipped(int row, int column);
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
    // The open row's cell where typing goes.
    int typingRow_ = -1;
    int typingColumn_ = 0;
    // While the learner's key or click moves the current cell, which assistive technology is told of.
    bool learnerMoves_ = false;
    // The release that ends a double-click, whose first click has done all a click does.
    bool swallowRelease_ = false;

    // A run of a cell's text laid out, and how far it advances.
    struct Piece
    {
        QStaticText text;
        qreal width = 0;
    };
    // Draws a cell's text with its top left at `at` and returns its width; without a painter only measures.
    qreal drawText(QPainter *p, QPointF at, const QString &text, const QFont &face);

    QFont screenFace_;
    // Each run of the cells' texts laid out once, at the table's font size.
    QHash<QString, Piece> texts_;
    int textSize_ = 0;
};
