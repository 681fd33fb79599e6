// SPDX-License-Identifier: MIT
#include "TracePage.h"

#include "engine/IntegerValidator.h"
#include "toolkit/Fonts.h"
#include "toolkit/TColor.h"
#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <array>
#include <utility>

namespace {

// The open row, which takes typing, and what the learner typed in it.
constexpr TColor OpenColor = clCream;
constexpr TColor TypedColor = clGray;
// What a wrong cell shows beside the typed value when the step wrote nothing there or printed nothing.
const QString Nothing = QStringLiteral("—");
const QString Arrow = QStringLiteral("→");

// The designed column widths at zoom 1; the screen's column takes the rest.
constexpr std::array<int, TraceModel::ScreenColumn> ColumnWidths{36, 50, 40, 40, 44, 44, 44, 44,
                                                                 44, 44, 44, 44, 44, 44, 44};

bool isVariable(int column)
{
    return column >= TraceModel::FirstVariableColumn && column < TraceModel::ScreenColumn;
}

} // namespace

// ---- The rows ----

TraceModel::TraceModel(const QList<StepRecord> &trace, QList<TraceGuess> &guesses, QObject *parent)
    : QAbstractTableModel(parent), trace_(trace), guesses_(guesses)
{
}

void TraceModel::update(int current, bool open, bool newRun)
{
    const int newRows = int(trace_.size());
    // What was typed for the steps taken back goes with them; the row that opens again keeps its own.
    if (guesses_.size() > newRows + 1)
        guesses_.resize(newRows + 1);
    if (newRun) {
        beginResetModel();
        rows_ = newRows;
        open_ = open;
        current_ = current;
        endResetModel();
        return;
    }
    const int oldRows = rows_, oldTotal = rows_ + int(open_), newTotal = newRows + int(open);
    if (newTotal < oldTotal) {
        beginRemoveRows({}, newTotal, oldTotal - 1);
        rows_ = newRows;
        open_ = open;
        endRemoveRows();
    } else if (newTotal > oldTotal) {
        beginInsertRows({}, oldTotal, newTotal - 1);
        rows_ = newRows;
        open_ = open;
        endInsertRows();
    } else {
        rows_ = newRows;
        open_ = open;
    }
    // The rows that stayed, from the first whose step is no longer the one drawn, and the rows that gain or
    // lose the current step's mark.
    const int first = std::min(oldRows, newRows), last = std::min(oldTotal, newTotal) - 1;
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, Columns - 1));
    const int oldCurrent = std::exchange(current_, current);
    for (int step : {oldCurrent, current})
        if (const int row = step - 1; row >= 0 && row < rowCount() && (row < first || row > last))
            emit dataChanged(index(row, 0), index(row, Columns - 1));
}

int TraceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_ + int(open_);
}

int TraceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

const TraceGuess *TraceModel::guessAt(int row) const
{
    return row >= 0 && row < guesses_.size() && !guesses_[row].empty() ? &guesses_[row] : nullptr;
}

QVariant TraceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= Columns)
        return {};
    if (role == CurrentRole)
        return index.row() == current_ - 1;
    if (role == Qt::DisplayRole || role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        const Look shown = look(index.row(), index.column());
        return role == Qt::DisplayRole      ? QVariant(shown.text)
               : role == Qt::BackgroundRole ? QVariant(QBrush(toQColor(shown.background)))
                                            : QVariant(QBrush(toQColor(shown.foreground)));
    }
    return index.row() < rows_ ? recordData(index.row(), index.column(), role)
                               : openData(index.column(), role);
}

TraceModel::Look TraceModel::look(int row, int column) const
{
    Look look;
    if (row >= rows_) {
        look.background = OpenColor;
        look.foreground = column == StepColumn ? clBlack : TypedColor;
        look.italic = column != StepColumn;
        look.text = openData(column, Qt::DisplayRole).toString();
        return look;
    }
    look.current = row == current_ - 1;
    if (column == StepColumn || column == LineColumn) {
        look.text = QString::number(column == StepColumn ? row + 1 : trace_[row].ran);
        look.background = look.current ? clYellow : clWhite;
        return look;
    }
    const Cell cell = recordCell(row, column);
    look.text = cell.verdict == TraceVerdict::Wrong ? cell.typed + Arrow + cell.right : cell.shown;
    look.background = cell.verdict == TraceVerdict::Right   ? RightColor
                      : cell.verdict == TraceVerdict::Wrong ? WrongColor
                                                            : cell.background;
    return look;
}

