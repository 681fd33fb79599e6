// SPDX-License-Identifier: MIT
#include "TraceDelegate.h"

#include "IntegerValidator.h"
#include "TraceModel.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <array>

TraceDelegate::TraceDelegate(QWidget *view, const QFont &screenFace)
    : QStyledItemDelegate(view), table_(view), mono_(screenFace)
{
}

int TraceDelegate::typingColumn(int row) const
{
    return row == typingRow_ ? typingColumn_ : int(TraceModel::FirstVariableColumn);
}

bool TraceDelegate::setTypingCell(int row, int column)
{
    if (row == typingRow_ && column == typingColumn_)
        return false;
    typingRow_ = row;
    typingColumn_ = column;
    return true;
}

int TraceDelegate::typingFrame(const QWidget *view)
{
    return qMax(1, Zoom::inset(view, 2));
}

bool TraceDelegate::isTabSwitch(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           (key->modifiers() & Qt::ControlModifier);
}

QWidget *TraceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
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

void TraceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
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

void TraceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text());
}

// Inside the frame that marks the cell where typing goes.
void TraceDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &) const
{
    const int w = typingFrame(table_);
    editor->setGeometry(option.rect.adjusted(w, w, -w, -w));
}

// Esc undoes what was typed since the box opened; Return takes the next step; Shift+Return types a line
// break into the screen's cell. The box keeps these keys whatever the window's shortcuts.
bool TraceDelegate::eventFilter(QObject *object, QEvent *event)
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
                emit const_cast<TraceDelegate *>(this)->nextRequested();
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QFont TraceDelegate::monoAt(const QFont &size) const
{
    QFont f = mono_;
    f.setPixelSize(size.pixelSize());
    return f;
}

void TraceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    painter->fillRect(option.rect, toQColor(clWhite));
    paintCell(*painter, option.rect, index, clWhite);
}

void TraceDelegate::paintCell(QPainter &p, const QRect &r, const QModelIndex &index, TColor filled) const
{
    // Most cells are empty and only fill: the roles of a text are asked for only where there is one.
    std::array<QModelRoleData, 4> roles{QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::BackgroundRole),
                                        QModelRoleData(TraceModel::CurrentRole),
                                        QModelRoleData(TraceModel::OpenRole)};
    index.model()->multiData(index, roles);
    const QString text = roles[0].data().toString();
    const QColor background = roles[1].data().value<QColor>();
    const int row = index.row(), column = index.column();
    if (background != toQColor(filled))
        p.fillRect(r, background);
    if (!text.isEmpty()) {
        std::array<QModelRoleData, 2> look{QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::FontRole)};
        index.model()->multiData(index, look);
        const QFont face = this->face(column, look[1].data().value<QFont>().italic());
        const qreal width = drawText(nullptr, {}, text, face);
        const int pad = Zoom::inset(table_, 3);
        // A value stands in the middle of its cell, the screen's text at its left; a text too wide for its
        // cell, as a long wrong answer may be, shows its start and is cut at the cell's edges.
        const bool whole = width <= r.width() - 2 * pad;
        const qreal x = column == TraceModel::ScreenColumn || !whole ? r.left() + pad
                                                                     : r.left() + (r.width() - width) / 2;
        const QPointF at(qRound(x), r.top() + qRound((r.height() - QFontMetricsF(face).height()) / 2));
        p.setFont(face);
        p.setPen(look[0].data().value<QColor>());
        if (whole) {
            drawText(&p, at, text, face);
        } else {
            p.save();
            p.setClipRect(r.adjusted(pad, 0, -pad, 0));
            drawText(&p, at, text, face);
            p.restore();
        }
    }
    // The open row frames the cell where typing goes.
    if (roles[3].data().toBool() && column == typingColumn(row)) {
        const int w = typingFrame(table_);
        const QColor edge = toQColor(clBlue);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), edge);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), edge);
    }
    // The current step's row is framed, as the bar marks the running line.
    if (roles[2].data().toBool()) {
        const int w = qMax(1, Zoom::inset(table_, 2));
        const QColor edge = toQColor(clBlack);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), edge);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), edge);
        if (column == 0)
            p.fillRect(QRect(r.left(), r.top(), w, r.height()), edge);
        if (column == TraceModel::Columns - 1)
            p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), edge);
    }
}

bool TraceDelegate::clipped(const QModelIndex &index, int width) const
{
    return drawText(nullptr, {}, index.data().toString(), face(index.column(), false)) >
           width - 1 - 2 * Zoom::inset(table_, 3);
}

QFont TraceDelegate::face(int column, bool italic) const
{
    QFont face = column == TraceModel::ScreenColumn ? mono_ : table_->font();
    face.setPixelSize(table_->font().pixelSize());
    face.setItalic(italic);
    return face;
}

// The texts are few and come again and again: each run between arrows is laid out once. The arrows, a wrong
// value's "→" and the screen's line break "↵", are drawn a little wider than a digit at the text's own size
// and weight: the faces have none or only the one, and a fallback face draws them small or, on a machine
// without it, not at all.
qreal TraceDelegate::drawText(QPainter *p, QPointF at, const QString &text, const QFont &face) const
{
    if (table_->font().pixelSize() != textSize_) {
        texts_.clear();
        textSize_ = table_->font().pixelSize();
    }
    const QChar arrow(0x2192), lineBreak(0x21B5);
    const QString kind = QString::number(int(face.family() == mono_.family()) + 2 * int(face.italic()));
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
