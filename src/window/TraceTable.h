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

signals:
    void nextRequested();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont screenFace_;
    // Each text of the cells laid out once, at the table's font size.
    QHash<QString, QStaticText> texts_;
    int textSize_ = 0;
};