TraceModel::Cell TraceModel::recordCell(int row, int column) const
{
    // A variable's cell or the screen's: what the step did, and what the learner typed there, judged.
    const StepRecord &step = trace_[row];
    const TraceGuess *guess = guessAt(row);
    Cell cell;
    if (column < ScreenColumn) {
        const int v = column - FirstVariableColumn;
        const BoxShown &box = traceBox(step, v);
        cell.use = box.use;
        if (box.use != BoxUse::None && box.value)
            cell.shown = QString::number(*box.value);
        cell.background = box.use == BoxUse::Written ? clYellow : box.use == BoxUse::Read ? clRead : clWhite;
        cell.right = box.use == BoxUse::Written && box.value ? cell.shown : Nothing;
        if (guess) {
            cell.verdict = judgeTraceValue(*guess, step, v);
            if (guess->value[v])
                cell.typed = QString::number(*guess->value[v]);
        }
    } else {
        cell.shown = traceScreenText(step.printed);
        cell.right = cell.shown.trimmed().isEmpty() ? Nothing : cell.shown;
        if (guess) {
            cell.verdict = judgeTraceScreen(*guess, step);
            cell.typed = guess->screen.value_or(QString());
        }
    }
    return cell;
}

QVariant TraceModel::recordData(int row, int column, int role) const
{
    if (column == StepColumn || column == LineColumn) {
        if (role == Qt::AccessibleTextRole && column == LineColumn)
            return QStringLiteral("строка %1").arg(trace_[row].ran);
        return {};
    }
    const Cell cell = recordCell(row, column);
    if (role != Qt::AccessibleTextRole)
        return {};
    QStringList said;
    if (cell.use != BoxUse::None && !cell.shown.isEmpty())
        said << QStringLiteral("%1 %2").arg(spokenUse(cell.use), cell.shown);
    else if (!cell.shown.trimmed().isEmpty())
        said << cell.shown.trimmed();
    if (cell.verdict == TraceVerdict::Right)
        said << QStringLiteral("верно");
    else if (cell.verdict == TraceVerdict::Wrong)
        said << QStringLiteral("неверно, %1, а не %2").arg(cell.right.trimmed(), cell.typed.trimmed());
    return said.join(QStringLiteral("; "));
}

QVariant TraceModel::openData(int column, int role) const
{
    const TraceGuess *guess = guessAt(rows_);
    QString typed;
    if (guess && isVariable(column)) {
        if (const auto &value = guess->value[column - FirstVariableColumn])
            typed = QString::number(*value);
    } else if (guess && column == ScreenColumn) {
        typed = guess->screen.value_or(QString());
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column == StepColumn ? QString::number(rows_ + 1) : typed;
    case Qt::BackgroundRole:
        return QBrush(toQColor(OpenColor));
    case Qt::ForegroundRole:
        return QBrush(toQColor(column == StepColumn ? clBlack : TypedColor));
    case Qt::FontRole:
        if (column != StepColumn) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::AccessibleTextRole:
        return column == StepColumn || typed.isEmpty() ? QVariant() : QStringLiteral("прогноз %1").arg(typed);
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        if (column >= FirstVariableColumn)
            return column == ScreenColumn
                       ? QStringLiteral("Впишите, что выведет шаг %1 (Shift+Return — перевод строки); "
                                        "Return — Next")
                             .arg(rows_ + 1)
                       : QStringLiteral("Впишите, что шаг %1 запишет в %2; Return — Next")
                             .arg(rows_ + 1)
                             .arg(traceVariableName(column - FirstVariableColumn));
        return {};
    default:
        return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The view sizes the headers itself: a size here spares measuring every label after each step.
    if (role == Qt::SizeHintRole)
        return QSize(1, 1);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QStringLiteral("шаг %1").arg(section + 1);
    if (section == StepColumn)
        return QStringLiteral("Шаг");
    if (section == LineColumn)
        return QStringLiteral("Строка");
    if (section == ScreenColumn)
        return QStringLiteral("Экран");
    return traceVariableName(section - FirstVariableColumn);
}

Qt::ItemFlags TraceModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.row() == openRow() && index.column() >= FirstVariableColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TraceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.row() != openRow() || index.column() < FirstVariableColumn)
        return false;
    if (guesses_.size() <= rows_)
        guesses_.resize(rows_ + 1);
    TraceGuess &guess = guesses_[rows_];
    const QString text = value.toString();
    if (index.column() == ScreenColumn) {
        guess.screen = text.isEmpty() ? std::nullopt : std::optional(text);
    } else {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        guess.value[index.column() - FirstVariableColumn] = isNumber ? std::optional(number) : std::nullopt;
    }
    emit dataChanged(index, index);
    return true;
}

// ---- Drawing the cells and typing into them ----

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

// ---- The listing ----

