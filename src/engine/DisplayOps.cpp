// SPDX-License-Identifier: MIT
// The display operations: the only way the step machine changes what the code view and the value boxes show.
// They set the shown record, which the window draws when the command ends.

#include "engine/Engine.h"

void Engine::MarkLines(LineSet S)
{
    Shown.loop = S;
}

void Engine::SelectLine(int n)
{
    Shown.line = n >= 1 && n <= Variant::Lines ? n : 0;
    Shown.ran = Shown.line;
}

void Engine::PaintBox(BoxShown &box, int role)
{
    if (role < -1 || role > 1)
        return;
    box.use = role < 0 ? BoxUse::Read : role > 0 ? BoxUse::Written : BoxUse::None;
}

void Engine::ShowValue(BoxShown &box, std::optional<std::int32_t> value, bool markWritten)
{
    box.value = value;
    if (markWritten)
        PaintWritten(box);
}

void Engine::ResetCells()
{
    for (BoxShown &cell : Shown.A)
        cell.use = BoxUse::None;
}

void Engine::PaintCells(CellSet S, BoxUse use)
{
    for (int j = 0; j < Variant::Cells; ++j)
        if (InSet(S, j))
            Shown.A[j].use = use;
}
