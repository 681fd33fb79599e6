// SPDX-License-Identifier: MIT
// An independent model of a variant's run, written from the listing's own loops rather than from the engine's
// numbered states: what the engine's run, the trace and the sheets are held to, beside the Pascal compiler.
#pragma once

#include "engine/VariantRun.h"

#include <functional>

namespace RunModel {

// Builds a run step by step: each step's row starts blank and says only what that step did.
class Run
{
public:
    explicit Run(const Variant &v) : v_(v) {}

    QList<TraceStep> steps;

    TraceStep &step(int line)
    {
        TraceStep s;
        s.step = int(steps.size()) + 1;
        s.line = line;
        steps.append(s);
        return steps.last();
    }
    static void wrote(BoxShown &box, std::int32_t value) { box = {value, BoxUse::Written}; }
    static void read(BoxShown &box, std::int32_t value) { box = {value, BoxUse::Read}; }

    // for i := from to `to` do body, on line `line`: the entry, then each pass followed by the line again.
    void forLoop(int line, int from, int to, const std::function<void()> &body)
    {
        i = from;
        wrote(step(line).i, i);
        for (;;) {
            body();
            ++i;
            wrote(step(line).i, i);
            if (i > to)
                break;
        }
    }

    void writeCell(int line)
    {
        TraceStep &s = step(line);
        read(s.A[i], A[i]);
        s.printed = v_.printed(A[i]);
    }

    const Variant &v_;
    std::array<std::int32_t, Variant::Cells> A{};
    std::int32_t i = 0, k = 0;
};

} // namespace RunModel

inline QList<TraceStep> modelRun(const Variant &v)
{
    RunModel::Run run(v);
    auto &A = run.A;
    auto &i = run.i;
    auto &k = run.k;
    run.forLoop(6, 0, 10, [&] {
        A[i] = v.fill(i);
        TraceStep &s = run.step(Variant::FillLine);
        RunModel::Run::wrote(s.A[i], A[i]);
        // Only a fill that uses i reads it; every fill in the table does.
        RunModel::Run::read(s.i, i);
    });
    run.forLoop(8, 0, 10, [&] { run.writeCell(Variant::FirstWriteLine); });
    run.step(10).printed = QStringLiteral("\n");
    run.forLoop(Variant::SwapLoopLine, 0, v.bound, [&] {
        const int p = v.partner(i);
        k = A[i];
        TraceStep &s13 = run.step(13);
        RunModel::Run::wrote(s13.k, k);
        RunModel::Run::read(s13.A[i], A[i]);
        A[i] = A[p];
        TraceStep &s14 = run.step(Variant::SwapLine);
        RunModel::Run::wrote(s14.A[i], A[i]);
        RunModel::Run::read(s14.A[p], A[p]);
        A[p] = k;
        TraceStep &s15 = run.step(Variant::SwapBackLine);
        RunModel::Run::wrote(s15.A[p], A[p]);
        RunModel::Run::read(s15.k, k);
    });
    run.forLoop(17, 0, 10, [&] { run.writeCell(Variant::SecondWriteLine); });
    run.step(19);
    return run.steps;
}
