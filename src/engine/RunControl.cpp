// Run control: the commands of the five buttons and the timer's tick.

#include "window/Unit1.h"

void TForm1::bbStartClick(QObject *)
{
    bbStart->setEnabled(false);
    bbNext->setEnabled(true);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    SelectLine(0);
    Auto = false;
    NextStep = 0;
    DoStep();
    DescribeStep();
}

void TForm1::bbNextClick(QObject *)
{
    DoStep();
    DescribeStep();
}

void TForm1::bbAutoClick(QObject *)
{
    bbStart->setEnabled(false);
    bbNext->setEnabled(false);
    bbStop->setEnabled(true);
    bbAuto->setEnabled(false);
    bbPauseAuto->setEnabled(true);
    Auto = true;
    NextStep = 0;
    DoStep();
    Timer1->setEnabled(true);
    DescribeStep();
}

// Switches between stepping by hand and stepping by the timer, without performing a step.
void TForm1::bbPauseAutoClick(QObject *)
{
    if (Auto) {
        Auto = false;
        Timer1->setEnabled(false);
        bbNext->setEnabled(true);
    } else {
        bbNext->setEnabled(false);
        Auto = true;
        Timer1->setEnabled(true);
    }
    DescribeStep();
}

// The timer is off while the step runs; the step turns it on again when the run goes on.
void TForm1::Timer1Timer(QObject *)
{
    Timer1->setEnabled(false);
    DoStep();
    DescribeStep();
}
