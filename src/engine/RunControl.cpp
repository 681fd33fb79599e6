// SPDX-License-Identifier: MIT
// Run control: the commands of the six buttons and the timer's tick.

#include "window/Unit1.h"

#include <QScrollBar>

void TForm1::bbStartClick(QObject *)
{
    const FocusFollows focus(this, bbNext);
    TakePredictions();
    bbStart->setEnabled(false);
    bbNext->setEnabled(true);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    SelectLine(0);
    Auto = false;
    NextStep = 0;
    History.clear();
    DoStep();
    ShowProgress();
}

void TForm1::bbNextClick(QObject *)
{
    History.append(RecordStep());
    DoStep();
    ShowProgress();
}

void TForm1::bbAutoClick(QObject *)
{
    const FocusFollows focus(this, bbPauseAuto);
    TakePredictions();
    bbStart->setEnabled(false);
    bbNext->setEnabled(false);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    Auto = true;
    NextStep = 0;
    History.clear();
    DoStep();
    Timer1->setEnabled(true);
    ShowProgress();
}

// Switches between stepping by hand and stepping by the timer, without performing a step.
void TForm1::bbPauseAutoClick(QObject *)
{
    const FocusFollows focus(this, bbPauseAuto);
    if (Auto) {
        Auto = false;
        Timer1->setEnabled(false);
        bbNext->setEnabled(true);
    } else {
        bbNext->setEnabled(false);
        Auto = true;
        Timer1->setEnabled(true);
    }
    ShowProgress();
}

// The timer is off while the step runs; the step turns it on again when the run goes on.
void TForm1::Timer1Timer(QObject *)
{
    History.append(RecordStep());
    Timer1->setEnabled(false);
    DoStep();
    ShowProgress();
}

// Undoes the last step: everything it changed goes back, and Next performs it again.
void TForm1::bbBackClick(QObject *)
{
    const FocusFollows focus(this, bbNext);
    if (History.isEmpty())
        return;
    RestoreStep(History.takeLast());
    ShowProgress();
}

void TForm1::ShowProgress()
{
    const bool running = NextStep != 0;
    lbStep->setCaption(running ? QStringLiteral("Шаг %1 из %2").arg(History.size() + 1).arg(StepsPerRun)
                               : QString());
    bbBack->setEnabled(running && !Auto && !History.isEmpty());
    DescribeStep();
}

// The display is held in the controls' own properties, so the record reads them from there.
TForm1::StepRecord TForm1::RecordStep() const
{
    StepRecord r{.A = A,
                 .x_i = x_i,
                 .x_k = x_k,
                 .NextStep = NextStep,
                 .screenLines = ScreenLines,
                 .screenTrailingBreak = ScreenTrailingBreak,
                 .screenCaret = mOut->textCursor().position(),
                 .screenScroll = mOut->verticalScrollBar()->value()};
    for (const TLabel *line : ACodeString) {
        r.lineColors << line->Color();
        r.lineFontColors << line->FontColor();
    }
    for (const TPanel *box : ValueBoxes()) {
        r.boxCaptions << box->Caption();
        r.boxColors << box->Color();
    }
    return r;
}

void TForm1::RestoreStep(const StepRecord &r)
{
    A = r.A;
    x_i = r.x_i;
    x_k = r.x_k;
    NextStep = r.NextStep;
    for (qsizetype n = 0; n < ACodeString.size(); ++n) {
        ACodeString[n]->setColor(r.lineColors[n]);
        ACodeString[n]->setFontColor(r.lineFontColors[n]);
    }
    const QList<TPanel *> boxes = ValueBoxes();
    for (qsizetype b = 0; b < boxes.size(); ++b) {
        boxes[b]->setCaption(r.boxCaptions[b]);
        boxes[b]->setColor(r.boxColors[b]);
    }
    ScreenLines = r.screenLines;
    ScreenTrailingBreak = r.screenTrailingBreak;
    mOut->showText(ScreenText(), r.screenCaret);
    mOut->verticalScrollBar()->setValue(r.screenScroll);
}
