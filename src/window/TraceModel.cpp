// SPDX-License-Identifier: MIT
#include "TraceModel.h"

#include <QBrush>
#include <QFont>
#include <utility>

namespace {

// The open row, which takes typing, and what the learner typed in it.
constexpr TColor OpenColor = clCream;
constexpr TColor TypedColor = clGray;
// What a wrong cell shows beside the typed value when the step wrote nothing there or printed nothing.
const QString Nothing = QStringLiteral("—");
const QString Arrow = QStringLiteral("→");

bool isVariable(int column)
{
    return column >= TraceModel::FirstVariableColumn && column < TraceModel::ScreenColumn;
}

} // namespace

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
