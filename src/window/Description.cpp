// SPDX-License-Identifier: MIT
// What assistive technology hears of the demonstration: the value boxes, the code view, and what each
// command left on the display.

#include "Unit1.h"

#include "TraceBar.h"
#include "TracePage.h"
#include "toolkit/Accessibility.h"
#include <QCoreApplication>

void TForm1::SetUpAccessibility()
{
    for (TPanel *box : ValueBoxes()) {
        ExposeBox(box);
        connect(box, &TPanel::stateChanged, box, [this, box] { ExposeBox(box); });
    }
    // The code lines are a list whose items carry their numbers; the number column and the white strip
    // beside it only draw. Label7 lies wholly under the cell A[1] and is never seen.
    Accessibility::setList(CodePanel);
    CodePanel->setAccessibleName(QCoreApplication::translate("Step", "Программа"));
    Accessibility::setDecoration(NPanel);
    Accessibility::setDecoration(Panel1);
    Accessibility::setDecoration(Label7);
    Accessibility::setLabelFor(Label8, mOut);
    Accessibility::setAnnouncer(lbStep);
}

QString TForm1::BoxText(const TPanel *box) const
{
    // Between runs a cell reads the learner's prediction, and after a run that judged it, the verdict.
    if (const qsizetype j = std::find(ZA.begin(), ZA.end(), box) - ZA.begin();
        j <= 10 && engine_.Prediction[j] && PredictionEdit[j] && !PredictionEdit[j]->isHidden()) {
        QString text = QCoreApplication::translate("Step", "прогноз %1").arg(*engine_.Prediction[j]);
        if (const Engine::Judgement verdict = engine_.Verdict[j]; verdict != Engine::Judgement::None)
            text += verdict == Engine::Judgement::Right ? QCoreApplication::translate("Step", ", верно")
                                                        : QCoreApplication::translate("Step", ", неверно");
        return text;
    }
    return box->Caption() == Unknown ? UnknownSpoken() : box->Caption();
}

void TForm1::ExposeBox(TPanel *box)
{
    Accessibility::setValueText(box, BoxText(box));
    if (const BoxShown *shown = Shows(box))
        box->setAccessibleDescription(spokenUse(shown->use));
}

// Orca presents a button's description whenever the button gains the focus and in its "where am I" command,
// so a learner hears the step without leaving the button they press.
void TForm1::DescribeStep()
{
    const StepRecord &Shown = engine_.Shown;
    const TraceExercise &Exercise = engine_.Exercise;
    QString said;
    if (Shown.line > 0) {
        // The parts stand apart by semicolons, the one that closes a statement among them.
        QString code = ACodeString[Shown.line - 1]->Caption().trimmed();
        if (code.endsWith(QLatin1Char(';')))
            code.chop(1);
        said = QCoreApplication::translate("Step", "Строка %1: %2").arg(Shown.line).arg(code);
        for (BoxUse use : {BoxUse::Written, BoxUse::Read}) {
            QStringList values;
            for (TPanel *box : ValueBoxes())
                if (Shows(box)->use == use)
                    values << QStringLiteral("%1 = %2").arg(box->accessibleName(), BoxText(box));
            if (!values.isEmpty())
                said += QStringLiteral("; %1 %2").arg(spokenUse(use), values.join(QStringLiteral(", ")));
        }
        if (Shown.printed == QLatin1String("\n"))
            said += QCoreApplication::translate("Step", "; перевод строки");
        else if (!Shown.printed.isEmpty())
            said += QCoreApplication::translate("Step", "; на экран: ") + Shown.printed.trimmed();
    } else if (!Shown.screenLines.isEmpty()) {
        // Between runs: what the program left on the screen, and the verdict on the predictions with the
        // right value of each wrong one.
        said = Shown.screenLines.last();
        if (const QString verdict = engine_.VerdictText(); !verdict.isEmpty())
            said += QStringLiteral("; ") + verdict;
        for (int j = 0; j <= 10; ++j)
            if (engine_.Verdict[j] == Engine::Judgement::Wrong)
                said += QCoreApplication::translate("Step", "; A[%1]: неверно, %2, а не %3")
                            .arg(j)
                            .arg(engine_.A[j])
                            .arg(*engine_.Prediction[j]);
    }
    // What the learner traced for this step, judged, with the count it leaves; and the count again when the
    // run is over, as the line above the trace shows it.
    bool judgedHere = false;
    if (const TraceGuess *typed = Exercise.judged(Shown.step) ? Exercise.typed(Shown.step) : nullptr)
        if (const QString judged = spokenTraceJudgement(*typed, Shown); !judged.isEmpty()) {
            said += QStringLiteral("; ") + judged;
            judgedHere = true;
        }
    if (const QString score = Exercise.scoreText();
        !score.isEmpty() &&
        (judgedHere || engine_.Mode == RunMode::Ended || engine_.Mode == RunMode::Stopped))
        said += QStringLiteral("; ") + score;
    // The trace tab's run bar, once made, stands in for Start and Next with their description too.
    const TraceBar *bar = tracePage_ ? tracePage_->runBar() : nullptr;
    for (TBitBtn *button : {bbStart, bbNext, bbPauseAuto}) {
        button->setAccessibleDescription(said);
        if (TBitBtn *standIn = bar ? bar->standIn(button) : nullptr)
            standIn->setAccessibleDescription(said);
    }
    Accessibility::announce(lbStep, said);
}
