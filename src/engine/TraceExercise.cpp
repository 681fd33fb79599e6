// SPDX-License-Identifier: MIT
#include "engine/TraceExercise.h"

#include <QCoreApplication>

// Holds the learner's guesses one row per step and turns each row into verdicts when its step is
// taken by hand. Typing has to come before the step: type() creates and fills the row, take()
// judges it against the step's record and locks it, and the speech and score methods read the
// stored verdicts without judging again. Lookups by step go through row(), so a step beyond the
// last row reads as untyped and unjudged.
void TraceExercise::clear()
{
    rows_.clear();
}

const TraceExercise::Row *TraceExercise::row(int step) const
{
    // The pointer leads into rows_, so it holds only until type() grows the list or clear()
    // empties it.
    return step >= 1 && step <= rows_.size() ? &rows_[step - 1] : nullptr;
}

bool TraceExercise::type(int step, int answer, const QString &text)
{
    if (step < 1 || answer < 0 || answer >= TraceAnswers || judged(step))
        return false;
    // Typing for step 5 first also creates blank rows 1 to 4; take() passes over them while they
    // stay empty.
    if (rows_.size() < step)
        rows_.resize(step);
    TraceGuess &guess = rows_[step - 1].typed;
    const QString meant = text.trimmed();
    if (answer == TraceScreen) {
        // The text is kept as typed: spaces inside it are part of what a step prints.
        guess.screen = meant.isEmpty() ? std::nullopt : std::optional(text);
    } else {
        // Text such as "5x", or a number too large for int, erases an earlier guess, yet the row
        // still counts as having taken it.
        bool isNumber = false;
        const std::int32_t number = meant.toInt(&isNumber);
        guess.value[std::size_t(answer)] = isNumber ? std::optional(number) : std::nullopt;
    }
    return true;
}

void TraceExercise::take(const StepRecord &record, bool byHand)
{
    const int step = record.step;
    if (!byHand || step < 1 || step > rows_.size())
        return;
    Row &at = rows_[step - 1];
    // A row left empty stays open, so going back, typing and taking the step again by hand still
    // gets it judged.
    if (at.judged || at.typed.empty())
        return;
    at.judged = true;
    for (int v = 0; v < TraceVariables; ++v)
        at.verdict[std::size_t(v)] = judgeTraceValue(at.typed, record, v);
    at.verdict[TraceScreen] = judgeTraceScreen(at.typed, record);
}

const TraceGuess *TraceExercise::typed(int step) const
{
    const Row *at = row(step);
    return at && !at->typed.empty() ? &at->typed : nullptr;
}

bool TraceExercise::judged(int step) const
{
    const Row *at = row(step);
    return at && at->judged;
}

TraceVerdict TraceExercise::verdict(int step, int answer) const
{
    const Row *at = row(step);
    return at && at->judged && answer >= 0 && answer < TraceAnswers ? at->verdict[std::size_t(answer)]
                                                                    : TraceVerdict::None;
}

QString TraceExercise::spokenCell(const StepRecord &record, int answer) const
{
    // What was typed for a step the timer took stays unjudged and unseen in its row.
    const bool shown = judged(record.step);
    return spokenTraceCell(record, answer, shown ? typed(record.step) : nullptr,
                           shown ? verdict(record.step, answer) : TraceVerdict::None);
}

QString TraceExercise::spokenOpenCell(int step, int answer) const
{
    return spokenTraceOpenCell(answer, typed(step));
}

QString TraceExercise::openCellPrompt(int step, int answer) const
{
    return traceOpenCellPrompt(step, answer, takesAnswers(step));
}

TraceExercise::Score TraceExercise::score() const
{
    Score score;
    for (const Row &at : rows_)
        for (const TraceVerdict verdict : at.verdict) {
            // Each bool adds 0 or 1, so a cell without a guess counts in neither number.
            score.judged += verdict != TraceVerdict::None;
            score.right += verdict == TraceVerdict::Right;
        }
    return score;
}

QString TraceExercise::scoreText() const
{
    const Score counted = score();
    return counted.judged > 0
               ? QCoreApplication::translate("Trace", "Верно %1 из %2").arg(counted.right).arg(counted.judged)
               : QString();
}
