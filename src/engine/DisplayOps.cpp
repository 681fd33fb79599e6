// SPDX-License-Identifier: MIT
// The display operations: the only way the engine changes what the code view and the value boxes show. They
// set the shown record, and DrawShown draws it on the window at the end of the command.

#include "window/Unit1.h"

#include "toolkit/Accessibility.h"

#include <QCoreApplication>

void TForm1::MarkLines(LineSet S)
{
    Shown.loop = S;
}

void TForm1::SelectLine(int n)
{
    Shown.line = n >= 1 && n <= ACodeString.size() ? n : 0;
    Shown.ran = Shown.line;
}

BoxShown *TForm1::Shows(const TPanel *box)
{
    if (box == z_i)
        return &Shown.i;
    if (box == z_k)
        return &Shown.k;
    const auto j = std::find(ZA.begin(), ZA.end(), box) - ZA.begin();
    return j <= 10 ? &Shown.A[j] : nullptr;
}

void TForm1::PaintBox(TPanel *box, int role)
{
    BoxShown *shown = Shows(box);
    if (!shown || role < -1 || role > 1)
        return;
    shown->use = role < 0 ? BoxUse::Read : role > 0 ? BoxUse::Written : BoxUse::None;
}

void TForm1::ShowValue(TPanel *box, std::optional<std::int32_t> value, bool markWritten)
{
    if (BoxShown *shown = Shows(box))
        shown->value = value;
    if (markWritten)
        PaintWritten(box);
}

void TForm1::ResetCells()
{
    for (BoxShown &cell : Shown.A)
        cell.use = BoxUse::None;
}

void TForm1::PaintCells(CellSet S, BoxUse use)
{
    for (int j = 0; j <= 10; ++j)
        if (InSet(S, j))
            Shown.A[j].use = use;
}

void TForm1::DrawShown()
{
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
    if (const QString text = ScreenText(); text != mOut->toPlainText()) {
        const int endOfLastLine = int(text.size()) - int(Shown.screenTrailingBreak);
        mOut->showText(text, Shown.screenCaret == ScreenCaret::Top             ? 0
                             : Shown.screenCaret == ScreenCaret::EndOfLastLine ? endOfLastLine
                                                                               : int(text.size()));
    }

    lbStep->setCaption(
        Shown.step > 0
            ? QCoreApplication::translate("Step", "Шаг %1 из %2").arg(Shown.step).arg(Program.steps())
            : QString());
    bbBack->setEnabled(MayGoBack() && Shown.step > 1);
    DrawTrace();
    DescribeStep();
}
