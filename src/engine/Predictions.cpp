// SPDX-License-Identifier: MIT
// The exercise on the final array: the learner's predictions, and what the end of a run says of them.

#include "engine/Engine.h"

#include <QCoreApplication>
#include <algorithm>

void Engine::SetPrediction(int j, std::optional<std::int32_t> value)
{
    if (j < 0 || j >= Variant::Cells)
        return;
    Prediction[j] = value;
}

// Each predicted cell against the value the program left in the array; the verdict stands until the learner
// edits a prediction or starts a run.
void Engine::JudgePredictions()
{
    for (int j = 0; j < Variant::Cells; ++j)
        Verdict[j] = !Prediction[j]           ? Judgement::None
                     : *Prediction[j] == A[j] ? Judgement::Right
                                              : Judgement::Wrong;
    unjudged_ = false;
}

void Engine::ClearVerdict()
{
    Verdict.fill(Judgement::None);
    unjudged_ = false;
}

QString Engine::VerdictText() const
{
    const auto predicted =
        std::count_if(Verdict.begin(), Verdict.end(), [](Judgement v) { return v != Judgement::None; });
    const auto right = std::count(Verdict.begin(), Verdict.end(), Judgement::Right);
    if (predicted > 0)
        return right == Variant::Cells
                   ? QCoreApplication::translate("Prediction", "Все ответы верны!")
                   : QCoreApplication::translate("Prediction", "Верно %1 из %2").arg(right).arg(predicted);
    return unjudged_ ? QCoreApplication::translate("Prediction", "Ответ проверяется в конце программы")
                     : QString();
}
