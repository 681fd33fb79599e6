// SPDX-License-Identifier: MIT
// How long one step takes, from the button's handler to the window's pixels, over whole offscreen runs.

#include "BenchAccess.h"

#include "toolkit/TApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

// A whole run is 92 steps: Start performs the first and Next each of the others; the 92nd ends the run.
constexpr int StepsPerRun = 92;

enum class Repaint {
    // The whole window updated at once: every widget that cannot keep its pixels repaints, changed or not;
    // opaque widgets that did not change keep theirs in the backing store. The upper bound of what a step
    // costs.
    Full,
    // Only what the step marked dirty, as the event loop would paint it: what the learner really waits for.
    Dirty,
};

struct Samples
{
    std::vector<std::int64_t> all;
    std::map<std::int32_t, std::vector<std::int64_t>> byState;
    std::int64_t worst = -1;
    std::int32_t worstState = -1;
    int worstRun = -1;
    int worstStep = -1;
};

// Leaves nothing pending, so that no step pays for work the one before it left behind.
void drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Delivers what the step posted (layout requests as well as the paint request), as the event loop would next.
// For the whole window, update() first widens the pending paint to all of it: the same as repaint(), except
// that no posted layout work is left out of the time.
void repaint(TForm1 &form, Repaint mode)
{
    if (mode == Repaint::Full)
        form.update();
    QCoreApplication::sendPostedEvents();
}

// One whole run; records each step's time when samples is given.
void run(TForm1 &form, Repaint mode, Samples *samples, int runIndex)
{
    BenchAccess access(form);
    drain();
    for (int step = 0; step < StepsPerRun; ++step) {
        const std::int32_t state = access.nextStep();
        const auto t0 = Clock::now();
        if (step == 0)
            access.start();
        else
            access.next();
        repaint(form, mode);
        const auto t1 = Clock::now();
        drain();
        if (!samples)
            continue;
        const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
        samples->all.push_back(ns);
        samples->byState[state].push_back(ns);
        if (ns > samples->worst) {
            samples->worst = ns;
            samples->worstState = state;
            samples->worstRun = runIndex;
            samples->worstStep = step + 1;
        }
    }
    if (access.nextStep() != 0) {
        std::fprintf(stderr, "The run did not end after %d steps (next state %d).\n", StepsPerRun,
                     access.nextStep());
        std::exit(2);
    }
}

// Counts the paint events of one untimed run, to show what each repaint mode really paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double paintsPerStep(TForm1 &form, Repaint mode)
{
    PaintCounter counter;
    drain();
    qApp->installEventFilter(&counter);
    run(form, mode, nullptr, 0);
    qApp->removeEventFilter(&counter);
    return static_cast<double>(counter.paints) / StepsPerRun;
}

// Where the whole-window repaint goes: each widget's own painting (no background, no children) rendered into
// an image, so that no flush to the screen is counted; what the sum leaves of a repaint() is Qt's own
// overhead.
void reportWidgetCosts(TForm1 &form)
{
    struct Cost
    {
        double ms;
        QWidget *widget;
    };
    std::vector<Cost> costs;
    std::map<QString, std::pair<int, double>> byClass;
    double total = 0;
    QList<QWidget *> widgets = form.findChildren<QWidget *>();
    widgets.prepend(&form);
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
        std::vector<std::int64_t> ns;
        for (int i = 0; i < 21; ++i) {
            const auto t0 = Clock::now();
            w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            ns.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count());
        }
        const double ms = Stats::medianMs(ns);
        costs.push_back({ms, w});
        auto &cls = byClass[QString::fromLatin1(w->metaObject()->className())];
        ++cls.first;
        cls.second += ms;
        total += ms;
    }
    std::sort(costs.begin(), costs.end(), [](const Cost &a, const Cost &b) { return a.ms > b.ms; });
    std::printf(
        "\nOwn painting of the %zu visible widgets, each rendered alone (median of 21): %.3f ms in all\n",
        costs.size(), total);
    for (const auto &[name, cls] : byClass)
        std::printf("  %-16s %3d widgets %8.3f ms\n", qPrintable(name), cls.first, cls.second);
    std::printf("  the dearest:\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(costs.size(), 6); ++i) {
        const QWidget *w = costs[i].widget;
        std::printf("  %8.3f ms  %-16s %-22s %dx%d\n", costs[i].ms, w->metaObject()->className(),
                    qPrintable(w->objectName().left(22)), w->width(), w->height());
    }
}

