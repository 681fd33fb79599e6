// SPDX-License-Identifier: MIT
// Run control: the commands of the six buttons and the timer's tick.

#include "window/Unit1.h"

void TForm1::bbStartClick(QObject *)
{
    if (!TakeTypedVariant())
        return;
    const FocusFollows focus(this, bbNext);
    TakePredictions();
    bbStart->setEnabled(false);
    bbNext->setEnabled(true);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    SetMode(RunMode::Manual);
    SelectLine(0);
    NextStep = 0;
    Trace.clear();
    TakeStep();
}

void TForm1::bbNextClick(QObject *)
{
    TakeStep();
}

void TForm1::bbAutoClick(QObject *)
{
    if (!TakeTypedVariant())
        return;
    const FocusFollows focus(this, bbPauseAuto);
    TakePredictions();
    bbStart->setEnabled(false);
    bbNext->setEnabled(false);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    SetMode(RunMode::Automatic);
    NextStep = 0;
    Trace.clear();
    TakeStep();
    Timer1->setEnabled(true);
}

// Switches between stepping by hand and stepping by the timer, without performing a step.
void TForm1::bbPauseAutoClick(QObject *)
{
    const FocusFollows focus(this, bbPauseAuto);
    if (Mode == RunMode::Automatic) {
        SetMode(RunMode::Manual);
        Timer1->setEnabled(false);
        bbNext->setEnabled(true);
    } else {
        bbNext->setEnabled(false);
        SetMode(RunMode::Automatic);
        Timer1->setEnabled(true);
    }
    DrawShown();
}

void TForm1::bbStopClick(QObject *)
{
    const FocusFollows focus(this, bbStart);
    EndRun(RunMode::Stopped);
    DrawShown();
}

// The timer is off while the step runs; the step turns it on again when the run goes on.
void TForm1::Timer1Timer(QObject *)
{
    Timer1->setEnabled(false);
    TakeStep();
}

// Undoes the last step: everything it changed goes back, and Next performs it again.
void TForm1::bbBackClick(QObject *)
{
    GoToStep(Shown.step - 1);
}

void TForm1::SetMode(RunMode mode)
{
    Mode = mode;
    Auto = mode == RunMode::Automatic;
}

void TForm1::TakeStep()
{
    // The last step ends the run before it joins the trace: whether it was taken by hand is known only now.
    const bool byHand = Mode == RunMode::Manual;
    if (Trace.isEmpty())
        NewTrace();
    Shown.printed.clear();
    DoStep();
    Shown.step = int(Trace.size()) + 1;
    Shown.memory = A;
    Shown.x_i = x_i;
    Shown.x_k = x_k;
    Shown.nextStep = NextStep;
    Trace.append(Shown);
    Exercise.take(Shown, byHand);
    DrawShown();
}

void TForm1::GoToStep(int k)
{
    if (!MayGoBack() || !TakeTypedVariant() || k < 1 || k >= Shown.step)
        return;
    const FocusFollows focus(this, bbNext);
    Trace.resize(k);
    Shown = Trace.last();
    A = Shown.memory;
    x_i = Shown.x_i;
    x_k = Shown.x_k;
    NextStep = Shown.nextStep;
    if (Mode == RunMode::Ended) {
        // Back into the run, by hand, with the program's own values in the cells again.
        TakePredictions();
        bbStart->setEnabled(false);
        bbNext->setEnabled(true);
        bbStop->setEnabled(true);
        bbAuto->setEnabled(false);
        bbPauseAuto->setEnabled(true);
        SetMode(RunMode::Manual);
    }
    DrawShown();
}
