// SPDX-License-Identifier: MIT
// The trace table's view: the cells drawn straight from the model, and the open row's editing.
#pragma once

#include "toolkit/TColor.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QTableView>

// The table: a click on a row reports its step; Tab and Shift+Tab stay in the open row; Return asks for the
// next step.
class TraceTable : public QTableView
{
    Q_OBJECT

public:
    TraceTable(QWidget *parent, const QFont &screenFace);

    // Draws one cell, its grid lines aside, in r, which is already filled with `filled`.
    void paintCell(QPainter &p, const QRect &r, int row, int column, TColor filled);
    // Whether a cell's text is too wide for it and drawn cut at its edges.
    bool clipped(int row, int column);
    // The face of a column's text at the table's size.
    QFont face(int column, bool italic) const;

signals:
    void nextRequested();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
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
