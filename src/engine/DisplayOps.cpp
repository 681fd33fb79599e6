// SPDX-License-Identifier: MIT
// The display operations: the only way the engine changes what the code view and the value boxes show.

#include "window/Unit1.h"

#include "toolkit/Accessibility.h"

void TForm1::MarkLines(LineSet S)
{
    for (qsizetype i = 0; i < ACodeString.size(); ++i) {
        const bool marked = InSet(S, int(i + 1));
        ACodeString[i]->setFontColor(marked ? clBlue : clBlack);
        ACodeString[i]->setAccessibleDescription(marked ? MarkedLineNote : QString());
    }
}

void TForm1::SelectLine(int n)
{
    for (TLabel *line : std::as_const(ACodeString))
        line->setColor(clWhite);
    const bool shown = n >= 1 && n <= ACodeString.size();
    if (shown)
        ACodeString[n - 1]->setColor(clYellow);
    Accessibility::setCurrentItem(CodePanel, shown ? ACodeString[n - 1] : nullptr);
}

void TForm1::PaintBox(TPanel *box, int role)
{
    switch (role) {
    case -1:
        box->setColor(clRead);
        break;
    case 0:
        box->setColor(clInfoBk);
        break;
    case 1:
        box->setColor(clYellow);
        break;
    default:
        break;
    }
}

void TForm1::ShowValue(TPanel *box, const QString &text, bool markWritten)
{
    box->setCaption(text);
    if (markWritten)
        PaintWritten(box);
}

void TForm1::ResetCells()
{
    for (TPanel *cell : ZA)
        cell->setColor(clInfoBk);
}

void TForm1::PaintCells(CellSet S, TColor colour)
{
    for (int j = 0; j <= 10; ++j)
        if (InSet(S, j))
            ZA[j]->setColor(colour);
}
