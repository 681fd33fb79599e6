// SPDX-License-Identifier: MIT
// Run control: the commands of the six buttons and the timer's tick, with Back and a jump to a step.

#include "engine/Engine.h"

#include <algorithm>

void Engine::bbStartClick()
{
    ClearVerdict();
    SetEnabled(RunButton::Start, false);
    SetEnabled(RunButton::Next, true);
    SetEnabled(RunButton::Stop, true);
    SetEnabled(RunButton::Auto, false);
    SetEnabled(RunButton::PauseAuto, true);
    SetMode(RunMode::Manual);
    SelectLine(0);
    NextStep = 0;
    Trace.clear();
    TakeStep();
}

void Engine::bbNextClick()
{
    TakeStep();
}

void Engine::bbAutoClick()
{
    ClearVerdict();
    SetEnabled(RunButton::Start, false);
    SetEnabled(RunButton::Next, false);
    SetEnabled(RunButton::Stop, true);
    SetEnabled(RunButton::Auto, false);
    SetEnabled(RunButton::PauseAuto, true);
    SetMode(RunMode::Automatic);
    NextStep = 0;
    Trace.clear();
    TakeStep();
    SetTimerEnabled(true);
}

// Switches between stepping by hand and stepping by the timer, without performing a step.
void Engine::bbPauseAutoClick()
{
    if (Mode == RunMode::Automatic) {
        SetMode(RunMode::Manual);
        SetTimerEnabled(false);
        SetEnabled(RunButton::Next, true);
    } else {
        SetEnabled(RunButton::Next, false);
        SetMode(RunMode::Automatic);
        SetTimerEnabled(true);
    }
}

void Engine::bbStopClick()
{
    EndRun(RunMode::Stopped);
}

// The timer is off while the step runs; the step turns it on again when the run goes on.
void Engine::Timer1Timer()
{
    SetTimerEnabled(false);
    TakeStep();
}

// Undoes the last step: everything it changed goes back, and Next performs it again.
void Engine::bbBackClick()
{
    GoToStep(Shown.step - 1);
}

void Engine::TakeStep()
{
    // The last step ends the run before it joins the trace: whether it was taken by hand is known only now.
    const bool byHand = Mode == RunMode::Manual;
    if (Trace.isEmpty()) {
        Exercise.clear();
        ++runNumber_;
        reached_ = 0;
    }
    Shown.printed.clear();
    DoStep();
    Shown.step = int(Trace.size()) + 1;
    Shown.memory = A;
    Shown.x_i = x_i;
    Shown.x_k = x_k;
    Shown.nextStep = NextStep;
    Trace.append(Shown);
    reached_ = std::max(reached_, int(Trace.size()));
    Exercise.take(Shown, byHand);
}

bool Engine::GoToStep(int k)
{
    if (!MayGoBack() || k < 1 || k >= Shown.step)
        return false;
    Trace.resize(k);
    Shown = Trace.last();
    A = Shown.memory;
    x_i = Shown.x_i;
    x_k = Shown.x_k;
    NextStep = Shown.nextStep;
    if (Mode == RunMode::Ended) {
        // Back into the run, by hand, with the program's own values in the cells again.
        ClearVerdict();
        SetEnabled(RunButton::Start, false);
        SetEnabled(RunButton::Next, true);
        SetEnabled(RunButton::Stop, true);
        SetEnabled(RunButton::Auto, false);
        SetEnabled(RunButton::PauseAuto, true);
        SetMode(RunMode::Manual);
    }
    return true;
}