class TraceListing : public QWidget
{
public:
    TraceListing(const QStringList &lines, const QFont &face, QWidget *parent)
        : QWidget(parent), lines_(lines), face_(face)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAccessibleName(QStringLiteral("Программа"));
    }

    void setShown(int line, const LineSet &loop)
    {
        if (line == line_ && loop == loop_)
            return;
        // Only the lines that change draw again: the bar's old and new line, and those the loop's marks leave
        // or reach.
        for (int n = 1; n <= lines_.size(); ++n)
            if ((n == line) != (n == line_) || InSet(loop, n) != InSet(loop_, n))
                update(lineRect(n));
        line_ = line;
        loop_ = loop;
        setAccessibleDescription(
            line > 0 ? QStringLiteral("строка %1: %2").arg(line).arg(lines_[line - 1].trimmed()) : QString());
    }

    // The designed sizes at zoom 1.
    static constexpr int LineHeight = 30, NumberWidth = 30, CodeLeft = 38, FontHeight = 17;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const auto px = [this](int designed) { return Zoom::inset(this, designed); };
        p.fillRect(event->rect(), toQColor(clWhite));
        QFont font = face_;
        font.setPixelSize(qMax(1, px(FontHeight)));
        p.setFont(font);
        // Each line and number laid out once at each size; drawn as the code view draws its lines, the bold
        // face struck again a pixel or more to the right.
        if (font.pixelSize() != laidOutAt_) {
            laidOutAt_ = font.pixelSize();
            texts_.clear();
            for (int n = 1; n <= lines_.size(); ++n)
                for (const QString &text :
                     {QString::number(n),
                      QString(lines_[n - 1]).replace(QLatin1Char('\t'), QLatin1Char(' '))}) {
                    QStaticText laidOut(text);
                    laidOut.setTextFormat(Qt::PlainText);
                    laidOut.prepare(QTransform(), font);
                    texts_ << laidOut;
                }
        }
        const int overstrike = font.bold() ? qMax(1, qRound(font.pixelSize() * 0.07)) : 0;
        const int rise = Fonts::ascent(font) - QFontMetrics(font).ascent();
        for (int n = 1; n <= lines_.size(); ++n) {
            const QRect row = lineRect(n);
            if (!event->rect().intersects(row))
                continue;
            const int top = row.top() + (row.height() - Fonts::lineHeight(font)) / 2 + rise;
            const QStaticText &number = texts_[2 * (n - 1)], &code = texts_[2 * (n - 1) + 1];
            const QRect codeRect(px(CodeLeft), row.top(), width() - px(CodeLeft), row.height());
            if (n == line_)
                p.fillRect(codeRect, toQColor(clYellow));
            p.setPen(toQColor(0x00E9E9E9));
            for (int dx = 0; dx <= overstrike; ++dx)
                p.drawStaticText(QPointF(px(NumberWidth) - number.size().width() + dx, top), number);
            p.setPen(toQColor(InSet(loop_, n) ? clBlue : clBlack));
            for (int dx = 0; dx <= overstrike; ++dx)
                p.drawStaticText(QPointF(codeRect.left() + dx, top), code);
        }
    }

private:
    QRect lineRect(int n) const
    {
        const int top = Zoom::inset(this, LineHeight * (n - 1)), bottom = Zoom::inset(this, LineHeight * n);
        return QRect(0, top, width(), bottom - top);
    }

    QStringList lines_;
    QFont face_;
    QList<QStaticText> texts_;
    int laidOutAt_ = 0;
    int line_ = -1;
    LineSet loop_;
};

// ---- The page ----

TracePage::TracePage(const QStringList &lines, const QFont &codeFace, const QFont &screenFace,
                     const QList<StepRecord> &trace, QList<TraceGuess> &guesses, QWidget *parent)
    : QWidget(parent), trace_(trace), guesses_(guesses)
{
    listing_ = new TraceListing(lines, codeFace, this);
    score_ = new TLabel(this);
    score_->setAutoSize(false);
    score_->setFontBold(true);
    table_ = new TraceTable(this, screenFace);
    table_->setAccessibleName(QStringLiteral("Трассировка"));
    model_ = new TraceModel(trace, guesses, table_);
    table_->setModel(model_);
    // The headers mark nothing of the selection: with the table's own, they would draw again at each step.
    for (QHeaderView *header : {table_->horizontalHeader(), table_->verticalHeader()})
        header->setSelectionModel(new QItemSelectionModel(model_, header));
    table_->setItemDelegate(new TraceDelegate(table_, screenFace));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No scroll bar: the view follows the current step, and the wheel and the arrow keys scroll it. A bar,
    // which every step would change, costs more to draw than the step itself and its rows together.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The page turns the view itself; the keys that move the current cell scroll to it.
    table_->setAutoScroll(false);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);

    connect(table_, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == model_->openRow()) {
            if (index.flags() & Qt::ItemIsEditable)
                table_->edit(index);
        } else {
            emit stepClicked(index.row() + 1);
        }
    });
    connect(table_, &TraceTable::nextRequested, this, &TracePage::nextRequested);
    layOut();
}

QWidget *TracePage::listing() const
{
    return listing_;
}

