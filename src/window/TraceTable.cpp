// SPDX-License-Identifier: MIT
#include "TraceTable.h"

#include "TraceDelegate.h"
#include "TraceModel.h"
#include "toolkit/TColor.h"
#include "toolkit/Zoom.h"
#include "window/IntegerValidator.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

TraceTable::TraceTable(QWidget *parent, const QFont &screenFace)
    : QTableView(parent), delegate_(new TraceDelegate(this, screenFace))
{
    // paintEvent fills every pixel it is asked for: the viewport's background need not be filled first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setItemDelegate(delegate_);
    connect(delegate_, &TraceDelegate::nextRequested, this, &TraceTable::nextRequested);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (!layingOut_ && heldTop_ && top != *heldTop_)
            releaseRow();
    });
}

void TraceTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    swallowRelease_ = true;
}

// A click on an earlier row goes back to its step, and the rows after it go: the view would turn to keep the
// new last rows in view, and the second click of a double-click, or the next click, would land on another
// step. The clicked row stays where the pointer is.
void TraceTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(swallowRelease_, false)) {
        event->accept();
        return;
    }
    const int y = event->position().toPoint().y();
    const int row = rowAt(y);
    QTableView::mouseReleaseEvent(event);
    // The rows gone change the view's range only when it lays out: now, before it is asked where rows are.
    executeDelayedItemsLayout();
    if (row >= 0 && row < model()->rowCount() && rowAt(y) != row)
        holdRowAt(row, y);
}

void TraceTable::holdRowAt(int row, int y)
{
    heldTop_ = qMax(0, row - y / qMax(1, rowHeight(row)));
    updateGeometries();
}

void TraceTable::releaseRow()
{
    if (heldTop_) {
        heldTop_.reset();
        updateGeometries();
    }
}

// A new current step lets the view follow the run again. Qt tells assistive technology of every change of the
// selection, which marks the current step's row, and of the current cell, as a move of the focus, whether or
// not the table shows or has the focus: each step would speak a cell the learner cannot see, or speak twice
// with the step's own notification. Only what the learner does in the table, shown, is told.
void TraceTable::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    releaseRow();
    if (isVisible())
        QTableView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

int TraceTable::openRow() const
{
    const int last = model() ? model()->rowCount() - 1 : -1;
    return last >= 0 && model()->index(last, 0).data(TraceModel::OpenRole).toBool() ? last : -1;
}

bool TraceTable::clipped(int row, int column) const
{
    return delegate_->clipped(model()->index(row, column), columnWidth(column));
}

QFont TraceTable::face(int column, bool italic) const
{
    return delegate_->face(column, italic);
}

int TraceTable::typingColumn(int row) const
{
    return delegate_->typingColumn(row);
}

void TraceTable::reset()
{
    delegate_->forgetTypingCell();
    QTableView::reset();
}

void TraceTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.isValid() && current.row() == openRow() &&
        current.column() >= TraceModel::FirstVariableColumn &&
        delegate_->setTypingCell(current.row(), current.column()))
        viewport()->update();
    if (learnerMoves_ && isVisible() && hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void TraceTable::mousePressEvent(QMouseEvent *event)
{
    const QScopedValueRollback moving(learnerMoves_, true);
    QTableView::mousePressEvent(event);
}

void TraceTable::updateGeometries()
{
    layingOut_ = true;
    QTableView::updateGeometries();
    if (heldTop_) {
        // One step beyond the top held: at the bar's end the header would turn to show the last rows.
        QScrollBar *bar = verticalScrollBar();
        bar->setRange(0, qMax(bar->maximum(), *heldTop_ + 1));
        bar->setValue(*heldTop_);
        // The bar may have stood there already, with the header turned to the end of the shorter range.
        verticalHeader()->setOffsetToSectionPosition(*heldTop_);
        viewport()->update();
    }
    layingOut_ = false;
}

// The cells drawn straight from the model, without the per-cell work of the item view: a step that scrolls
// the view draws every row it shows.
void TraceTable::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const QRect area = event->rect();
    const int rows = model()->rowCount();
    // The rows the area meets; none where it lies wholly below the last.
    const int first = rowAt(area.top()) < 0 ? rows : rowAt(area.top());
    int last = rowAt(area.bottom());
    if (last < 0)
        last = rows - 1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor grid =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    // Each row filled white at once, then only its coloured or written cells; the grid last, a line per row
    // and per column.
    int top = first < rows ? rowViewportPosition(first)
              : rows > 0   ? rowViewportPosition(rows - 1) + rowHeight(rows - 1)
                           : 0;
    int bottom = top;
    const int right = columnViewportPosition(TraceModel::Columns - 1) + columnWidth(TraceModel::Columns - 1);
    for (int row = first; row <= last && row < rows; ++row) {
        const int y = rowViewportPosition(row), height = rowHeight(row);
        p.fillRect(QRect(0, y, right, height), toQColor(clWhite));
        for (int column = 0; column < TraceModel::Columns; ++column) {
            const int left = columnViewportPosition(column), width = columnWidth(column);
            if (left > area.right() || left + width <= area.left())
                continue;
            delegate_->paintCell(p, QRect(left, y, width - 1, height - 1), model()->index(row, column),
                                 clWhite);
        }
        p.fillRect(QRect(0, y + height - 1, right, 1), grid);
        bottom = y + height;
    }
    for (int column = 0; column < TraceModel::Columns; ++column)
        p.fillRect(QRect(columnViewportPosition(column) + columnWidth(column) - 1, top, 1, bottom - top),
                   grid);
    if (bottom <= area.bottom())
        p.fillRect(QRect(area.left(), qMax(bottom, area.top()), area.width(),
                         area.bottom() - qMax(bottom, area.top()) + 1),
                   palette().base());
    if (right <= area.right())
        p.fillRect(QRect(right, area.top(), area.right() - right + 1, area.height()), palette().base());
}

QModelIndex TraceTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return QTableView::moveCursor(cursorAction, modifiers);
    // Tab and Shift+Tab go along the open row's cells, and out of the table at its ends.
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.row() != openRow())
        return {};
    const int column = at.column() + (cursorAction == MoveNext ? 1 : -1);
    if (column < TraceModel::FirstVariableColumn || column >= TraceModel::Columns)
        return {};
    return model()->index(at.row(), column);
}

// Esc is the table's own: a stray one, after Esc undid an edit, must not stop the run and end the exercise.
bool TraceTable::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TraceTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit nextRequested();
        return;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab belong to the tabs, which the event reaches once the table lets it go.
    if (TraceDelegate::isTabSwitch(event)) {
        event->ignore();
        return;
    }
    // Space types nothing into a cell: a stray one is no answer. Esc leaves things as they are.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // What types goes into the cell the open row frames, wherever ↑ and ↓ have taken the current cell.
    if (const int open = openRow(); open >= 0 && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        const QModelIndex typing = model()->index(open, typingColumn(open));
        if (currentIndex() != typing)
            selectionModel()->setCurrentIndex(typing, QItemSelectionModel::NoUpdate);
    }
    {
        const QScopedValueRollback moving(learnerMoves_, true);
        QTableView::keyPressEvent(event);
    }
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}
