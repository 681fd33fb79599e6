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
#include <functional>
#include <malloc.h>
#include <map>
#include <set>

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

// Another variant chosen between runs, and the window painted whole: the code view's and the listing's
// lines, the title, the task line and, on the trace tab, its listing and an emptied table. The variants
// take turns through all 100, so that each change is a real one.
void timeVariantChanges(TForm1 &form, const char *where, const char *key, int samples)
{
    drain();
    std::vector<std::int64_t> ns;
    for (int i = 0; i < samples; ++i) {
        const int number = (i * 37 + 1) % Variant::Count;
        const auto t0 = Clock::now();
        const bool changed = form.SetVariant(number);
        repaint(form, Repaint::Full);
        ns.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count());
        if (!changed) {
            std::fprintf(stderr, "The window refused variant %d.\n", number);
            std::exit(2);
        }
        drain();
    }
    form.SetVariant(0);
    drain();
    std::printf(
        "Variant changed and the whole window painted, %s: median %.3f ms, worst %.3f ms (%d changes)\n",
        where, Stats::medianMs(ns), Stats::worstMs(ns), samples);
    std::printf("RESULT variant_%s_median_ms=%.3f\nRESULT variant_%s_worst_ms=%.3f\n", key,
                Stats::medianMs(ns), key, Stats::worstMs(ns));
}

// Goes through the rest of the run, untimed, until it ends by itself, and paints what that left pending.
void runToTheEnd(TForm1 &form)
{
    BenchAccess access(form);
    if (access.nextStep() == 0)
        access.start();
    while (access.nextStep() != 0)
        access.next();
    drain();
    if (access.shownStep() != StepsPerRun) {
        std::fprintf(stderr, "The run ended at step %d, not %d.\n", access.shownStep(), StepsPerRun);
        std::exit(2);
    }
}

// From the end of a run that ended by itself, the jump to step `to` and the repaint it asks for. Forward
// again is Next's work, one step at a time (rows beyond the shown step are cut): the way back to the end
// is untimed. The targets and repaint modes take turns, so that background load falls on all alike.
std::map<std::pair<int, Repaint>, Samples> timeJumpsFromTheEnd(TForm1 &form, const std::vector<int> &targets,
                                                               int samples)
{
    BenchAccess access(form);
    std::map<std::pair<int, Repaint>, Samples> all;
    constexpr int warmUps = 2;
    for (int i = -warmUps; i < samples; ++i)
        for (int to : targets)
            for (Repaint mode : {Repaint::Full, Repaint::Dirty}) {
                runToTheEnd(form);
                const auto t0 = Clock::now();
                access.goToStep(to);
                repaint(form, mode);
                const std::int64_t ns =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
                drain();
                if (access.shownStep() != to || access.nextStep() == 0 || access.automaticMode()) {
                    std::fprintf(stderr, "The jump to step %d from the end showed step %d (next state %d).\n",
                                 to, access.shownStep(), access.nextStep());
                    std::exit(2);
                }
                if (i < 0)
                    continue;
                Samples &s = all[{to, mode}];
                s.all.push_back(ns);
                if (ns > s.worst) {
                    s.worst = ns;
                    s.worstStep = to;
                    s.worstRun = i;
                }
            }
    access.stop();
    drain();
    return all;
}

// A count of the heap bytes that one stretch of code allocates and keeps: every block that malloc, calloc or
// realloc hands out on this thread while counting, less every block freed, each at the size malloc really
// gave it plus the word malloc keeps before it. Only with glibc's malloc: not with a sanitizer, which has its
// own, nor on Windows.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define POLYOBMEN_COUNTS_MALLOC 1
thread_local bool countingHeap = false;
thread_local long long countedHeapBytes = 0;

long long blockBytes(void *block)
{
    return block ? static_cast<long long>(malloc_usable_size(block) + sizeof(std::size_t)) : 0;
}
#endif

} // namespace

#ifdef POLYOBMEN_COUNTS_MALLOC
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void __libc_free(void *);

void *malloc(std::size_t size)
{
    void *block = __libc_malloc(size);
    if (countingHeap)
        countedHeapBytes += blockBytes(block);
    return block;
}

void *calloc(std::size_t count, std::size_t size)
{
    void *block = __libc_calloc(count, size);
    if (countingHeap)
        countedHeapBytes += blockBytes(block);
    return block;
}

void *realloc(void *old, std::size_t size)
{
    const long long before = countingHeap ? blockBytes(old) : 0;
    void *block = __libc_realloc(old, size);
    if (countingHeap && (block || size == 0))
        countedHeapBytes += blockBytes(block) - before;
    return block;
}

void free(void *block)
{
    if (countingHeap)
        countedHeapBytes -= blockBytes(block);
    __libc_free(block);
}
}
#endif

