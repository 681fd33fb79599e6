// SPDX-License-Identifier: MIT
// The window's variant of the program: what shows it, and the choice of another between runs.

#include "Unit1.h"

#include "TracePage.h"
#include <QCoreApplication>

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