void TracePage::draw(const StepRecord &shown, bool open, bool newRun)
{
    listing_->setShown(shown.line, shown.loop);
    model_->update(shown.step, open, newRun);
    // The current step's row is the selection, in view with the open row below it.
    QItemSelectionModel *selection = table_->selectionModel();
    if (shown.step > 0) {
        const QItemSelection row(model_->index(shown.step - 1, 0),
                                 model_->index(shown.step - 1, TraceModel::Columns - 1));
        if (selection->selection() != row)
            selection->select(row, QItemSelectionModel::ClearAndSelect);
    } else if (selection->hasSelection()) {
        selection->clearSelection();
    }
    // Typing goes on in the open row, in the column the learner was in; otherwise the current row has the
    // keyboard's place.
    const int row = open ? model_->openRow() : shown.step - 1;
    if (row >= 0) {
        const QModelIndex at = table_->currentIndex();
        const int column = at.isValid() && at.column() >= TraceModel::FirstVariableColumn
                               ? at.column()
                               : int(TraceModel::FirstVariableColumn);
        if (at.row() != row || at.column() != column)
            selection->setCurrentIndex(model_->index(row, column), QItemSelectionModel::NoUpdate);
    }
    keepInView();
    showScore();
}

bool TracePage::keepInView()
{
    // The row to show is the open one, with the current step's above it, or the current step's. The view
    // turns half a page at a time, so that most steps leave it where it stands, and it stands where the
    // same rows always put it, however the learner came to them.
    const int open = model_->openRow();
    const int shown = open >= 0 ? open : model_->current() - 1;
    const int rowHeight = qMax(1, table_->verticalHeader()->defaultSectionSize());
    const int visible = qMax(2, table_->viewport()->height() / rowHeight);
    if (shown < 0)
        return false;
    const int page = qMax(1, visible / 2);
    int top = shown < visible ? 0 : (shown - visible + 1 + page - 1) / page * page;
    top = qMin(top, qMax(0, model_->rowCount() - visible));
    QScrollBar *bar = table_->verticalScrollBar();
    if (bar->value() == top)
        return false;
    bar->setValue(top);
    return true;
}

void TracePage::showScore()
{
    int typed = 0, right = 0;
    for (qsizetype row = 0; row < std::min(guesses_.size(), trace_.size()); ++row) {
        const TraceGuess &guess = guesses_[row];
        if (guess.empty())
            continue;
        for (int v = 0; v < TraceVariables; ++v)
            if (const TraceVerdict verdict = judgeTraceValue(guess, trace_[row], v);
                verdict != TraceVerdict::None) {
                ++typed;
                right += verdict == TraceVerdict::Right;
            }
        if (const TraceVerdict verdict = judgeTraceScreen(guess, trace_[row]);
            verdict != TraceVerdict::None) {
            ++typed;
            right += verdict == TraceVerdict::Right;
        }
    }
    score_->setCaption(typed > 0 ? QStringLiteral("Верно %1 из %2").arg(right).arg(typed) : QString());
}

void TracePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TracePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (laidOutAt_ != Zoom::of(this) || laidOutSize_ != size())
        layOut();
}

void TracePage::layOut()
{
    const qreal zoom = Zoom::of(this);
    laidOutAt_ = zoom;
    laidOutSize_ = size();
    const auto px = [zoom](int designed) { return qRound(designed * zoom); };
    const int left = px(ListingWidth) + px(4);
    listing_->setGeometry(0, 0, px(ListingWidth), height());
    score_->setGeometry(left + px(4), 0, qMax(0, width() - left - px(4)), px(ScoreHeight));
    table_->setGeometry(left, px(ScoreHeight), qMax(0, width() - left), qMax(0, height() - px(ScoreHeight)));

    QFont font = table_->font();
    font.setPixelSize(qMax(1, px(TableFont)));
    table_->setFont(font);
    table_->horizontalHeader()->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    score_->setFont(bold);
    QHeaderView *rows = table_->verticalHeader();
    rows->setDefaultSectionSize(qMax(1, px(RowHeight)));
    table_->horizontalHeader()->setFixedHeight(qMax(1, px(HeaderHeight)));
    table_->horizontalHeader()->setMinimumSectionSize(px(20));
    int rest = table_->width() - 2 * table_->frameWidth();
    for (int column = 0; column < int(ColumnWidths.size()); ++column) {
        table_->setColumnWidth(column, px(ColumnWidths[std::size_t(column)]));
        rest -= table_->columnWidth(column);
    }
    // The screen's column takes what the others leave.
    table_->setColumnWidth(TraceModel::ScreenColumn, qMax(px(20), rest));
    // The view lays out its viewport and scroll range at once, also while the tab is hidden, so that the rows
    // kept in view are counted at the new size.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(table_, &styleChange);
    keepInView();
    listing_->update();
}
