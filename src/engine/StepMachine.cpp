// SPDX-License-Identifier: MIT
// The step machine: one line of the demonstrated program per call, and the end of every run. The program is
// the window's variant: its fill, its partner, its bound and its field width stand where the designed program
// has i, i+5, 4 and 3.

#include "engine/Engine.h"

void Engine::DoStep()
{
    const auto shows = [this](BoxShown &box, std::int32_t value) { ShowValue(box, value, true); };
    int next;
    switch (NextStep) {
    case 0: // for i := 0 to 10 do, entering the fill loop
        SelectLine(6);
        ScreenClear();
        x_i = 0;
        shows(Shown.i, x_i);
        MarkLines(SetOf({6, 7}));
        next = 10;
        break;
    case 10: // A[i] := i;
        SelectLine(7);
        PaintRead(Shown.i);
        A[x_i] = Program.fill(x_i);
        ShowValue(Shown.A[x_i], A[x_i], false);
        ResetCells();
        PaintCellsWritten(SetOf({x_i}));
        next = 20;
        break;
    case 20: // for i := 0 to 10 do, next pass
        SelectLine(6);
        ResetCells();
        ++x_i;
        shows(Shown.i, x_i);
        next = x_i > 10 ? 30 : 10;
        break;
    case 30: // for i := 0 to 10 do, entering the first print loop
        SelectLine(8);
        x_i = 0;
        shows(Shown.i, x_i);
        MarkLines(SetOf({8, 9}));
        next = 40;
        break;
    case 40: // write(A[i]:3);
        SelectLine(9);
        PaintIdle(Shown.i);
        ResetCells();
        PaintCellsRead(SetOf({x_i}));
        ScreenWrite(Program.printed(A[x_i]));
        next = 50;
        break;
    case 50: // for i := 0 to 10 do, next pass
        SelectLine(8);
        ResetCells();
        ++x_i;
        shows(Shown.i, x_i);
        next = x_i > 10 ? 60 : 40;
        break;
    case 60: // writeln;
        SelectLine(10);
        PaintIdle(Shown.i);
        MarkLines(LineSet());
        ResetCells();
        ScreenNewLine();
        next = 70;
        break;
    case 70: // for i := 0 to 4  do, entering the swap loop
        SelectLine(11);
        x_i = 0;
        shows(Shown.i, x_i);
        MarkLines(SetOf({11, 12, 13, 14, 15, 16}));
        next = 80;
        break;
    case 80: // k := A[i];
        SelectLine(13);
        PaintIdle(Shown.i);
        x_k = A[x_i];
        shows(Shown.k, x_k);
        ResetCells();
        PaintCellsRead(SetOf({x_i}));
        next = 83;
        break;
    case 83: { // A[i] := A[i+5];
        SelectLine(14);
        const int partner = Program.partner(x_i);
        A[x_i] = A[partner];
        ShowValue(Shown.A[x_i], A[x_i], false);
        ResetCells();
        PaintCellsWritten(SetOf({x_i}));
        PaintCellsRead(SetOf({partner}));
        PaintIdle(Shown.k);
        next = 85;
        break;
    }
    case 85: { // A[i+5] := k;
        SelectLine(15);
        const int partner = Program.partner(x_i);
        A[partner] = x_k;
        ShowValue(Shown.A[partner], A[partner], false);
        ResetCells();
        PaintCellsWritten(SetOf({partner}));
        PaintRead(Shown.k);
        next = 90;
        break;
    }
    case 90: // for i := 0 to 4  do, next pass
        SelectLine(11);
        ResetCells();
        ++x_i;
        shows(Shown.i, x_i);
        PaintIdle(Shown.k);
        next = x_i > Program.bound ? 100 : 80;
        break;
    case 100: // for i := 0 to 10 do, entering the second print loop
        SelectLine(17);
        x_i = 0;
        shows(Shown.i, x_i);
        MarkLines(SetOf({17, 18}));
        next = 110;
        break;
    case 110: // write(A[i]:3);
        SelectLine(18);
        PaintIdle(Shown.i);
        ResetCells();
        PaintCellsRead(SetOf({x_i}));
        ScreenWrite(Program.printed(A[x_i]));
        next = 120;
        break;
    case 120: // for i := 0 to 10 do, next pass
        SelectLine(17);
        ResetCells();
        ++x_i;
        shows(Shown.i, x_i);
        next = x_i > 10 ? 170 : 110;
        break;
    case 170: // end.
        EndRun(RunMode::Ended);
        Shown.ran = 19;
        JudgePredictions();
        return;
    default:
        return;
    }
    NextStep = next;
    if (Auto)
        SetTimerEnabled(true);
}

void Engine::EndRun(RunMode ending)
{
    SetTimerEnabled(false);
    NextStep = 0;
    SelectLine(0);
    SetEnabled(RunButton::Start, true);
    SetEnabled(RunButton::Next, false);
    SetEnabled(RunButton::Stop, false);
    SetEnabled(RunButton::Auto, true);
    SetEnabled(RunButton::PauseAuto, false);
    SetMode(ending);
    ShowValue(Shown.i, std::nullopt, false);
    PaintIdle(Shown.i);
    ShowValue(Shown.k, std::nullopt, false);
    PaintIdle(Shown.k);
    MarkLines(LineSet());
    ResetCells();
    for (BoxShown &cell : Shown.A)
        ShowValue(cell, std::nullopt, false);
    ScreenAddLine(EndMessage());
    Shown.step = 0;
    // Predictions that a stopped run leaves stand unjudged; the last step judges them.
    unjudged_ =
        std::any_of(Prediction.begin(), Prediction.end(), [](const auto &p) { return p.has_value(); });
}
