// SPDX-License-Identifier: MIT
#include "TraceTable.h"

#include "TraceModel.h"
#include "engine/IntegerValidator.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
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
