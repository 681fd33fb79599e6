// SPDX-License-Identifier: MIT
#include "TraceTable.h"

#include "TraceModel.h"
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

namespace {

bool isTabSwitch(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           (key->modifiers() & Qt::ControlModifier);
}

class TraceDelegate : public QStyledItemDelegate
{
public:
    TraceDelegate(TraceTable *table, const QFont &monoFace) : QStyledItemDelegate(table), table_(table)
    {
        mono_ = monoFace;
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        const bool screen = index.column() == TraceModel::ScreenColumn;
        edit->setFont(screen ? monoAt(option.font) : option.font);
        edit->setAlignment(screen ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (!screen)
            edit->setValidator(new IntegerValidator(edit));
        edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        edit->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
        // What is typed stands at once, so that a step taken by a key judges it.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { const_cast<TraceDelegate *>(this)->commitData(edit); });
        return edit;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        // The view sets the box again after each keystroke that the model takes, which would lose a lone
        // minus: the box is set once, as it opens.
        if (edit->property("textOnEntry").isValid())
            return;
        // Qt tells assistive technology of the box's focus only after the view has set its text and selected
        // it; a screen reader that sees the caret of a box move before the box has the focus says nothing of
        // it. So the box, already placed, takes the focus first.
        if (table_->hasFocus()) {
            edit->show();
            edit->setFocus(Qt::OtherFocusReason);
        }
        edit->setText(index.data(Qt::EditRole).toString());
        edit->setProperty("textOnEntry", edit->text());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QLineEdit *>(editor)->text());
    }

    // Inside the frame that marks the cell where typing goes.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        const int w = TraceTable::typingFrame(table_);
        editor->setGeometry(option.rect.adjusted(w, w, -w, -w));
    }

protected:
    // Esc undoes what was typed since the box opened; Return takes the next step; Shift+Return types a line
    // break into the screen's cell. The box keeps these keys whatever the window's shortcuts.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Ctrl+Tab and Ctrl+Shift+Tab switch the tabs from here too, with what was typed kept.
            if (isTabSwitch(key)) {
                if (event->type() == QEvent::KeyPress) {
                    commitData(edit);
                    closeEditor(edit, NoHint);
                    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
                    QCoreApplication::sendEvent(table_, &again);
                }
                return true;
            }
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter || key->key() == Qt::Key_Escape) {
                event->accept();
                if (event->type() == QEvent::ShortcutOverride)
                    return true;
                if (key->key() == Qt::Key_Escape) {
                    edit->setText(edit->property("textOnEntry").toString());
                    commitData(edit);
                    closeEditor(edit, NoHint);
                } else if (key->modifiers() & Qt::ShiftModifier) {
                    if (!edit->validator())
                        edit->insert(QString(QChar(0x21B5)));
                    commitData(edit);
                } else {
                    commitData(edit);
                    closeEditor(edit, NoHint);
                    emit table_->nextRequested();
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QFont monoAt(const QFont &size) const
    {
        QFont f = mono_;
        f.setPixelSize(size.pixelSize());
        return f;
    }

    TraceTable *table_;
    QFont mono_;
};

} // namespace

TraceTable::TraceTable(QWidget *parent, const QFont &screenFace) : QTableView(parent), screenFace_(screenFace)
{
    // paintEvent fills every pixel it is asked for: the viewport's background need not be filled first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setItemDelegate(new TraceDelegate(this, screenFace));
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

int TraceTable::typingColumn(int row) const
{
    return row == typingRow_ ? typingColumn_ : int(TraceModel::FirstVariableColumn);
}

int TraceTable::typingFrame(const QWidget *table)
{
    return qMax(1, Zoom::inset(table, 2));
}

void TraceTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.isValid() && current.row() == static_cast<const TraceModel *>(model())->openRow() &&
        current.column() >= TraceModel::FirstVariableColumn &&
        (current.row() != typingRow_ || current.column() != typingColumn_)) {
        typingRow_ = current.row();
        typingColumn_ = current.column();
        viewport()->update();
    }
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
    const auto *trace = static_cast<const TraceModel *>(model());
    QPainter p(viewport());
    const QRect area = event->rect();
    const int rows = trace->rowCount();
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
            paintCell(p, QRect(left, y, width - 1, height - 1), row, column, clWhite);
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

