// SPDX-License-Identifier: MIT
// The form's value boxes, and the part of the engine's shown record that each draws.
#include "Unit1.h"

#include <algorithm>
#include <utility>

TForm1 *Form1 = nullptr;

QList<TPanel *> TForm1::ValueBoxes() const
{
    QList<TPanel *> boxes{z_i, z_k};
    for (TPanel *cell : ZA)
        boxes << cell;
    return boxes;
}

const BoxShown *TForm1::Shows(const TPanel *box) const
{
    const StepRecord &shown = engine_.Shown;
    if (box == z_i)
        return &shown.i;
    if (box == z_k)
        return &shown.k;
    // A cell's position in ZA is its index in the record: the box at ZA[3] gives j = 3. A box
    // found nowhere gives j = 11, the array's size, which the test below turns into null.
    const auto j = std::find(ZA.begin(), ZA.end(), box) - ZA.begin();
    return j <= 10 ? &shown.A[j] : nullptr;
}

BoxShown *TForm1::Shows(const TPanel *box)
{
    // as_const picks the const overload; without it this one would call itself without end.
    return const_cast<BoxShown *>(std::as_const(*this).Shows(box));
}

// Only the box is checked here; role reaches the engine as given.
void TForm1::PaintBox(TPanel *box, int role)
{
    if (BoxShown *shown = Shows(box))
        engine_.PaintBox(*shown, role);
}

void TForm1::ShowValue(TPanel *box, std::optional<std::int32_t> value, bool markWritten)
{
    if (BoxShown *shown = Shows(box))
        engine_.ShowValue(*shown, value, markWritten);
}
