// SPDX-License-Identifier: MIT
// The trace table's rows: one per step taken, drawn from the run's records and what the learner typed.
#pragma once

#include "engine/StepRecord.h"
#include "engine/TraceExercise.h"
#include "toolkit/TColor.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>

// The trace's rows: step n of the run in row n - 1, and, while the learner steps by hand, the row of the next
// step open below them.
class TraceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        StepColumn,
        LineColumn,
        FirstVariableColumn,
        ScreenColumn = FirstVariableColumn + TraceVariables
    };
    static constexpr int Columns = ScreenColumn + 1;
    // Beyond Qt's roles: whether a cell's row is the current step's, which the table frames, and whether it
    // is the open row, which takes typing.
    enum Role { CurrentRole = Qt::UserRole, OpenRole };
    // A judged cell: green where the learner was right, red where wrong.
    static constexpr TColor RightColor = 0x00A8E6A8;
    static constexpr TColor WrongColor = 0x00A8A8FF;

    // The rows draw the run's records and the exercise as they stand; what the learner types goes out by
    // `typed`, for the exercise to take or not.
    TraceModel(const QList<StepRecord> &trace, const TraceExercise &exercise, QObject *parent);

    // Brings the rows up to date with the trace, changing only the rows that changed: `current` is the step
    // shown, `open` whether the row after the last step taken takes typing; a new run starts afresh.
    void update(int current, bool open, bool newRun);
    int openRow() const { return open_ ? rows_ : -1; }
    int current() const { return current_; }

    // How a cell is drawn, which the roles give: its text, its colours, slanted or not, and whether its row
    // is the current step's.
    struct Look
    {
        QString text;
        TColor background = clWhite;
        TColor foreground = clBlack;
        bool italic = false;
        bool current = false;
    };
    Look look(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The text (DisplayRole), the colours (BackgroundRole, ForegroundRole), the font's slant (FontRole),
    // CurrentRole and OpenRole, worked out once for all the roles asked; what a screen reader hears
    // (AccessibleTextRole), and for the open row what to type (AccessibleDescriptionRole, ToolTipRole) and
    // what is typed (EditRole).
    QVariant data(const QModelIndex &index, int role) const override;
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    // The learner's text in a cell of the open row, of step `step`; `answer` as TraceExercise::type has it.
    void typed(int step, int answer, const QString &text);

private:
    // A variable's or the screen's cell of a step taken.
    struct Cell
    {
        QString shown, right, typed;
        TColor background = clWhite;
        TraceVerdict verdict = TraceVerdict::None;
    };
    Cell recordCell(int row, int column) const;
    QVariant recordData(int row, int column, int role) const;
    QVariant openData(int column, int role) const;

    const QList<StepRecord> &trace_;
    const TraceExercise &exercise_;
    // The slant that FontRole gives, made once: every cell drawn asks for it.
    QFont upright_, italic_;
    // The step rows drawn, whether the open row is drawn below them, and the current step.
    int rows_ = 0;
    bool open_ = false;
    int current_ = 0;
};
