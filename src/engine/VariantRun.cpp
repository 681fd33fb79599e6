// SPDX-License-Identifier: MIT
#include "VariantRun.h"

#include "engine/Engine.h"

namespace {

// A value box as a trace row shows it: the value only where the step wrote or read it.
BoxShown traced(const BoxShown &box)
{
    return box.use == BoxUse::None ? BoxShown{} : box;
}

} // namespace

QList<TraceStep> runVariant(const Variant &v)
{
    QList<TraceStep> steps;
    for (const StepRecord &r : Engine::RunOf(v)) {
        TraceStep s{r.step, r.ran, traced(r.i), traced(r.k), {}, r.printed};
        for (int j = 0; j < Variant::Cells; ++j)
            s.A[j] = traced(r.A[j]);
        steps.append(s);
    }
    return steps;
}

QList<TraceStep> swapLoopSteps(const Variant &v)
{
    return runVariant(v).mid(Variant::FirstSwapStep - 1, v.swapSteps());
}