// Back at the last step of a run, where the most steps lie behind: Back and the repaint it asks for, then an
// untimed Next to stand there again.
Samples timeBackAtTheLastStep(TForm1 &form, int samples)
{
    BenchAccess access(form);
    drain();
    access.start();
    for (int step = 2; step < StepsPerRun; ++step)
        access.next();
    drain();
    Samples s;
    for (int i = 0; i < samples; ++i) {
        const std::int32_t state = access.nextStep();
        const auto t0 = Clock::now();
        access.back();
        repaint(form, Repaint::Dirty);
        const std::int64_t ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
        drain();
        access.next();
        drain();
        s.all.push_back(ns);
        s.byState[state].push_back(ns);
        if (ns > s.worst) {
            s.worst = ns;
            s.worstState = state;
            s.worstStep = StepsPerRun - 1;
            s.worstRun = i;
        }
    }
    access.stop();
    drain();
    return s;
}

void report(const char *name, const char *key, const Samples &s, double paints)
{
    std::printf("\n%s: %zu steps, %.1f widgets painted per step\n", name, s.all.size(), paints);
    std::printf("  median %.3f ms, p99 %.3f ms, worst %.3f ms (state %d, step %d of run %d)\n",
                Stats::medianMs(s.all), Stats::percentileMs(s.all, 99), Stats::worstMs(s.all), s.worstState,
                s.worstStep, s.worstRun + 1);
    std::printf("  %6s %6s %10s %10s\n", "state", "steps", "median ms", "worst ms");
    for (const auto &[state, ns] : s.byState)
        std::printf("  %6d %6zu %10.3f %10.3f%s\n", state, ns.size(), Stats::medianMs(ns), Stats::worstMs(ns),
                    state == s.worstState ? "  <- worst" : "");
    std::printf("RESULT %s_median_ms=%.3f\nRESULT %s_p99_ms=%.3f\nRESULT %s_worst_ms=%.3f\nRESULT "
                "%s_worst_state=%d\n",
                key, Stats::medianMs(s.all), key, Stats::percentileMs(s.all, 99), key, Stats::worstMs(s.all),
                key, s.worstState);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    constexpr int warmUps = 2;

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The window was never exposed.\n");
        return 2;
    }

    Samples full, dirty;
    for (int i = 0; i < warmUps; ++i) {
        run(form, Repaint::Full, nullptr, i);
        run(form, Repaint::Dirty, nullptr, i);
    }
    // Alternating the modes run by run shares any background load fairly between them.
    for (int i = 0; i < runs; ++i) {
        run(form, Repaint::Full, &full, i);
        run(form, Repaint::Dirty, &dirty, i);
    }

    std::printf("Step time on %s, %d runs of %d steps after %d warm-up runs\n",
                qPrintable(QGuiApplication::platformName()), runs, StepsPerRun, warmUps);
    report("Handler + paint of the whole window", "step_full", full, paintsPerStep(form, Repaint::Full));
    report("Handler + delivery of the pending paint (dirty widgets only)", "step_dirty", dirty,
           paintsPerStep(form, Repaint::Dirty));
    reportWidgetCosts(form);

    const Samples back = timeBackAtTheLastStep(form, runs * 10);
    std::printf("\nBack at step %d of %d, and the repaint it asks for: %zu times\n", StepsPerRun - 1,
                StepsPerRun, back.all.size());
    std::printf("  median %.3f ms, worst %.3f ms\nRESULT back_median_ms=%.3f\nRESULT back_worst_ms=%.3f\n",
                Stats::medianMs(back.all), Stats::worstMs(back.all), Stats::medianMs(back.all),
                Stats::worstMs(back.all));

    // The same steps with the window drawn twice as large, as on a projector.
    form.SetZoom(2.0);
    Samples zoomedFull, zoomedDirty;
    run(form, Repaint::Full, nullptr, 0);
    for (int i = 0; i < runs; ++i) {
        run(form, Repaint::Full, &zoomedFull, i);
        run(form, Repaint::Dirty, &zoomedDirty, i);
    }
    report("At zoom 2: handler + paint of the whole window", "step_zoom2_full", zoomedFull,
           paintsPerStep(form, Repaint::Full));
    report("At zoom 2: handler + delivery of the pending paint", "step_zoom2_dirty", zoomedDirty,
           paintsPerStep(form, Repaint::Dirty));
    return 0;
}
