// SPDX-License-Identifier: MIT
#include "TraceModel.h"

#include <QCoreApplication>
#include <QFont>

#include <optional>
#include <utility>

namespace {

// The open row, which takes typing, and what the learner typed in it.
constexpr TColor OpenColor = clCream;
constexpr TColor TypedColor = clGray;
// What a wrong cell shows beside the typed value when the step wrote nothing there or printed nothing.
const QString Nothing = QStringLiteral("—");
// Joins the two halves of a wrong cell: 5 typed where the step wrote 7 reads 5→7.
const QString Arrow = QStringLiteral("→");

bool isVariable(int column)
{
    return column >= TraceModel::FirstVariableColumn && column < TraceModel::ScreenColumn;
}

} // namespace

// The trace and the exercise are kept by reference, so both must outlive the model. It starts with
// no rows whatever the trace holds: rows_ and open_ change only in update.
TraceModel::TraceModel(const QList<StepRecord> &trace, const TraceExercise &exercise, QObject *parent)
    : QAbstractTableModel(parent), trace_(trace), exercise_(exercise)
{
    upright_.setItalic(false);
    italic_.setItalic(true);
}

// Call this after the trace has changed and before a view asks for cells again, since each row
// below rows_ indexes trace_ directly. With 3 steps and an open row, taking a step by hand turns 4
// rows into 5: row 4 is inserted as the new open row, and row 3, open until now, is announced as
// changed because it now draws step 4. Going back runs the same way in reverse.
void TraceModel::update(int current, bool open, bool newRun)
{
    const int newRows = int(trace_.size());
    // The records behind the rows are all different now, even when their number is the same, so
    // the views drop their indexes and selection and read everything again.
    if (newRun) {
        beginResetModel();
        rows_ = newRows;
        open_ = open;
        current_ = current;
        endResetModel();
        return;
    }
    const int oldRows = rows_, oldTotal = rows_ + int(open_), newTotal = newRows + int(open);
    // Rows come and go only at the end. rows_ and open_ change between the begin and end calls
    // because rowCount is worked out from them, and Qt needs the old count before and the new one
    // after.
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
        // The total can stand still while a row changes its kind: 3 steps with an open row and 4
        // steps without one both make 4 rows. Nothing is inserted, and the signal below has row 3
        // drawn again.
        rows_ = newRows;
        open_ = open;
    }
    // The rows that stayed, from the first whose step is no longer the one drawn, and the rows that gain or
    // lose the current step's mark.
    const int first = std::min(oldRows, newRows), last = std::min(oldTotal, newTotal) - 1;
    // The range is empty when no surviving row changed: from 3 steps to 4 with no open row, first
    // is 3 and last is 2, and the insertion alone draws the new row.
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, Columns - 1));
    const int oldCurrent = std::exchange(current_, current);
    // Step 0 gives row -1 and is passed over, as are rows the range above already announced. In
    // the example of 3 steps becoming 4, row 3 was in that range, so only row 2 is sent here, to
    // lose its mark.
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

// Goes through multiData with a span of one role, so both ways of asking give the same answer.
QVariant TraceModel::data(const QModelIndex &index, int role) const
{
    QModelRoleData asked(role);
    multiData(index, asked);
    return asked.data();
}

void TraceModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    const bool valid = index.isValid() && index.row() < rowCount() && index.column() < Columns;
    std::optional<Look> seen;
    // The look is worked out at the first role that needs it and reused for the rest of this call;
    // a call for accessible text alone never builds it.
    const auto drawn = [&]() -> const Look & {
        if (!seen)
            seen = look(index.row(), index.column());
        return *seen;
    };
    for (QModelRoleData &asked : roleDataSpan) {
        if (!valid) {
            // The caller may reuse the span from another cell, so an index out of range must empty
            // each role and not leave the old value there.
            asked.clearData();
            continue;
        }
        switch (asked.role()) {
        case Qt::DisplayRole:
            asked.setData(drawn().text);
            break;
        case Qt::BackgroundRole:
            asked.setData(toQColor(drawn().background));
            break;
        case Qt::ForegroundRole:
            asked.setData(toQColor(drawn().foreground));
            break;
        case Qt::FontRole:
            asked.setData(drawn().italic ? italic_ : upright_);
            break;
        case CurrentRole:
            asked.setData(drawn().current);
            break;
        case OpenRole:
            // The index is valid here, so a row not below rows_ can only be the open one.
            asked.setData(index.row() >= rows_);
            break;
        default:
            asked.setData(index.row() < rows_ ? recordData(index.row(), index.column(), asked.role())
                                              : openData(index.column(), asked.role()));
        }
    }
}

