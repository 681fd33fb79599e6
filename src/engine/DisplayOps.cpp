// SPDX-License-Identifier: MIT
// The display operations: the only way the engine changes what the code view and the value boxes show. They
// set the shown record; the window draws it at the end of the command.

#include "window/Unit1.h"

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
