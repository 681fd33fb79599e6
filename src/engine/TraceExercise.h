// SPDX-License-Identifier: MIT
// The tracing exercise of a run: what the learner typed into each step's row before taking it, and what the
// step judged of it. Its rules are here; the trace's table only draws them.
#pragma once

#include "engine/StepRecord.h"
#include "engine/TraceGuess.h"

#include <QList>
#include <QString>
#include <array>

// A run's answers. A step taken by hand judges what was typed for it, once: the judgement stands for the run,
// through Back, a jump to an earlier step and taking the step again, so the count is of first answers. What
// was typed for a step not yet judged stays for the run, wherever the learner goes in it. A step taken by the
// timer judges nothing, since its row was never open before it. Only a new run clears it all.
class TraceExercise
{
public:
    // The first answer of each cell, judged: how many were right of how many.
    struct Score
    {
        int right = 0;
        int judged = 0;
        bool operator==(const Score &) const = default;
    };

    // A new run: nothing typed, nothing judged.
    void clear();

    // The learner's text in a cell of step `step`'s row: a variable's (`answer` below TraceVariables) or the
    // screen's (TraceScreen). Blanks are no answer, and neither is a variable's text that is not a whole
    // number. Says whether the row took it: a judged row takes nothing.
    bool type(int step, int answer, const QString &text);

    // Step `record.step` was taken; by hand, it judges what was typed for it, unless it was judged before.
    void take(const StepRecord &record, bool byHand);

    // What was typed for a step, null where nothing was.
    const TraceGuess *typed(int step) const;
    // Whether the step judged its row.
    bool judged(int step) const;
    // Whether the step's row takes typing: until it is judged.
    bool takesAnswers(int step) const { return step >= 1 && !judged(step); }
    // What the step judged of one cell of its row; None where it judged nothing there.
    TraceVerdict verdict(int step, int answer) const;

    // What a screen reader hears of a cell of a step taken, with its judgement if the step judged it (see
    // spokenTraceCell), of a cell of the open row of step `step`, and what to type into it.
    QString spokenCell(const StepRecord &record, int answer) const;
    QString spokenOpenCell(int step, int answer) const;
    QString openCellPrompt(int step, int answer) const;

    Score score() const;
    // The count as the table's caption shows it and a screen reader says it, "Верно 5 из 6"; empty while
    // nothing is judged.
    QString scoreText() const;

private:
    struct Row
    {
        TraceGuess typed;
        bool judged = false;
        std::array<TraceVerdict, TraceAnswers> verdict{};
    };
    const Row *row(int step) const;

    // Step n's row at index n - 1.
    QList<Row> rows_;
};
