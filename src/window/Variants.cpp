// SPDX-License-Identifier: MIT
// The window's variant of the program: what shows it, and the choice of another between runs.

#include "Unit1.h"

#include "TracePage.h"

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
    // A pupil named by a learning system stands beside the variant, variant 0 too, which is then one given.
    const bool designed = Program.number == 0 && learner_.isEmpty();
    const QString variant = learner_.isEmpty()
                                ? QStringLiteral("Вариант %1").arg(Program.number)
                                : QStringLiteral("%1, вариант %2").arg(learner_).arg(Program.number);
    setWindowTitle(designed ? designedTitle_ : QStringLiteral("%1 %2").arg(designedTitle_, variant));
    Label4->setCaption(designed ? designedTask_ : QStringLiteral("%1. %2").arg(variant, designedTask_));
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
    if (!MayChangeVariant() || number < 0 || number >= Variant::Count ||
        (variantKept_ && number != Program.number)) {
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
