// SPDX-License-Identifier: MIT
// The trace table's delegate: it paints a cell from what the model gives by role, and edits the open row's
// cells.
#pragma once

#include "toolkit/TColor.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class QKeyEvent;

// A cell's text (DisplayRole), its colours (BackgroundRole, ForegroundRole) and slant (FontRole) come from
// the model, the face and the size from the table; the current step's row (CurrentRole) is framed, and so is
// the cell of the open row (OpenRole) where typing goes, which the table keeps.
class TraceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Draws for `view`, in its font's size and zoom, and the screen's column in `screenFace`.
    TraceDelegate(QWidget *view, const QFont &screenFace);

    // The column in `row` where typing goes: where the learner last was in that open row, or its first
    // variable's. The open row frames that cell; ↑ and ↓ browse the rows without moving it. Whether it moved.
    int typingColumn(int row) const;
    bool setTypingCell(int row, int column);
    // Forgets where the learner was: a new run's rows open at their first variable.
    void forgetTypingCell() { typingRow_ = -1; }
    // The width of that frame.
    static int typingFrame(const QWidget *view);
    // Ctrl+Tab and Ctrl+Shift+Tab, which switch the window's tabs from the table and its boxes too.
    static bool isTabSwitch(const QKeyEvent *key);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Draws one cell, its grid lines aside, in r, which is already filled with `filled`.
    void paintCell(QPainter &p, const QRect &r, const QModelIndex &index, TColor filled) const;
    // Whether a cell's text is too wide for a cell `width` wide, and drawn cut at its edges.
    bool clipped(const QModelIndex &index, int width) const;
    // The face of a column's text at the table's size.
    QFont face(int column, bool italic) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    // Return in a cell's box: the learner takes the step.
    void nextRequested();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QFont monoAt(const QFont &size) const;

    // A run of a cell's text laid out, and how far it advances.
    struct Piece
    {
        QStaticText text;
        qreal width = 0;
    };
    // Draws a cell's text with its top left at `at` and returns its width; without a painter only measures.
    qreal drawText(QPainter *p, QPointF at, const QString &text, const QFont &face) const;

    QWidget *table_;
    QFont mono_;
    // The open row's cell where typing goes.
    int typingRow_ = -1;
    int typingColumn_ = 0;
    // Each run of the cells' texts laid out once, at the table's font size.
    mutable QHash<QString, Piece> texts_;
    mutable int textSize_ = 0;
};