namespace {

// The heap bytes that a copy of a run's history takes, made from the original record by record. Shared as
// held, each text and each list of screen lines is made once, at the original's capacity, and shared by the
// copy's records exactly as the original's records share theirs (a QString or QStringList copied from one
// record to the next shares its data until one of them changes); unshared, every record gets texts of its
// own. A text made from a literal has no heap block and is copied as it is. What the copy's own making
// needs (the maps that tell which texts are the same) is made before the count starts.
long long historyBytes(const QList<StepRecord> &trace, bool sharedAsHeld)
{
#ifdef POLYOBMEN_COUNTS_MALLOC
    const auto onHeap = [](const QString &text) { return const_cast<QString &>(text).data_ptr().d_ptr(); };
    std::vector<const QString *> texts;
    std::vector<const QStringList *> lists;
    std::map<const void *, int> textIndex, listIndex;
    const auto textOf = [&](const QString &text) {
        if (!onHeap(text))
            return -1;
        const auto [at, added] = textIndex.try_emplace(
            sharedAsHeld ? static_cast<const void *>(onHeap(text)) : &text, int(texts.size()));
        if (added)
            texts.push_back(&text);
        return at->second;
    };
    struct Plan
    {
        int printed;
        int lines;
    };
    std::vector<Plan> plans;
    std::vector<std::vector<int>> linesOfList;
    for (const StepRecord &r : trace) {
        Plan plan{textOf(r.printed), -1};
        if (r.screenLines.capacity() > 0) {
            const void *id =
                sharedAsHeld ? static_cast<const void *>(r.screenLines.constData()) : &r.screenLines;
            const auto [at, added] = listIndex.try_emplace(id, int(lists.size()));
            if (added) {
                lists.push_back(&r.screenLines);
                linesOfList.emplace_back();
                for (const QString &line : r.screenLines)
                    linesOfList.back().push_back(textOf(line));
            }
            plan.lines = at->second;
        }
        plans.push_back(plan);
    }
    std::vector<QString> madeTexts;
    madeTexts.reserve(texts.size());
    std::vector<QStringList> madeLists;
    madeLists.reserve(lists.size());
    QList<StepRecord> copy;

    countedHeapBytes = 0;
    countingHeap = true;
    for (const QString *text : texts) {
        QString made;
        made.reserve(text->capacity());
        made.append(*text);
        madeTexts.push_back(std::move(made));
    }
    for (std::size_t n = 0; n < lists.size(); ++n) {
        QStringList made;
        made.reserve(lists[n]->capacity());
        for (qsizetype line = 0; line < lists[n]->size(); ++line) {
            const int text = linesOfList[n][std::size_t(line)];
            made.append(text < 0 ? lists[n]->at(line) : madeTexts[std::size_t(text)]);
        }
        madeLists.push_back(std::move(made));
    }
    copy.reserve(trace.capacity());
    for (qsizetype n = 0; n < trace.size(); ++n) {
        StepRecord record = trace[n];
        const Plan &plan = plans[std::size_t(n)];
        if (plan.printed >= 0)
            record.printed = madeTexts[std::size_t(plan.printed)];
        record.screenLines = plan.lines >= 0 ? madeLists[std::size_t(plan.lines)] : QStringList();
        copy.append(std::move(record));
    }
    countingHeap = false;
    const long long bytes = countedHeapBytes;
    // Nothing of the copy may be shared with the original, or the count would leave it out.
    for (qsizetype n = 0; n < trace.size(); ++n)
        if ((onHeap(trace[n].printed) && onHeap(trace[n].printed) == onHeap(copy[n].printed)) ||
            (trace[n].screenLines.capacity() > 0 &&
             trace[n].screenLines.constData() == copy[n].screenLines.constData())) {
            std::fprintf(stderr, "The copy of record %lld shares the original's texts.\n",
                         static_cast<long long>(n));
            std::exit(2);
        }
    return bytes;
#else
    (void)trace;
    (void)sharedAsHeld;
    return -1;
#endif
}

// The history of one whole run, as the form holds it at the run's end.
void reportHistory(TForm1 &form)
{
    BenchAccess access(form);
    runToTheEnd(form);
    const QList<StepRecord> &trace = access.trace();
    const long long held = historyBytes(trace, true);
    const long long unshared = historyBytes(trace, false);
    std::printf(
        "\nHistory of one whole run: %lld records (room for %lld) of %zu bytes: %zu bytes in the list\n",
        static_cast<long long>(trace.size()), static_cast<long long>(trace.capacity()), sizeof(StepRecord),
        sizeof(StepRecord) * std::size_t(trace.capacity()));
    if (held < 0) {
        std::printf("  not counted: the heap counter does not run beside a sanitizer\n");
        return;
    }
    // The list's buffer alone takes this much: a count below it means the counter missed allocations.
    if (held < static_cast<long long>(sizeof(StepRecord)) * trace.capacity()) {
        std::fprintf(stderr, "The heap counter saw %lld bytes, less than the list's buffer.\n", held);
        std::exit(2);
    }
    std::printf("  heap bytes of a copy made as the form holds it, texts shared alike: %lld\n", held);
    std::printf("  heap bytes of a copy in which no record shares a text: %lld\n", unshared);
    std::printf(
        "RESULT history_bytes=%lld\nRESULT history_unshared_bytes=%lld\nRESULT history_records=%lld\n", held,
        unshared, static_cast<long long>(trace.size()));
    access.stop();
    drain();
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

// A state of the window in which steps and jumps are measured: what puts the window in it before the runs,
// and the infix that names its figures (step<infix>_full_median_ms, back<infix>_..., jump<infix>_...).
struct View
{
    const char *title;
    const char *infix;
    std::function<void(TForm1 &)> setUp;
};

void reportJumps(const View &view, const std::map<std::pair<int, Repaint>, Samples> &jumps)
{
    for (const auto &[what, s] : jumps) {
        const char *mode = what.second == Repaint::Full ? "full" : "dirty";
        std::printf("\n%sFrom the end of a run (step %d) to step %d, %s: %zu times\n", view.title,
                    StepsPerRun, what.first,
                    what.second == Repaint::Full ? "the whole window painted" : "dirty widgets painted",
                    s.all.size());
        std::printf("  median %.3f ms, worst %.3f ms (time %d)\n", Stats::medianMs(s.all),
                    Stats::worstMs(s.all), s.worstRun + 1);
        std::printf("RESULT jump%s_to%d_%s_median_ms=%.3f\nRESULT jump%s_to%d_%s_worst_ms=%.3f\n", view.infix,
                    what.first, mode, Stats::medianMs(s.all), view.infix, what.first, mode,
                    Stats::worstMs(s.all));
    }
}

// Steps, Back and the jumps in one state of the window.
void measure(TForm1 &form, const View &view, int runs, int jumps)
{
    if (view.setUp)
        view.setUp(form);
    Samples full, dirty;
    for (int i = 0; i < 2; ++i) {
        run(form, Repaint::Full, nullptr, i);
        run(form, Repaint::Dirty, nullptr, i);
    }
    // Alternating the modes run by run shares any background load fairly between them.
    for (int i = 0; i < runs; ++i) {
        run(form, Repaint::Full, &full, i);
        run(form, Repaint::Dirty, &dirty, i);
    }
    const QByteArray key = QByteArray("step") + view.infix;
    report((QByteArray(view.title) + "Handler + paint of the whole window").constData(),
           (key + "_full").constData(), full, paintsPerStep(form, Repaint::Full));
    report(
        (QByteArray(view.title) + "Handler + delivery of the pending paint (dirty widgets only)").constData(),
        (key + "_dirty").constData(), dirty, paintsPerStep(form, Repaint::Dirty));

    const Samples back = timeBackAtTheLastStep(form, runs * 10);
    std::printf("\n%sBack at step %d of %d, and the repaint it asks for: %zu times\n", view.title,
                StepsPerRun - 1, StepsPerRun, back.all.size());
    std::printf(
        "  median %.3f ms, worst %.3f ms\nRESULT back%s_median_ms=%.3f\nRESULT back%s_worst_ms=%.3f\n",
        Stats::medianMs(back.all), Stats::worstMs(back.all), view.infix, Stats::medianMs(back.all),
        view.infix, Stats::worstMs(back.all));

    // Step 1 is the farthest jump; step 91, the last that can be gone back to, restores the most.
    if (jumps > 0)
        reportJumps(view, timeJumpsFromTheEnd(form, {1, StepsPerRun - 1}, jumps));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const int jumps = argc > 2 ? std::atoi(argv[2]) : runs * 5;

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The window was never exposed.\n");
        return 2;
    }

    std::printf("Step time on %s, %d runs of %d steps after 2 warm-up runs; %d jumps of each kind\n",
                qPrintable(QGuiApplication::platformName()), runs, StepsPerRun, jumps);
    // The window as it opens, on the demonstration tab.
    measure(form, View{"", "", {}}, runs, jumps);
    reportWidgetCosts(form);
    reportHistory(form);
    timeVariantChanges(form, "demonstration tab", "demo", jumps);

    // Other states of the window go here, each with its own infix: the trace tab, where every step adds a row
    // to the table and a click jumps; and the same steps with the window drawn twice as large, as on a
    // projector.
    measure(form,
            View{"With the trace tab showing: ", "_trace", [](TForm1 &f) { BenchAccess(f).showTraceTab(); }},
            runs, jumps);
    timeVariantChanges(form, "trace tab", "trace", jumps);
    measure(form, View{"At zoom 2: ", "_zoom2", [](TForm1 &f) { f.SetZoom(2.0); }}, runs, 0);
    return 0;
}