TraceModel::Look TraceModel::look(int row, int column) const
{
    Look look;
    if (row >= rows_) {
        // A step taken again after Back keeps its first answer: each typed cell shows how it was judged, and
        // takes no new one.
        const TraceVerdict first = column >= FirstVariableColumn
                                       ? exercise_.verdict(row + 1, column - FirstVariableColumn)
                                       : TraceVerdict::None;
        look.background = first == TraceVerdict::Right   ? RightColor
                          : first == TraceVerdict::Wrong ? WrongColor
                                                         : OpenColor;
        look.foreground = column == StepColumn ? clBlack : TypedColor;
        look.italic = column != StepColumn;
        look.text = openData(column, Qt::DisplayRole).toString();
        return look;
    }
    // Steps count from 1 and rows from 0; with current_ at 0 no row matches.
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
    // Only a judged row shows what was typed in it: what was typed before a step the timer took waits,
    // unseen, for the learner to take the step by hand.
    const TraceGuess *guess = exercise_.judged(row + 1) ? exercise_.typed(row + 1) : nullptr;
    Cell cell;
    if (column < ScreenColumn) {
        const int v = column - FirstVariableColumn;
        const BoxShown &box = traceBox(step, v);
        // A box that was only read shows its value but has no right answer to type: holding 5,
        // with 6 typed and judged wrong, it reads 6→—.
        if (box.use != BoxUse::None && box.value)
            cell.shown = QString::number(*box.value);
        cell.background = box.use == BoxUse::Written ? clYellow : box.use == BoxUse::Read ? clRead : clWhite;
        cell.right = box.use == BoxUse::Written && box.value ? cell.shown : Nothing;
        if (guess) {
            cell.verdict = exercise_.verdict(row + 1, v);
            if (guess->value[std::size_t(v)])
                cell.typed = QString::number(*guess->value[std::size_t(v)]);
        }
    } else {
        cell.shown = traceScreenText(step.printed);
        // Output of nothing but spaces counts as nothing printed in a wrong cell, while shown
        // keeps the spaces as they are.
        cell.right = cell.shown.trimmed().isEmpty() ? Nothing : cell.shown;
        if (guess) {
            cell.verdict = exercise_.verdict(row + 1, TraceScreen);
            cell.typed = guess->screen.value_or(QString());
        }
    }
    return cell;
}

QVariant TraceModel::recordData(int row, int column, int role) const
{
    if (role != Qt::AccessibleTextRole)
        return {};
    const StepRecord &step = trace_[row];
    // With no accessible text, Qt's table accessibility falls back to the displayed step number.
    if (column == StepColumn)
        return {};
    if (column == LineColumn)
        return QCoreApplication::translate("Trace", "строка %1").arg(step.ran);
    return exercise_.spokenCell(step, column - FirstVariableColumn);
}

// Serves look as well as the roles. The line column, and any cell with nothing typed, gives an
// empty text; EditRole matches DisplayRole, so editing starts from what the cell shows.
QVariant TraceModel::openData(int column, int role) const
{
    const int step = rows_ + 1;
    const TraceGuess *guess = exercise_.typed(step);
    QString typed;
    if (guess && isVariable(column)) {
        if (const auto &value = guess->value[std::size_t(column - FirstVariableColumn)])
            typed = QString::number(*value);
    } else if (guess && column == ScreenColumn) {
        typed = guess->screen.value_or(QString());
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column == StepColumn ? QString::number(step) : typed;
    case Qt::AccessibleTextRole:
        if (column >= FirstVariableColumn)
            return exercise_.spokenOpenCell(step, column - FirstVariableColumn);
        return {};
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        if (column >= FirstVariableColumn)
            return exercise_.openCellPrompt(step, column - FirstVariableColumn);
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
        return QCoreApplication::translate("Trace", "шаг %1").arg(section + 1);
    if (section == StepColumn)
        return QCoreApplication::translate("Sheets", "Шаг");
    if (section == LineColumn)
        return QCoreApplication::translate("Sheets", "Строка");
    if (section == ScreenColumn)
        return QCoreApplication::translate("Sheets", "Экран");
    return traceVariableName(section - FirstVariableColumn);
}

Qt::ItemFlags TraceModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without an open row openRow() is -1, which an invalid index also has as its row; the column
    // test keeps that index from becoming editable.
    if (index.row() == openRow() && index.column() >= FirstVariableColumn &&
        exercise_.takesAnswers(rows_ + 1))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TraceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The model stores nothing itself. A directly connected slot has run before dataChanged goes
    // out, so the view then reads what the exercise holds, whether or not it took the text.
    emit typed(rows_ + 1, index.column() - FirstVariableColumn, value.toString());
    emit dataChanged(index, index);
    return true;
}
