// SPDX-License-Identifier: MIT
// The engine's lesson: the variant it runs, the display at start-up, and a whole run taken without a display.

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

// A variant's counts of steps are the engine's: the steps a whole run takes, and those of them on the swap
// loop's lines.
int Variant::steps() const
{
    return int(Engine::RunOf(*this).size());
}

int Variant::swapSteps() const
{
    const QList<StepRecord> run = Engine::RunOf(*this);
    return int(std::count_if(run.begin(), run.end(), [](const StepRecord &r) {
        return r.ran >= SwapLoopLine && r.ran <= SwapBackLine + 1;
    }));
}