void TraceTable::paintCell(QPainter &p, const QRect &r, int row, int column, TColor filled)
{
    const TraceModel::Look look = static_cast<const TraceModel *>(model())->look(row, column);
    if (look.background != filled)
        p.fillRect(r, toQColor(look.background));
    // Most cells are empty: they only fill.
    if (!look.text.isEmpty()) {
        const QFont face = this->face(column, look.italic);
        const qreal width = drawText(nullptr, {}, look.text, face);
        const int pad = Zoom::inset(this, 3);
        // A value stands in the middle of its cell, the screen's text at its left; a text too wide for its
        // cell, as a long wrong answer may be, shows its start and is cut at the cell's edges.
        const bool whole = width <= r.width() - 2 * pad;
        const qreal x = column == TraceModel::ScreenColumn || !whole ? r.left() + pad
                                                                     : r.left() + (r.width() - width) / 2;
        const QPointF at(qRound(x), r.top() + qRound((r.height() - QFontMetricsF(face).height()) / 2));
        p.setFont(face);
        p.setPen(toQColor(look.foreground));
        if (whole) {
            drawText(&p, at, look.text, face);
        } else {
            p.save();
            p.setClipRect(r.adjusted(pad, 0, -pad, 0));
            drawText(&p, at, look.text, face);
            p.restore();
        }
    }
    // The open row frames the cell where typing goes.
    if (const int open = static_cast<const TraceModel *>(model())->openRow();
        row == open && column == typingColumn(open)) {
        const int w = typingFrame(this);
        const QColor edge = toQColor(clBlue);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), edge);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), edge);
    }
    // The current step's row is framed, as the bar marks the running line.
    if (look.current) {
        const int w = qMax(1, Zoom::inset(this, 2));
        const QColor edge = toQColor(clBlack);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), edge);
        if (column == 0)
            p.fillRect(QRect(r.left(), r.top(), w, r.height()), edge);
        if (column == TraceModel::Columns - 1)
            p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), edge);
    }
}

bool TraceTable::clipped(int row, int column)
{
    const QString text = static_cast<const TraceModel *>(model())->look(row, column).text;
    return drawText(nullptr, {}, text, face(column, false)) >
           columnWidth(column) - 1 - 2 * Zoom::inset(this, 3);
}

QFont TraceTable::face(int column, bool italic) const
{
    QFont face = column == TraceModel::ScreenColumn ? screenFace_ : font();
    face.setPixelSize(font().pixelSize());
    face.setItalic(italic);
    return face;
}

// The texts are few and come again and again: each run between arrows is laid out once. The arrows, a wrong
// value's "→" and the screen's line break "↵", are drawn a little wider than a digit at the text's own size
// and weight: the faces have none or only the one, and a fallback face draws them small or, on a machine
// without it, not at all.
qreal TraceTable::drawText(QPainter *p, QPointF at, const QString &text, const QFont &face)
{
    if (font().pixelSize() != textSize_) {
        texts_.clear();
        textSize_ = font().pixelSize();
    }
    const QChar arrow(0x2192), lineBreak(0x21B5);
    const QString kind = QString::number(int(face.family() == screenFace_.family()) + 2 * int(face.italic()));
    const QFontMetricsF metrics(face);
    const qreal signWidth = 1.15 * metrics.horizontalAdvance(QLatin1Char('0'));
    qreal x = at.x();
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = from;
        while (to < text.size() && text[to] != arrow && text[to] != lineBreak)
            ++to;
        if (to > from) {
            const QString run = text.mid(from, to - from);
            auto piece = texts_.find(kind + run);
            if (piece == texts_.end()) {
                QStaticText laidOut(run);
                laidOut.setTextFormat(Qt::PlainText);
                laidOut.prepare(QTransform(), face);
                piece = texts_.insert(kind + run, {laidOut, metrics.horizontalAdvance(run)});
            }
            if (p)
                p->drawStaticText(QPointF(x, at.y()), piece->text);
            x += piece->width;
        }
        if (to < text.size()) {
            if (p) {
                // A stroke as heavy as the face's, from a minus sign's height.
                const qreal em = face.pixelSize(), baseline = at.y() + metrics.ascent();
                const qreal axis = baseline - qRound(0.3 * em), head = 0.2 * em;
                const qreal left = x + 0.08 * signWidth, right = x + 0.92 * signWidth;
                QPainterPath path;
                if (text[to] == arrow) {
                    path.moveTo(left, axis);
                    path.lineTo(right, axis);
                    path.moveTo(right - head, axis - head);
                    path.lineTo(right, axis);
                    path.lineTo(right - head, axis + head);
                } else {
                    path.moveTo(right, baseline - 0.7 * em);
                    path.lineTo(right, axis);
                    path.lineTo(left, axis);
                    path.moveTo(left + head, axis - head);
                    path.lineTo(left, axis);
                    path.lineTo(left + head, axis + head);
                }
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(QPen(p->pen().color(), qMax(1.0, em * (face.bold() ? 0.12 : 0.08)), Qt::SolidLine,
                               Qt::RoundCap, Qt::RoundJoin));
                p->setBrush(Qt::NoBrush);
                p->drawPath(path);
                p->restore();
            }
            x += signWidth;
            ++to;
        }
        from = to;
    }
    return x - at.x();
}

QModelIndex TraceTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return QTableView::moveCursor(cursorAction, modifiers);
    // Tab and Shift+Tab go along the open row's cells, and out of the table at its ends.
    const auto *trace = static_cast<const TraceModel *>(model());
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.row() != trace->openRow())
        return {};
    const int column = at.column() + (cursorAction == MoveNext ? 1 : -1);
    if (column < TraceModel::FirstVariableColumn || column >= TraceModel::Columns)
        return {};
    return trace->index(at.row(), column);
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
    if (isTabSwitch(event)) {
        event->ignore();
        return;
    }
    // Space types nothing into a cell: a stray one is no answer. Esc leaves things as they are.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // What types goes into the cell the open row frames, wherever ↑ and ↓ have taken the current cell.
    if (const int open = static_cast<const TraceModel *>(model())->openRow();
        open >= 0 && !event->text().isEmpty() && event->text().at(0).isPrint()) {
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
