// SPDX-License-Identifier: MIT
#include "TraceTable.h"

#include "TraceModel.h"
#include "engine/IntegerValidator.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TraceDelegate : public QStyledItemDelegate
{
public:
    TraceDelegate(TraceTable *table, const QFont &monoFace) : QStyledItemDelegate(table), table_(table)
    {
        mono_ = monoFace;
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        table_->paintCell(*p, option.rect, index.row(), index.column(), TColor(-1));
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
        edit->setText(index.data(Qt::EditRole).toString());
        edit->setProperty("textOnEntry", edit->text());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QLineEdit *>(editor)->text());
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }

protected:
    // Esc undoes what was typed since the box opened; Return takes the next step; Shift+Return types a line
    // break into the screen's cell. The box keeps these keys whatever the window's shortcuts.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
            auto *key = static_cast<QKeyEvent *>(event);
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
    // Most cells are empty: they only fill. The texts are few and come again and again: each is laid out
    // once.
    if (!look.text.isEmpty()) {
        const bool screen = column == TraceModel::ScreenColumn;
        QFont face = screen ? screenFace_ : font();
        face.setPixelSize(font().pixelSize());
        face.setItalic(look.italic);
        if (font().pixelSize() != textSize_) {
            texts_.clear();
            textSize_ = font().pixelSize();
        }
        const QString key = QString::number(int(screen) + 2 * int(look.italic)) + look.text;
        auto text = texts_.find(key);
        if (text == texts_.end()) {
            QStaticText laidOut(look.text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), face);
            text = texts_.insert(key, laidOut);
        }
        const QSizeF size = text->size();
        const int pad = Zoom::inset(this, 3);
        const qreal x = screen ? r.left() + pad : r.left() + (r.width() - size.width()) / 2;
        p.setFont(face);
        p.setPen(toQColor(look.foreground));
        const QPointF at(qRound(x), r.top() + qRound((r.height() - size.height()) / 2));
        // Only a text too wide for its cell, as a long wrong answer may be, is cut at the cell's edges.
        if (size.width() <= r.width() - 2 * pad) {
            p.drawStaticText(at, *text);
        } else {
            p.save();
            p.setClipRect(r.adjusted(pad, 0, -pad, 0));
            p.drawStaticText(at, *text);
            p.restore();
        }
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

void TraceTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit nextRequested();
        return;
    }
    QTableView::keyPressEvent(event);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}
