// SPDX-License-Identifier: MIT
// The window's variant of the program: what shows it, and the choice of another between runs.

#include "Unit1.h"

#include "TracePage.h"

void TForm1::ShowProgram()
{
    const Variant &Program = engine_.Program;
    shownVariant_ = Program.number;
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
