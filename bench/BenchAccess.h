// SPDX-License-Identifier: MIT
// The benchmarks' door into the form's private handlers and state, which Unit1.h opens with one friend line.
#pragma once

#include "window/Unit1.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class BenchAccess
{
public:
    explicit BenchAccess(TForm1 &form) : form_(form) {}

    void start() { form_.bbStartClick(nullptr); }
    void next() { form_.bbNextClick(nullptr); }
    void automatic() { form_.bbAutoClick(nullptr); }
    void stop() { form_.bbStopClick(nullptr); }
    void back() { form_.bbBackClick(nullptr); }
    void goToStep(int k) { form_.GoToStep(k); }
    // The step the window shows, and the run's steps as the form keeps them.
    int shownStep() const { return form_.engine_.Shown.step; }
    const QList<StepRecord> &trace() const { return form_.engine_.Trace; }
    std::int32_t nextStep() const { return form_.engine_.NextStep; }
    bool automaticMode() const { return form_.engine_.Auto; }
    TTimer *timer() const { return form_.Timer1; }
    // Shows the trace tab, which builds it the first time.
    void showTraceTab() { form_.PageControl1->setCurrentWidget(form_.traceSheet_); }

private:
    TForm1 &form_;
};

namespace Stats {

// Nearest-rank percentile of nanosecond samples, in milliseconds; the samples are copied, not reordered.
inline double percentileMs(std::vector<std::int64_t> ns, double p)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(ns.size() - 1) + 0.5);
    return static_cast<double>(ns[std::min(rank, ns.size() - 1)]) / 1e6;
}

inline double medianMs(const std::vector<std::int64_t> &ns)
{
    return percentileMs(ns, 50);
}
inline double worstMs(const std::vector<std::int64_t> &ns)
{
    return percentileMs(ns, 100);
}

} // namespace Stats
