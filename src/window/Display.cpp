// SPDX-License-Identifier: MIT
// What the window draws of its engine: the shown record on the code view, the value boxes, the screen and the
// step count, after every command; and the display operations on its boxes.

#include "Unit1.h"

#include "TraceBar.h"
#include "TracePage.h"
#include "toolkit/Accessibility.h"
#include "toolkit/TBitBtn.h"

#include <QAction>
#include <QCoreApplication>

void TForm1::ShowLesson()
{
    if (engine_.Program.number != shownVariant_)
        ShowProgram();
    const bool offer = engine_.MayChangeVariant();
    const bool offerChanged = offer != offered_ || std::exchange(cellsTaken_, false);
    if (offer != offered_) {
        OfferCells(offer);
        offered_ = offer;
    }
    ShowPredictions();
    if (const QString verdict = engine_.VerdictText();
        offerChanged || verdict != lbVerdict->Caption() || engine_.Verdict != shownVerdict_) {
        lbVerdict->setCaption(verdict);
        ShowVerdict();
    }
    DrawShown();
    emit lessonChanged();
}

void TForm1::DrawShown()
{
    const StepRecord &Shown = engine_.Shown;
    for (int n = 1; n <= ACodeString.size(); ++n) {
        TLabel *line = ACodeString[n - 1];
        const bool marked = InSet(Shown.loop, n);
        line->setColor(n == Shown.line ? clYellow : clWhite);
        line->setFontColor(marked ? clBlue : clBlack);
        if (const QString note = marked ? MarkedLineNote() : QString(); line->accessibleDescription() != note)
            line->setAccessibleDescription(note);
    }
    Accessibility::setCurrentItem(CodePanel, Shown.line > 0 ? ACodeString[Shown.line - 1] : nullptr);

    for (TPanel *box : ValueBoxes()) {
        const BoxShown &shown = *Shows(box);
        box->setCaption(shown.value ? QString::number(*shown.value) : Unknown);
        box->setColor(shown.use == BoxUse::Written ? clYellow
                      : shown.use == BoxUse::Read  ? clRead
                                                   : clInfoBk);
    }

    // A screen that did not change keeps its caret where the learner may have moved it to read.
    if (const QString text = engine_.ScreenText(); text != mOut->toPlainText()) {
        const int endOfLastLine = int(text.size()) - int(Shown.screenTrailingBreak);
        mOut->showText(text, Shown.screenCaret == ScreenCaret::Top             ? 0
                             : Shown.screenCaret == ScreenCaret::EndOfLastLine ? endOfLastLine
                                                                               : int(text.size()));
    }

    const QString count =
        Shown.step > 0
            ? QCoreApplication::translate("Step", "Шаг %1 из %2").arg(Shown.step).arg(engine_.Steps())
            : QString();
    lbStep->setCaption(count);
    if (TraceBar *bar = tracePage_ ? tracePage_->runBar() : nullptr) {
        bar->showCount(count);
        bar->result()->setEnabled(engine_.Exercise.score().judged > 0);
    }
    actBack->setEnabled(MayGoBack() && Shown.step > 1);
    DrawTrace();
    DescribeStep();
}
