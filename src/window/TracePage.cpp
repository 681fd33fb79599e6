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
#include <QStyledItemDelegate>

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

QString spokenUse(BoxUse use)
{
    return use == BoxUse::Written ? QStringLiteral("записано")
           : use == BoxUse::Read  ? QStringLiteral("прочитано")
                                  : QString();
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
    return index.row() < rows_ ? recordData(index.row(), index.column(), role)
                               : openData(index.column(), role);
}

QVariant TraceModel::recordData(int row, int column, int role) const
{
    const StepRecord &step = trace_[row];
    const TraceGuess *guess = guessAt(row);
    if (column == StepColumn || column == LineColumn) {
        if (role == Qt::DisplayRole)
            return QString::number(column == StepColumn ? row + 1 : step.ran);
        if (role == Qt::BackgroundRole)
            return QBrush(toQColor(row == current_ - 1 ? clYellow : clWhite));
        if (role == Qt::AccessibleTextRole && column == LineColumn)
            return QStringLiteral("строка %1").arg(step.ran);
        return {};
    }
    // A variable's cell or the screen's: what the step did, and what the learner typed there, judged.
    QString shown, right, typed;
    TColor background = clWhite;
    BoxUse use = BoxUse::None;
    TraceVerdict verdict = TraceVerdict::None;
    if (isVariable(column)) {
        const int v = column - FirstVariableColumn;
        const BoxShown &box = traceBox(step, v);
        use = box.use;
        if (use != BoxUse::None && box.value)
            shown = QString::number(*box.value);
        background = use == BoxUse::Written ? clYellow : use == BoxUse::Read ? clRead : clWhite;
        right = use == BoxUse::Written && box.value ? shown : Nothing;
        if (guess) {
            verdict = judgeTraceValue(*guess, step, v);
            if (guess->value[v])
                typed = QString::number(*guess->value[v]);
        }
    } else {
        shown = traceScreenText(step.printed);
        right = shown.trimmed().isEmpty() ? Nothing : shown;
        if (guess) {
            verdict = judgeTraceScreen(*guess, step);
            typed = guess->screen.value_or(QString());
        }
    }
    const bool judged = verdict != TraceVerdict::None;
    switch (role) {
    case Qt::DisplayRole:
        return verdict == TraceVerdict::Wrong ? typed + Arrow + right : shown;
    case Qt::BackgroundRole:
        return QBrush(toQColor(verdict == TraceVerdict::Right   ? RightColor
                               : verdict == TraceVerdict::Wrong ? WrongColor
                                                                : background));
    case Qt::AccessibleTextRole: {
        QStringList said;
        if (const QString how = spokenUse(use); !how.isEmpty() && !shown.isEmpty())
            said << QStringLiteral("%1 %2").arg(how, shown);
        else if (!shown.trimmed().isEmpty())
            said << shown.trimmed();
        if (judged)
            said << (verdict == TraceVerdict::Right
                         ? QStringLiteral("верно")
                         : QStringLiteral("неверно, %1, а не %2").arg(right.trimmed(), typed.trimmed()));
        return said.join(QStringLiteral("; "));
    }
    default:
        return {};
    }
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
        const QRect r = option.rect;
        p->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
        // Most cells are empty: they only fill.
        if (const QString text = index.data(Qt::DisplayRole).toString(); !text.isEmpty()) {
            QFont font = index.column() == TraceModel::ScreenColumn ? monoAt(option.font) : option.font;
            if (const QVariant f = index.data(Qt::FontRole); f.isValid())
                font.setItalic(f.value<QFont>().italic());
            const QVariant pen = index.data(Qt::ForegroundRole);
            p->setPen(pen.isValid() ? pen.value<QBrush>().color() : toQColor(clBlack));
            p->setFont(font);
            const int pad = Zoom::inset(table_, 3);
            Fonts::drawLine(*p, r.adjusted(pad, 0, -pad, 0),
                            (index.column() == TraceModel::ScreenColumn ? Qt::AlignLeft : Qt::AlignHCenter) |
                                Qt::AlignVCenter,
                            text);
        }
        // The current step's row is framed, as the bar marks the running line.
        if (index.data(TraceModel::CurrentRole).toBool()) {
            const int w = qMax(1, Zoom::inset(table_, 2));
            const QColor edge = toQColor(clBlack);
            p->fillRect(QRect(r.left(), r.top(), r.width(), w), edge);
            p->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), edge);
            if (index.column() == 0)
                p->fillRect(QRect(r.left(), r.top(), w, r.height()), edge);
            if (index.column() == TraceModel::Columns - 1)
                p->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), edge);
        }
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

TraceTable::TraceTable(QWidget *parent) : QTableView(parent) {}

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

void TraceTable::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    changedFrom_ = changedFrom_ < 0 ? start : std::min(changedFrom_, start);
}

void TraceTable::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QTableView::rowsAboutToBeRemoved(parent, start, end);
    changedFrom_ = changedFrom_ < 0 ? start : std::min(changedFrom_, start);
}

void TraceTable::doItemsLayout()
{
    const int from = std::exchange(changedFrom_, -1);
    if (from < 0 || !model()) {
        QTableView::doItemsLayout();
        return;
    }
    // What QAbstractItemView does, less the update of the whole viewport: the rows above the first that
    // came or went stand where they stood. The rows that changed in place update themselves.
    updateGeometries();
    verticalHeader()->setUpdatesEnabled(true);
    const int top = from < model()->rowCount() ? rowViewportPosition(from)
                    : from > 0                 ? rowViewportPosition(from - 1) + rowHeight(from - 1)
                                               : 0;
    if (top < viewport()->height())
        viewport()->update(0, std::max(0, top), viewport()->width(), viewport()->height() - std::max(0, top));
}

void TraceTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit nextRequested();
        return;
    }
    QTableView::keyPressEvent(event);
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
        for (int n = 1; n <= lines_.size(); ++n) {
            const QRect row = lineRect(n);
            if (!event->rect().intersects(row))
                continue;
            p.setPen(toQColor(0x00E9E9E9));
            Fonts::drawLine(p, QRect(0, row.top(), px(NumberWidth), row.height()),
                            Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
            const QRect code(px(CodeLeft), row.top(), width() - px(CodeLeft), row.height());
            if (n == line_)
                p.fillRect(code, toQColor(clYellow));
            p.setPen(toQColor(InSet(loop_, n) ? clBlue : clBlack));
            Fonts::drawLine(p, code, Qt::AlignLeft | Qt::AlignVCenter, lines_[n - 1]);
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
    table_ = new TraceTable(this);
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

void TracePage::keepInView()
{
    if (const int open = model_->openRow(); open >= 0)
        table_->scrollTo(model_->index(open, 0));
    if (const int current = model_->current(); current > 0)
        table_->scrollTo(model_->index(current - 1, 0));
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
    // The scroll bars take their width from the zoom.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(table_, &styleChange);
    int rest = table_->width() - 2 * table_->frameWidth();
    for (int column = 0; column < int(ColumnWidths.size()); ++column) {
        table_->setColumnWidth(column, px(ColumnWidths[std::size_t(column)]));
        rest -= table_->columnWidth(column);
    }
    // The screen's column takes what the others leave.
    table_->setColumnWidth(TraceModel::ScreenColumn, qMax(px(20), rest));
    keepInView();
    listing_->update();
}
