// SPDX-License-Identifier: MIT
// How evenly the automatic mode steps, driven by the real timer and event loop; nothing here calls a step.

#include "BenchAccess.h"

#include "toolkit/TApplication.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Notes when each timer event starts its delivery. A tick's step runs inside that delivery, so the last timer
// event before the step's end is the tick that started it, whichever object it went to.
class TickWatch : public QObject
{
public:
    explicit TickWatch(const QElapsedTimer &clock) : clock_(clock) {}
    qint64 lastTimerEvent = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            lastTimerEvent = clock_.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer &clock_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 25;
    const int floorTicks = argc > 2 ? std::atoi(argv[2]) : 10;

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The window was never exposed.\n");
        return 2;
    }
    BenchAccess access(form);
    const int period = access.timer()->Interval();

    QElapsedTimer clock;
    clock.start();
    TickWatch watch(clock);
    app.installEventFilter(&watch);

    // stepEnd[0] is the end of the step that the Auto button performs itself; the timer's period starts
    // there.
    std::vector<qint64> tickStart(1, -1), stepEnd;
    // Connected after the form's own handler, so it runs the moment the step has ended.
    QObject::connect(access.timer(), &TTimer::OnTimer, &app, [&](QObject *) {
        tickStart.push_back(watch.lastTimerEvent);
        stepEnd.push_back(clock.nsecsElapsed());
        if (static_cast<int>(stepEnd.size()) > ticks) {
            access.stop();
            app.quit();
        }
    });
    QTimer::singleShot(0, &app, [&] {
        const qint64 begin = clock.nsecsElapsed();
        access.automatic();
        tickStart[0] = begin;
        stepEnd.push_back(clock.nsecsElapsed());
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [&] {
        std::fprintf(stderr, "The automatic run stalled after %zu ticks.\n", stepEnd.size() - 1);
        std::exit(2);
    });
    watchdog.start((ticks + 10) * period);
    app.exec();
    app.removeEventFilter(&watch);

    // The floor: a bare TTimer in the same loop, re-armed on each tick as the form does, with no step or
    // repaint.
    std::vector<std::int64_t> floorLateness;
    {
        TTimer bare;
        qint64 armed = 0;
        QObject::connect(&bare, &TTimer::OnTimer, &app, [&](QObject *) {
            const qint64 now = clock.nsecsElapsed();
            floorLateness.push_back(std::llabs(now - armed - qint64(period) * 1000000));
            bare.setEnabled(false);
            if (static_cast<int>(floorLateness.size()) >= floorTicks) {
                app.quit();
                return;
            }
            armed = clock.nsecsElapsed();
            bare.setEnabled(true);
        });
        armed = clock.nsecsElapsed();
        bare.setEnabled(true);
        watchdog.start((floorTicks + 10) * period);
        app.exec();
        watchdog.stop();
    }

    // A tick's step re-arms the timer as it ends, so each tick is due one period after the previous step
    // ended.
    std::vector<std::int64_t> lateness, gross, stepTime;
    std::printf("Automatic mode on %s, period %d ms, %d ticks\n", qPrintable(QGuiApplication::platformName()),
                period, ticks);
    std::printf("  %4s %12s %12s %12s %12s\n", "tick", "interval ms", "prev step ms", "late ms", "step ms");
    for (std::size_t n = 1; n < stepEnd.size(); ++n) {
        const qint64 interval = tickStart[n] - tickStart[n - 1];
        const qint64 previousStep = stepEnd[n - 1] - tickStart[n - 1];
        const qint64 late = tickStart[n] - stepEnd[n - 1] - qint64(period) * 1000000;
        lateness.push_back(std::llabs(late));
        gross.push_back(std::llabs(interval - qint64(period) * 1000000));
        stepTime.push_back(stepEnd[n] - tickStart[n]);
        std::printf("  %4zu %12.3f %12.3f %12.3f %12.3f\n", n, interval / 1e6, previousStep / 1e6, late / 1e6,
                    (stepEnd[n] - tickStart[n]) / 1e6);
    }
    std::printf(
        "Deviation of the interval from one period plus the previous step's time: median %.3f ms, worst "
        "%.3f ms\n",
        Stats::medianMs(lateness), Stats::worstMs(lateness));
    std::printf(
        "Deviation of the bare interval from one period (includes the step's own time): median %.3f ms, "
        "worst %.3f ms\n",
        Stats::medianMs(gross), Stats::worstMs(gross));
    std::printf(
        "Step time inside a tick (handler only; the repaint follows later in the loop): median %.3f ms, "
        "worst %.3f ms\n",
        Stats::medianMs(stepTime), Stats::worstMs(stepTime));
    std::printf(
        "Floor, a bare TTimer re-armed on each tick, %d ticks: lateness median %.3f ms, worst %.3f ms\n",
        floorTicks, Stats::medianMs(floorLateness), Stats::worstMs(floorLateness));
    std::printf("RESULT rhythm_floor_median_ms=%.3f\nRESULT rhythm_floor_worst_ms=%.3f\n",
                Stats::medianMs(floorLateness), Stats::worstMs(floorLateness));
    std::printf(
        "RESULT rhythm_median_ms=%.3f\nRESULT rhythm_worst_ms=%.3f\nRESULT rhythm_gross_median_ms=%.3f\n"
        "RESULT rhythm_gross_worst_ms=%.3f\nRESULT rhythm_ticks=%zu\n",
        Stats::medianMs(lateness), Stats::worstMs(lateness), Stats::medianMs(gross), Stats::worstMs(gross),
        lateness.size());
    return 0;
}
