// SPDX-License-Identifier: MIT
// The tracing exercise: what the learner typed into a row of the trace before its step, and what the step
// says of it. Kept beside the run's records, never in them.
#pragma once

#include "engine/StepRecord.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// The trace's variables in the order of its columns: i, k, A[0] ... A[10].
inline constexpr int TraceVariables = 13;
// A row's answers: one under each variable, then the screen's.
inline constexpr int TraceScreen = TraceVariables;
inline constexpr int TraceAnswers = TraceVariables + 1;

struct TraceGuess
{
    // A value under each variable the learner expects the step to write.
    std::array<std::optional<std::int32_t>, TraceVariables> value;
    // The text the learner expects the step to print; "↵" stands for a line break.
    std::optional<QString> screen;

    bool empty() const
    {
        return !screen &&
               std::none_of(value.begin(), value.end(), [](const auto &v) { return v.has_value(); });
    }
};

enum class TraceVerdict : std::uint8_t { None, Right, Wrong };

// The name of a variable as the trace's header and a screen reader give it.
QString traceVariableName(int v);
// The box of the record that shows a variable.
const BoxShown &traceBox(const StepRecord &step, int v);
// How the trace shows printed text: a line break as "↵".
QString traceScreenText(const QString &printed);
// A typed value is right when the step wrote exactly that value there; one under a variable the step does not
// write is wrong. A typed text is right when it is what the step printed, spaces around it aside; one of
// spaces alone is no answer.
TraceVerdict judgeTraceValue(const TraceGuess &guess, const StepRecord &step, int v);
TraceVerdict judgeTraceScreen(const TraceGuess &guess, const StepRecord &step);
// What a screen reader hears of a judged row: "A[0]: верно; A[5]: неверно, 0, а не 5", or nothing.
QString spokenTraceJudgement(const TraceGuess &guess, const StepRecord &step);

// What a screen reader hears of the trace's cells: what a sighted learner sees there, each cell named by its
// column, so that a value is never heard without the variable it belongs to.
// A column's name, of a variable or the screen: "A[2]", "i", "Экран".
QString traceAnswerName(int answer);
// A text as the trace shows it, in words: "↵" as "перевод строки", and a blank or "—" as "ничего".
QString spokenTraceText(const QString &shown);
// A cell of a step taken, a variable's or the screen's, with what the step judged there, if anything:
// "A[1]: прочитано 1", "i: записано 5", "A[3]: не задействовано", "Экран: 0", "Экран: перевод строки",
// "A[0]: записано 0; верно", "A[0]: неверно, 5, а не 7", "i: неверно, ничего, а не 7".
QString spokenTraceCell(const StepRecord &step, int answer, const TraceGuess *typed, TraceVerdict verdict);
// A cell of the open row, with what was typed for its step: "A[2]: прогноз 5", or "A[2]: пусто".
QString spokenTraceOpenCell(int answer, const TraceGuess *typed);
// What to type into it, also its tooltip: "A[2]: впишите, что шаг 12 запишет в A[2]; Return — Next", or,
// where the step has judged the row already, that it takes no other answer.
QString traceOpenCellPrompt(int step, int answer, bool takesAnswers);
