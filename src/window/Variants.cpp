// SPDX-License-Identifier: MIT
// The window's variant of the program: what shows it, and the choice of another between runs.

#include "Unit1.h"

#include "TracePage.h"
#include <QCoreApplication>

void TForm1::ShowProgram()
{
    const QStringList lines = Program.listing();
    Memo1->setLines(lines);
    for (qsizetype i = 0; i < ACodeString.size(); ++i)
        ACodeString[i]->setCaption(lines[i]);
    if (tracePage_)
        tracePage_->setListing(lines);
    // The designed title and task line stand for variant 0; any other number stands in both, so that a
    // teacher walking past sees which variant a pupil runs.
    const bool designed = Program.number == 0;
    setWindowTitle(
        designed
            ? designedTitle_
            : QCoreApplication::translate("Window", "%1 Вариант %2").arg(designedTitle_).arg(Program.number));
    Label4->setCaption(
        designed
            ? designedTask_
            : QCoreApplication::translate("Window", "Вариант %1. %2").arg(Program.number).arg(designedTask_));
}

void TForm1::ShowStartUp()
{
    NextStep = 0;
    A.fill(0);
    x_i = x_k = 0;
    Shown = StepRecord{};
    MarkLines(SetOf({4, 6, 7, 11, 12, 13, 14, 15, 16}));
}

bool TForm1::SetVariant(int number)
{
    if (!MayChangeVariant() || number < 0 || number >= Variant::Count) {
        ShowVariantChoice();
        return false;
    }
    if (number == Program.number)
        return true;
    Program = Variant::of(number);
    ShowProgram();
    // The last run, its trace and what the learner predicted or typed for it belong to the other program.
    Trace.clear();
    NewTrace();
    for (int j = 0; j <= 10; ++j) {
        Prediction[j].reset();
        if (PredictionEdit[j])
            PredictionEdit[j]->clear();
    }
    ClearVerdict();
    ShowStartUp();
    SetMode(RunMode::BeforeRun);
    DrawShown();
    return true;
}
