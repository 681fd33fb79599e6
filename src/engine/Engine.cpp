// SPDX-License-Identifier: MIT
// The engine's lesson: the variant it runs, the start-up display, and the exercise on the final array.

#include "engine/Engine.h"

#include <algorithm>

void Engine::ShowStartUp()
{
    NextStep = 0;
    A.fill(0);
    x_i = x_k = 0;
    Shown = StepRecord{};
    MarkLines(SetOf({4, 6, 7, 11, 12, 13, 14, 15, 16}));
}

bool Engine::SetVariant(int number)
{
    if (!MayChangeVariant() || number < 0 || number >= Variant::Count)
        return false;
    if (number == Program.number)
        return true;
    Program = Variant::of(number);
    steps_ = 0;
    // The last run, its trace and what the learner predicted or typed for it belong to the other program.
    Trace.clear();
    Exercise.clear();
    ++runNumber_;
    reached_ = 0;
    Prediction.fill(std::nullopt);
    ClearVerdict();
    ShowStartUp();
    SetMode(RunMode::BeforeRun);
    return true;
}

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
        return right == Variant::Cells ? QStringLiteral("Все ответы верны!")
                                       : QStringLiteral("Верно %1 из %2").arg(right).arg(predicted);
    return unjudged_ ? QStringLiteral("Ответ проверяется в конце программы") : QString();
}

bool Engine::TypeAnswer(int step, int answer, const QString &text)
{
    return Exercise.type(step, answer, text);
}

QList<StepRecord> Engine::RunOf(const Variant &variant)
{
    Engine run;
    run.Program = variant;
    run.bbStartClick();
    while (run.Mode == RunMode::Manual)
        run.bbNextClick();
    return run.Trace;
}

int Engine::Steps() const
{
    if (steps_ == 0)
        steps_ = int(RunOf(Program).size());
    return steps_;
}

// A variant's count of steps is the engine's: the steps a whole run takes.
int Variant::steps() const
{
    return int(Engine::RunOf(*this).size());
}
