// SPDX-License-Identifier: MIT
// A variant's run taken by the engine without a window: what each step does, as the trace tab shows it, for
// the printed sheets and their answer key.
#pragma once

#include "engine/StepRecord.h"
#include "engine/Variant.h"

#include <QList>
#include <QString>
#include <array>

// One step of a run as a row of the trace tab: the line it ran (19 for the end), and, for each variable, the
// value it wrote or read with that use, or nothing where the step left it alone; what it printed, "\n" for a
// line break.
struct TraceStep
{
    int step = 0;
    int line = 0;
    BoxShown i, k;
    std::array<BoxShown, Variant::Cells> A;
    QString printed;

    bool operator==(const TraceStep &) const = default;
};

// Every step of the variant's run as the engine's step machine takes them: Variant::steps() of them. A for
// loop's line runs once on entry, setting its variable, and once after each pass, adding one and leaving past
// the bound; an index is no value read, so A[i] := i reads i but write(A[i]:3) only A[i].
QList<TraceStep> runVariant(const Variant &variant);

// The steps of the swap loop alone (lines 11 to 16): its entry, its passes, and the step that leaves it.
QList<TraceStep> swapLoopSteps(const Variant &variant);
