// SPDX-License-Identifier: MIT
// What assistive technology hears of the demonstration: the value boxes, the code view, and what each
// command left on the display.

#include "window/Unit1.h"

#include "toolkit/Accessibility.h"

namespace {

// What the running line did with a value box; the box shows it by its colour alone.
enum class BoxUse { None, Written, Read };

BoxUse useOf(const TPanel *box)
{
    return box->Color() == clYellow ? BoxUse::Written : box->Color() == clRead ? BoxUse::Read : BoxUse::None;
}

QString spokenUse(BoxUse use)
{
    switch (use) {
    case BoxUse::Written:
        return QStringLiteral("записано");
    case BoxUse::Read:
        return QStringLiteral("прочитано");
    case BoxUse::None:
        break;
    }
    return QStringLiteral("не задействовано");
}

} // namespace

void TForm1::SetUpAccessibility()
{
    for (TPanel *box : ValueBoxes()) {
        ExposeBox(box);
        connect(box, &TPanel::stateChanged, box, [this, box] { ExposeBox(box); });
    }
    // The code lines are a list whose items carry their numbers; the number column and the white strip
    // beside it only draw. Label7 lies wholly under the cell A[1] and is never seen.
    Accessibility::setList(CodePanel);
    CodePanel->setAccessibleName(QStringLiteral("Программа"));
    Accessibility::setDecoration(NPanel);
    Accessibility::setDecoration(Panel1);
    Accessibility::setDecoration(Label7);
    Accessibility::setLabelFor(Label8, mOut);
    Accessibility::setAnnouncer(lbStep);
    DescribeStep();
}

QString TForm1::BoxText(const TPanel *box) const
{
    // Between runs a cell reads the learner's prediction, and after a run that judged it, the verdict.
    if (const qsizetype j = std::find(ZA.begin(), ZA.end(), box) - ZA.begin();
        j <= 10 && Prediction[j] && !PredictionEdit[j]->isHidden()) {
        QString text = QStringLiteral("прогноз %1").arg(*Prediction[j]);
        if (Verdict[j] != Judgement::None)
            text += Verdict[j] == Judgement::Right ? QStringLiteral(", верно") : QStringLiteral(", неверно");
        return text;
    }
    return box->Caption() == Unknown ? UnknownSpoken : box->Caption();
}

void TForm1::ExposeBox(TPanel *box)
{
    Accessibility::setValueText(box, BoxText(box));
    box->setAccessibleDescription(spokenUse(useOf(box)));
}

// Orca presents a button's description whenever the button gains the focus and in its "where am I" command,
// so a learner hears the step without leaving the button they press.
void TForm1::DescribeStep()
{
    QString said;
    if (const TLabel *line = Accessibility::currentItem(CodePanel)) {
        // The parts stand apart by semicolons, the one that closes a statement among them.
        QString code = line->Caption().trimmed();
        if (code.endsWith(QLatin1Char(';')))
            code.chop(1);
        said = QStringLiteral("Строка %1: %2").arg(ACodeString.indexOf(line) + 1).arg(code);
        for (BoxUse use : {BoxUse::Written, BoxUse::Read}) {
            QStringList values;
            for (TPanel *box : ValueBoxes())
                if (useOf(box) == use)
                    values << QStringLiteral("%1 = %2").arg(box->accessibleName(), BoxText(box));
            if (!values.isEmpty())
                said += QStringLiteral("; %1 %2").arg(spokenUse(use), values.join(QStringLiteral(", ")));
        }
    } else if (!ScreenLines.isEmpty()) {
        // Between runs: what the program left on the screen, and the verdict on the predictions.
        said = ScreenLines.last();
        if (!lbVerdict->Caption().isEmpty())
            said += QStringLiteral("; ") + lbVerdict->Caption();
    }
    for (TBitBtn *button : {bbStart, bbNext, bbPauseAuto})
        button->setAccessibleDescription(said);
    Accessibility::announce(lbStep, said);
}
