// SPDX-License-Identifier: MIT
// The demonstration engine: the demonstrated program's memory, the step machine, the run control, the two
// exercises and the lesson's snapshot, with no widget. The window owns one and shows it; the trace, the
// sheets and the checks run one without a window.
#pragma once

#include "engine/RunMode.h"
#include "engine/Sets.h"
#include "engine/StepRecord.h"
#include "engine/TraceExercise.h"
#include "engine/Variant.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The run buttons whose enabled state the commands set.
enum class RunButton : std::uint8_t { Start, Next, Stop, Auto, PauseAuto };

// What the engine asks of whoever shows it, beyond reading its state after each command: the run buttons
// that a command enables and disables, in the command's own order, and the timer whose ticks take the
// automatic steps (its period and its tick, Timer1Timer, are the display's).
class EngineDisplay
{
public:
    virtual ~EngineDisplay() = default;
    virtual void SetEnabled(RunButton button, bool on) = 0;
    virtual void SetTimerEnabled(bool on) = 0;
};

// One lesson on one variant: the run as the step machine takes it, kept step by step for Back and the trace,
// the learner's predictions of the final array with their verdict, and what the learner traced. Every
// command leaves `Shown` as the window is to draw it.
class Engine
{
public:
    explicit Engine(EngineDisplay *display = nullptr) : display_(display) { ShowStartUp(); }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // The text that stands on the screen at the end of every run.
    static QString EndMessage() { return QCoreApplication::translate("Window", "Программа закончена..."); }

    // Memory of the demonstrated program: its array A and its variables i and k.
    std::array<std::int32_t, Variant::Cells> A{};
    std::int32_t x_i = 0;
    std::int32_t x_k = 0;
    // The step state that the next DoStep performs.
    std::int32_t NextStep = 0;
    // True while the steps come from the timer; always Mode == RunMode::Automatic.
    bool Auto = false;
    // Where the run stands: set by the commands with their buttons, read by everything else.
    RunMode Mode = RunMode::BeforeRun;
    // The program demonstrated: the designed one, variant 0, unless another was chosen.
    Variant Program;

    // What the window shows: the record of the step last taken, or of the display between runs.
    StepRecord Shown;
    // The steps of the run, step n at index n - 1: the one shown and those before it. Between runs, the last
    // run's.
    QList<StepRecord> Trace;
    // The tracing exercise: what the learner typed into the trace's rows and what the steps judged of it.
    TraceExercise Exercise;

    // The exercise on the final array: the value of each element that the learner predicted between runs,
    // if any, and what the end of the last run said of each, until one is edited or a run starts.
    enum class Judgement { None, Right, Wrong };
    std::array<std::optional<std::int32_t>, Variant::Cells> Prediction{};
    std::array<Judgement, Variant::Cells> Verdict{};
    // What the line under the cells says of the predictions: the count of right ones after a run that judged
    // them, that a stopped run judged nothing, or nothing.
    QString VerdictText() const;

    // The commands, each as its button gives it; a command whose button is disabled is never given.
    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();
    void bbBackClick();
    // Goes back to step k of the run, as that many Backs would: in manual mode, and at the end of a run that
    // ended by itself, from which it returns to manual mode. Whether it went.
    bool GoToStep(int k);
    // Chooses the variant between runs; the last run, its trace and the predictions, made for the other
    // program, are cleared. Refused during a run, and for a number that names no variant.
    bool SetVariant(int number);
    // A prediction typed between runs, or taken away; it clears the last verdict.
    void SetPrediction(int j, std::optional<std::int32_t> value);
    void ClearVerdict();
    // What the learner typed into a cell of the trace's row of `step` (see TraceExercise::type).
    bool TypeAnswer(int step, int answer, const QString &text);

    bool RunEnded() const { return Mode == RunMode::Ended; }
    bool MayGoBack() const { return Mode == RunMode::Manual || Mode == RunMode::Ended; }
    bool MayChangeVariant() const { return Mode != RunMode::Manual && Mode != RunMode::Automatic; }
    // The steps of a whole run of the variant: those the step machine takes, counted by taking them.
    int Steps() const;
    // The furthest step the run has reached, also after Back.
    int Reached() const { return reached_; }
    // Counts new runs and new variants, so that a view knows when to start its rows afresh.
    int RunNumber() const { return runNumber_; }

    // The whole lesson as a small versioned JSON document: the variant, the run's mode and step, the
    // predictions and what was typed into the trace, with which rows their steps judged. It holds what the
    // learner did, never what the engine works out: a restore runs the program again and judges again.
    QByteArray saveLesson() const;
    // Brings back a saved lesson exactly, or, for a document that is damaged, cut short, of another version
    // or another program, or that says what no lesson can hold, refuses it as a whole, says why in `reason`,
    // and changes nothing.
    bool restoreLesson(const QByteArray &doc, QString *reason);

    // The records of a whole run of the variant, stepped by hand from Start to its end, with no display.
    static QList<StepRecord> RunOf(const Variant &variant);

    // Display operations of the demonstration: each sets a part of the shown record; arguments out of range
    // are ignored.
    void MarkLines(LineSet S);
    void SelectLine(int n);
    void PaintBox(BoxShown &box, int role);
    void PaintRead(BoxShown &box) { PaintBox(box, -1); }
    void PaintIdle(BoxShown &box) { PaintBox(box, 0); }
    void PaintWritten(BoxShown &box) { PaintBox(box, 1); }
    void ShowValue(BoxShown &box, std::optional<std::int32_t> value, bool markWritten);
    void ResetCells();
    void PaintCells(CellSet S, BoxUse use);
    void PaintCellsRead(CellSet S) { PaintCells(S, BoxUse::Read); }
    void PaintCellsWritten(CellSet S) { PaintCells(S, BoxUse::Written); }
    // The screen of the demonstrated program, kept in the shown record.
    void ScreenClear();
    void ScreenWrite(const QString &text);
    void ScreenNewLine();
    void ScreenAddLine(const QString &text);
    // The screen's text as its box shows it: the lines, then a line break when the trailing break is set.
    QString ScreenText() const;

    // The step machine: performs the step state that NextStep names.
    void DoStep();

private:
    // The display as at start-up: no run, no values, the loops' lines marked.
    void ShowStartUp();
    // One step of the run: the step machine changes the shown record, which joins the trace.
    void TakeStep();
    // The end of a run, by Stop or after the last step: the display as at start, less the marks. `ending`
    // says which.
    void EndRun(RunMode ending);
    void SetMode(RunMode mode)
    {
        Mode = mode;
        Auto = mode == RunMode::Automatic;
    }
    void JudgePredictions();
    // Takes over another engine's lesson, whole.
    void TakeLesson(const Engine &other);
    void SetEnabled(RunButton button, bool on)
    {
        if (display_)
            display_->SetEnabled(button, on);
    }
    void SetTimerEnabled(bool on)
    {
        if (display_)
            display_->SetTimerEnabled(on);
    }

    EngineDisplay *display_;
    // A run ended by Stop while predictions stood: they wait for a run that ends by itself.
    bool unjudged_ = false;
    int runNumber_ = 0;
    int reached_ = 0;
    // Steps(), once worked out for the variant.
    mutable int steps_ = 0;
};
