// SPDX-License-Identifier: MIT
// The real program in its own Xvfb, driven by pointer clicks and keys as a learner drives it, and judged by
// screenshots and the clipboard.

#include "Designed.h"
#include "Expected.h"
#include "XSession.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

namespace {

// The page above the screen's panel, where mOut's caret may blink.
constexpr QRect CodeAndMemory(QPoint(0, Designed::PageOffset.y()),
                              QPoint(FormSize.width() - 1, Designed::inForm("Panel5").top() - 1));
// mOut inside its frame, left of its scroll bar.
constexpr QRect OutputInside = Designed::inForm("mOut").adjusted(4, 4, -25, -5);
constexpr QPoint OutputPoint = Designed::inForm("mOut").center();
constexpr QRgb Cream = qRgb(255, 251, 240);
constexpr QRgb White = qRgb(255, 255, 255);

using Expected::EndMessage;
using Expected::Listing;
using Expected::Row1;
using Expected::Row2;
const QString CrLf = QStringLiteral("\r\n");

// One step of a run as the code view shows it.
struct Step
{
    int line;
    QList<int> blue;
};

// The 92 steps of a run: Start performs the first, each Next one more, the last ends the run.
QList<Step> runSteps()
{
    const QList<int> fill{6, 7}, firstPrint{8, 9}, swap{11, 12, 13, 14, 15, 16}, secondPrint{17, 18};
    QList<Step> steps{{6, fill}};
    for (int i = 0; i <= 10; ++i)
        steps << Step{7, fill} << Step{6, fill};
    steps << Step{8, firstPrint};
    for (int i = 0; i <= 10; ++i)
        steps << Step{9, firstPrint} << Step{8, firstPrint};
    steps << Step{10, {}} << Step{11, swap};
    for (int i = 0; i <= 4; ++i)
        steps << Step{13, swap} << Step{14, swap} << Step{15, swap} << Step{11, swap};
    steps << Step{17, secondPrint};
    for (int i = 0; i <= 10; ++i)
        steps << Step{18, secondPrint} << Step{17, secondPrint};
    steps << Step{0, {}};
    return steps;
}

const QString AllIdle = QStringLiteral("IIIIIIIIIIIII");

// The trace tab, as designed at zoom 1: its tab, the listing's lines down its left, and the table's cells
// beside it, below the count of right answers and the header. Row r is the r-th row in view, from 0.
constexpr QPoint TraceTab(322, 11);
constexpr int TraceLineHeight = 30, TraceListingWidth = 274;
QRect traceCell(int r, int column)
{
    static const int widths[] = {38, 58, 42, 42, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46};
    int left = Designed::PageOffset.x() + TraceListingWidth + 4 + 1;
    for (int c = 0; c < column; ++c)
        left += widths[c];
    const int top = Designed::PageOffset.y() + 24 + 1 + 26 + 24 * r;
    return QRect(left, top, column < 15 ? widths[column] - 1 : 80, 23);
}
// The colour inside a cell, by its top right corner, clear of its text and of the current row's frame.
QRgb traceCellColour(const QImage &shot, int r, int column)
{
    const QRect cell = traceCell(r, column);
    return shot.pixel(cell.right() - 4, cell.top() + 4);
}
// The listing's line with the yellow bar, or 0.
int traceBarLine(const QImage &shot)
{
    for (int n = 1; n <= 19; ++n)
        if (shot.pixel(Designed::PageOffset.x() + TraceListingWidth - 3,
                       Designed::PageOffset.y() + (n - 1) * TraceLineHeight + 3) == qRgb(255, 255, 0))
            return n;
    return 0;
}
// The row in view whose step number stands on yellow, the current step's, or -1.
int traceCurrentRow(const QImage &shot)
{
    for (int r = 0; traceCell(r, 0).bottom() < shot.height(); ++r)
        if (traceCellColour(shot, r, 0) == qRgb(255, 255, 0))
            return r;
    return -1;
}

} // namespace

// One program under test for all the test functions, each of which starts between runs on the demonstration
// tab and may run alone or in any order: the program is started again whenever one has ended it.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startUpShowsMarkedLinesAndIdleBoxes();
    void manualRunShowsEveryStepAndTheOutput();
    void stopEndsARunMidway();
    void pauseSwitchesBetweenTimerAndHand();
    void listingTabCopiesTheProgramText();
    void pageDownAlonePlaysAWholeRun();
    void pageUpShowsTheStepBeforeToThePixel();
    void focusGoesToTheButtonWantedNext();
    void runKeysActWithTheFocusOnTheTabStrip();
    void typedPredictionsAreJudgedAtTheEnd();
    void traceTabFollowsTheRunGoesToAClickedStepAndJudgesTypedCells();
    void digitsTypedAfterStartOnTheTraceTabGoIntoTheOpenCell_data();
    void digitsTypedAfterStartOnTheTraceTabGoIntoTheOpenCell();
    void pKeyPausesOnTheRussianLayoutAndTypesItsLetterInACell_data();
    void pKeyPausesOnTheRussianLayoutAndTypesItsLetterInACell();
    void aClickOnATraceRowIsOneJumpAndLeavesTheRowUnderThePointer();
    void traceTabRunBarStartsAndStepsTheRun();
    void closingDuringAnAutomaticRunExitsCleanly_data();
    void closingDuringAnAutomaticRunExitsCleanly();

private:
    bool startProgram();
    bool performStep(int n, const QString &boxes = {});
    bool pressForStep(const QString &key, int n);
    bool focusOnAButton();
    bool sameBoxesAsAtStartUp(const QImage &shot) const;

    QElapsedTimer clock;
    XSession session;
    QImage startUp; // the window as the last start of the program first showed it, whole
    const QList<Step> steps = runSteps();
};

// Clicks the button that performs step n (Start for the first) and waits until the view shows that step.
bool TestEndToEnd::performStep(int n, const QString &boxes)
{
    if (!session.clickAt((n == 1 ? StartButton : NextButton).center()))
        return false;
    const Step &step = steps[n - 1];
    return session.waitForView([&](const View &v) {
        return v.line == step.line && v.blue == step.blue && (boxes.isEmpty() || v.boxes == boxes);
    });
}

// Presses a key, as a keyboard or a presentation remote does, and waits until the view shows step n.
bool TestEndToEnd::pressForStep(const QString &key, int n)
{
    if (!session.key({key}))
        return false;
    const Step &step = steps[n - 1];
    return session.waitForView([&](const View &v) { return v.line == step.line && v.blue == step.blue; });
}

// Gives the window the keyboard with a click on the grey of the page, and moves the focus on by Tab until a
// button has it, as a learner would before using the keys.
bool TestEndToEnd::focusOnAButton()
{
    if (!session.clickAt(ListingPoint))
        return false;
    for (int tab = 0; tab < 20; ++tab) {
        if (session.waitForView([](const View &v) { return !v.focus.isEmpty(); }, 300))
            return true;
        if (!session.key({"Tab"}))
            return false;
    }
    return false;
}

// Same colours and the same "?!" captions as when the program started.
bool TestEndToEnd::sameBoxesAsAtStartUp(const QImage &image) const
{
    for (int b = 0; b < BoxCount; ++b)
        if (image.copy(box(b)) != startUp.copy(box(b)))
            return false;
    return true;
}

// Starts the program and keeps its first whole picture: idle buttons, and two screenshots alike in a row.
bool TestEndToEnd::startProgram()
{
    if (!session.startProgram()) {
        qWarning().noquote() << session.error();
        return false;
    }
    QImage previous;
    return session.waitForView(
        [&](const View &v) {
            const bool settled = v.idle() && session.shot() == previous;
            previous = session.shot();
            return settled;
        },
        10000);
}

void TestEndToEnd::initTestCase()
{
    clock.start();
    QVERIFY2(session.startServer(), qPrintable(session.error()));
}

// Each test starts between runs on the demonstration tab, so one failure does not drag the next tests down.
void TestEndToEnd::init()
{
    if (session.program().state() != QProcess::Running) {
        QVERIFY2(startProgram(), qPrintable(session.seen().toString()));
        startUp = session.shot();
        return;
    }
    if (session.waitForView([](const View &v) { return v.line == 0 && v.buttons == IdleButtons; }, 1000))
        return;
    QVERIFY(session.clickAt(DemoTab));
    if (session.waitForView([](const View &v) { return v.buttons[2] == QLatin1Char('1'); }, 1000))
        QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.line == 0 && v.buttons == IdleButtons; }),
             qPrintable(session.seen().toString()));
}

void TestEndToEnd::startUpShowsMarkedLinesAndIdleBoxes()
{
    const View shown = viewOf(startUp);
    QVERIFY2(shown.line == 0 && shown.blue == QList<int>({4, 6, 7, 11, 12, 13, 14, 15, 16}) &&
                 shown.boxes == AllIdle && shown.buttons == IdleButtons,
             qPrintable(shown.toString()));
    QCOMPARE(countPixels(startUp, OutputInside, [](QRgb c) { return c != Cream; }), 0);
}

void TestEndToEnd::manualRunShowsEveryStepAndTheOutput()
{
    // How the boxes look at the steps worth a look: za0..za10, z_i, z_k.
    const QMap<int, QString> boxesAt = {
        {1, "IIIIIIIIIIIWI"},  // i := 0
        {2, "WIIIIIIIIIIRI"},  // A[0] := 0 reads i and writes the cell
        {3, "IIIIIIIIIIIWI"},  // i := 1
        {22, "IIIIIIIIIIWRI"}, // A[10] := 10
        {24, "IIIIIIIIIIIWI"}, // the first print loop starts with i := 0
        {25, "RIIIIIIIIIIII"}, // write(A[0]:3)
        {47, AllIdle},         // writeln
        {49, "RIIIIIIIIIIIW"}, // k := A[0]
        {50, "WIIIIRIIIIIII"}, // A[0] := A[5]
        {51, "IIIIIWIIIIIIR"}, // A[5] := k
        {52, "IIIIIIIIIIIWI"}, // i := 1
        {66, "IIIIWIIIIRIII"}, // A[4] := A[9]
        {90, "IIIIIIIIIIRII"}, // write(A[10]:3)
    };
    const QMap<int, QString> textAt = {
        {25, "  0"},
        {46, Row1},
        {91, Row1 + CrLf + CrLf + Row2 + CrLf},
        {92, Row1 + CrLf + CrLf + Row2 + CrLf + EndMessage + CrLf},
    };
    QImage filled, swapped;
    for (int n = 1; n <= steps.size(); ++n) {
        QVERIFY2(performStep(n, boxesAt.value(n)),
                 qPrintable(QStringLiteral("step %1: expected line %2 and boxes %3; shows %4")
                                .arg(n)
                                .arg(steps[n - 1].line)
                                .arg(boxesAt.value(n, "(any)"), session.seen().toString())));
        if (n == 2 || n == 92)
            QCOMPARE(session.seen().buttons, n == 2 ? ManualButtons : IdleButtons);
        if (n == 23)
            filled = session.shot();
        if (n == 68)
            swapped = session.shot();
        if (textAt.contains(n))
            QCOMPARE(QStringLiteral("step %1: ").arg(n) +
                         session.copyText(OutputPoint).value_or("(nothing copied)"),
                     QStringLiteral("step %1: ").arg(n) + textAt[n]);
    }
    // The swap moves the captions: each of za0..za3 now looks as za5..za8 looked once filled, and back.
    // Only the left part of a cell is compared, as its right neighbour may overlap its right border.
    const auto caption = [](const QImage &image, int b) {
        return image.copy(QRect(box(b).topLeft() + QPoint(4, 4), QSize(46, box(b).height() - 8)));
    };
    QVERIFY2(caption(filled, 0) != caption(filled, 5), "the crops miss the captions");
    for (int i = 0; i <= 3; ++i) {
        QVERIFY2(caption(swapped, i) == caption(filled, i + 5), qPrintable(QStringLiteral("za%1").arg(i)));
        QVERIFY2(caption(swapped, i + 5) == caption(filled, i),
                 qPrintable(QStringLiteral("za%1").arg(i + 5)));
    }
    QVERIFY2(sameBoxesAsAtStartUp(session.shot()), "the boxes do not look as at start-up");

    // Next is greyed: a click on it changes nothing.
    const QImage ended = session.screenshot();
    QVERIFY(session.clickAt(NextButton.center()));
    QThread::msleep(700);
    QVERIFY(session.screenshot().copy(CodeAndMemory) == ended.copy(CodeAndMemory));
}

void TestEndToEnd::stopEndsARunMidway()
{
    for (int n = 1; n <= 27; ++n) // the second value printed
        QVERIFY2(performStep(n),
                 qPrintable(QStringLiteral("step %1 shows %2").arg(n).arg(session.seen().toString())));
    QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(session.waitForView([&](const View &v) {
        return v.line == 0 && v.blue.isEmpty() && v.buttons == IdleButtons &&
               sameBoxesAsAtStartUp(session.shot());
    }),
             qPrintable(session.seen().toString()));
    // The run's own output only: the first run's lines are gone.
    QCOMPARE(session.copyText(OutputPoint).value_or("(nothing copied)"),
             QStringLiteral("  0  1") + CrLf + EndMessage);
}

void TestEndToEnd::pauseSwitchesBetweenTimerAndHand()
{
    const auto atStep = [&](int n) {
        return [&, n](const View &v) { return v.line == steps[n - 1].line && v.blue == steps[n - 1].blue; };
    };
    // Timed from before each click, since the program may act on it before xdotool returns.
    QElapsedTimer sinceClick;
    sinceClick.start();
    QVERIFY(session.clickAt(AutoButton.center()));
    // The first step comes with the click (the offscreen tests check that it does not wait for a tick); no
    // upper bound on the time here, which a busy machine could break.
    QVERIFY2(session.waitForView(atStep(1)), qPrintable(session.seen().toString()));
    QCOMPARE(session.seen().buttons, AutoButtons);
    QVERIFY(session.waitForView(atStep(2)));
    const qint64 second = sinceClick.elapsed();
    QVERIFY(session.waitForView(atStep(3)));
    const qint64 tick = sinceClick.elapsed() - second;
    // Never sooner than a period: only a lower bound, which a slow machine cannot break.
    QVERIFY2(tick > 800, qPrintable(QStringLiteral("a tick of %1 ms").arg(tick)));

    QVERIFY(session.clickAt(PauseButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == ManualButtons; }),
             qPrintable(session.seen().toString()));
    // The tick that was due just now may have slipped in before the click.
    const int paused = session.seen().line == steps[2].line ? 3 : 4;
    const QImage atPause = session.shot().copy(CodeAndMemory);
    QThread::msleep(2500);
    QVERIFY2(session.screenshot().copy(CodeAndMemory) == atPause, "a step came while paused");

    QVERIFY(performStep(paused + 1));
    QCOMPARE(session.seen().buttons, ManualButtons);

    // Resuming waits a whole tick before the next step.
    sinceClick.start();
    QVERIFY(session.clickAt(PauseButton.center()));
    QVERIFY2(session.waitForView(atStep(paused + 2), 3000), qPrintable(session.seen().toString()));
    QVERIFY2(sinceClick.elapsed() > 900, qPrintable(QStringLiteral("after %1 ms").arg(sinceClick.elapsed())));
    QCOMPARE(session.seen().buttons, AutoButtons);

    QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(session.waitForView([&](const View &v) {
        return v.line == 0 && v.buttons == IdleButtons && sameBoxesAsAtStartUp(session.shot());
    }),
             qPrintable(session.seen().toString()));
}

void TestEndToEnd::listingTabCopiesTheProgramText()
{
    QVERIFY(session.clickAt(ListingTab));
    QVERIFY(session.waitUntil([&] { return session.screenshot().pixel(ListingPoint) == White; }));
    QCOMPARE(session.copyText(ListingPoint).value_or("(nothing copied)"), Listing.join(CrLf));

    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView([&](const View &v) {
        return v.line == 0 && v.buttons == IdleButtons && sameBoxesAsAtStartUp(session.shot());
    }),
             qPrintable(session.seen().toString()));
}

void TestEndToEnd::pageDownAlonePlaysAWholeRun()
{
    QVERIFY2(focusOnAButton(), qPrintable(session.seen().toString()));
    for (int n = 1; n <= steps.size(); ++n)
        QVERIFY2(pressForStep(QStringLiteral("Next"), n),
                 qPrintable(QStringLiteral("PageDown %1: %2").arg(n).arg(session.seen().toString())));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle() && v.focus == QLatin1String("Start"); }),
             qPrintable(session.seen().toString()));
    QCOMPARE(session.copyText(OutputPoint).value_or("(nothing copied)"),
             Row1 + CrLf + CrLf + Row2 + CrLf + EndMessage + CrLf);
    // One press too many leaves the finished run on show.
    QVERIFY(session.key({"Next"}));
    QTest::qWait(300);
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, 1000),
             qPrintable(session.seen().toString()));
    QCOMPARE(session.copyText(OutputPoint).value_or("(nothing copied)"),
             Row1 + CrLf + CrLf + Row2 + CrLf + EndMessage + CrLf);
}

void TestEndToEnd::pageUpShowsTheStepBeforeToThePixel()
{
    QVERIFY2(focusOnAButton(), qPrintable(session.seen().toString()));
    // F5 starts a run wherever the last one ended; PageDown does not start one after a finished run.
    QVERIFY2(pressForStep(QStringLiteral("F5"), 1), qPrintable(session.seen().toString()));
    for (int n = 2; n <= 30; ++n)
        QVERIFY2(pressForStep(QStringLiteral("Next"), n), qPrintable(session.seen().toString()));
    QImage before;
    // Two pictures alike in a row: the step has been painted whole.
    QVERIFY(session.waitForView([&](const View &) {
        const bool settled = session.shot() == before;
        before = session.shot();
        return settled;
    }));
    QVERIFY(pressForStep(QStringLiteral("Next"), 31));
    QVERIFY(session.shot() != before);
    QVERIFY(pressForStep(QStringLiteral("Prior"), 30));
    QVERIFY2(session.waitForView([&](const View &) { return session.shot() == before; }),
             "the window after PageUp differs from the window before the step it undid");
    QVERIFY(session.key({"Escape"}));
    QVERIFY(session.waitForView([](const View &v) { return v.idle(); }));
}

void TestEndToEnd::focusGoesToTheButtonWantedNext()
{
    QVERIFY2(focusOnAButton(), qPrintable(session.seen().toString()));
    const auto focusAfter = [&](const QString &key, const char *caption) {
        return session.key({key}) &&
               session.waitForView([&](const View &v) { return v.focus == QLatin1String(caption); });
    };
    QVERIFY2(session.waitForView([](const View &v) { return v.focus == QLatin1String("Start"); }),
             qPrintable(session.seen().toString()));
    QVERIFY2(focusAfter("F5", "Next"), qPrintable(session.seen().toString()));
    QVERIFY2(focusAfter("Escape", "Start"), qPrintable(session.seen().toString()));
    QVERIFY2(focusAfter("F9", "Pause"), qPrintable(session.seen().toString()));
    QVERIFY2(focusAfter("Escape", "Start"), qPrintable(session.seen().toString()));
    // Return presses the focused button, and the tab strip never gets the focus on the way.
    QVERIFY2(focusAfter("Return", "Next"), qPrintable(session.seen().toString()));
    QCOMPARE(session.seen().buttons, ManualButtons);
    QVERIFY2(focusAfter("Escape", "Start"), qPrintable(session.seen().toString()));
}

// A remote's keys with the focus on the tab strip, which Tab reaches after the buttons: Shift+F5 starts a
// run, the Next and Back keys, arrows included, step it while the strip keeps the focus and the tab stays,
// and Esc stops it.
void TestEndToEnd::runKeysActWithTheFocusOnTheTabStrip()
{
    QVERIFY2(focusOnAButton(), qPrintable(session.seen().toString()));
    // Between runs the focus goes from Start to Auto, then to the tab strip.
    for (int tab = 0; tab < 3 && session.seen().focus != QLatin1String("Auto"); ++tab)
        QVERIFY(session.key({"Tab"}) &&
                session.waitForView([](const View &v) { return !v.focus.isEmpty(); }));
    QCOMPARE(session.seen().focus, QStringLiteral("Auto"));
    QVERIFY(session.key({"Tab"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.focus.isEmpty(); }),
             qPrintable(session.seen().toString()));
    int n = 0;
    for (const char *key : {"shift+F5", "Next", "Right", "F8", "F7", "Prior", "Left"}) {
        n += key == QLatin1String("Prior") || key == QLatin1String("Left") ? -1 : 1;
        QVERIFY2(
            pressForStep(QLatin1String(key), n) && session.seen().focus.isEmpty(),
            qPrintable(QStringLiteral("%1 for step %2: %3").arg(key).arg(n).arg(session.seen().toString())));
    }
    QCOMPARE(session.seen().buttons, ManualButtons);
    QVERIFY(session.key({"Escape"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle() && v.focus.isEmpty(); }),
             qPrintable(session.seen().toString()));
}

// The learner clicks into the first cell and types a prediction into each, one wrong; the end of a run played
// by keys colours the index under each cell.
void TestEndToEnd::typedPredictionsAreJudgedAtTheEnd()
{
    const QStringList typed{"5", "6", "7", "3", "9", "0", "1", "2", "3", "4", "1x0"}; // the x is refused
    QVERIFY(session.clickAt(box(0).center()));
    for (const QString &value : typed) {
        QStringList keys;
        for (QChar c : value)
            keys << QString(c);
        keys << "Return";
        QVERIFY(session.key(keys));
    }
    const QRgb grey = qRgb(128, 128, 128);
    QVERIFY2(session.waitForView([&](const View &) {
        for (int b = 0; b <= 10; ++b)
            if (countPixels(session.shot(), box(b), [&](QRgb c) { return c == grey; }) < 10)
                return false;
        return true;
    }),
             "the predictions are not shown in grey");
    // Return in the last cell moved on to Start, so PageDown plays the run.
    QVERIFY2(session.waitForView([](const View &v) { return v.focus == QLatin1String("Start"); }),
             qPrintable(session.seen().toString()));
    for (int n = 1; n <= steps.size(); ++n)
        QVERIFY2(pressForStep(QStringLiteral("Next"), n), qPrintable(session.seen().toString()));
    const auto indexColours = [&](const QImage &shot) {
        QString colours;
        for (int j = 0; j <= 10; ++j) {
            const QRect index =
                Designed::inForm(j == 0    ? "Label5"
                                 : j == 1  ? "Label18"
                                 : j == 10 ? "Label6"
                                           : QStringLiteral("Label%1").arg(j + 8).toStdString());
            const int green = countPixels(shot, index, [](QRgb c) { return c == qRgb(0, 128, 0); });
            const int red = countPixels(shot, index, [](QRgb c) { return c == qRgb(255, 0, 0); });
            colours += green > 10 ? QLatin1Char('G') : red > 10 ? QLatin1Char('R') : QLatin1Char('.');
        }
        return colours;
    };
    QVERIFY2(session.waitForView([&](const View &v) {
        return v.idle() && indexColours(session.shot()) == QLatin1String("GGGRGGGGGGG");
    }),
             qPrintable(indexColours(session.shot())));
    // The predictions would stay for the next test: the next one starts a program without them.
    session.closeWindow();
    QVERIFY(session.program().waitForFinished(5000));
}

// The trace tab, driven as a learner would: the run by Return on the table, a click on a row that goes back
// to its step, and values typed into the open row before Next, judged green or red.
void TestEndToEnd::traceTabFollowsTheRunGoesToAClickedStepAndJudgesTypedCells()
{
    const QRgb yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255), right = qRgb(0xA8, 0xE6, 0xA8),
               wrong = qRgb(0xFF, 0xA8, 0xA8);
    QVERIFY(focusOnAButton());
    QVERIFY2(pressForStep(QStringLiteral("F5"), 1), qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(TraceTab));
    // The table shows step 1 as the current one, the listing its line.
    QVERIFY2(session.waitForView([&](const View &) {
        return traceBarLine(session.shot()) == steps[0].line &&
               traceCellColour(session.shot(), 0, 0) == yellow;
    }),
             qPrintable(QStringLiteral("bar on line %1").arg(traceBarLine(session.shot()))));
    // With the table holding the keyboard, PageDown takes the next step as it does on the other tabs.
    QVERIFY(session.clickAt(traceCell(1, 0).center()));
    for (int n = 2; n <= 20; ++n) {
        QVERIFY(session.key({"Next"}));
        QVERIFY2(
            session.waitForView([&](const View &) {
                return traceBarLine(session.shot()) == steps[n - 1].line &&
                       traceCellColour(session.shot(), n - 1, 0) == yellow;
            }),
            qPrintable(QStringLiteral("step %1: bar on line %2").arg(n).arg(traceBarLine(session.shot()))));
    }
    // A click on the row of step 5 goes back to it: the rows below its open row are gone.
    QVERIFY(session.clickAt(traceCell(4, 2).center()));
    QVERIFY2(session.waitForView([&](const View &) {
        const QImage &shot = session.shot();
        return traceBarLine(shot) == steps[4].line && traceCellColour(shot, 4, 0) == yellow &&
               traceCellColour(shot, 19, 0) == white && traceCellColour(shot, 6, 0) == white;
    }),
             qPrintable(QStringLiteral("bar on line %1").arg(traceBarLine(session.shot()))));
    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView(
                 [&](const View &v) { return v.line == steps[4].line && v.blue == steps[4].blue; }),
             qPrintable(session.seen().toString()));

    // Step 6 writes A[2] := 2, step 7 i := 3: one answer right, one wrong.
    QVERIFY(session.clickAt(TraceTab));
    QVERIFY(session.clickAt(traceCell(5, 6).center()));
    QVERIFY(session.key({"2", "Return"}));
    QVERIFY(session.clickAt(traceCell(6, 2).center()));
    QVERIFY(session.key({"4", "Return"}));
    QVERIFY2(session.waitForView([&](const View &) {
        const QImage &shot = session.shot();
        return traceBarLine(shot) == steps[6].line && traceCellColour(shot, 5, 6) == right &&
               traceCellColour(shot, 6, 2) == wrong;
    }),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(traceCellColour(session.shot(), 5, 6), 0, 16)
                            .arg(traceCellColour(session.shot(), 6, 2), 0, 16)));
    QVERIFY(session.clickAt(DemoTab));
}

void TestEndToEnd::pKeyPausesOnTheRussianLayoutAndTypesItsLetterInACell_data()
{
    QTest::addColumn<QStringList>("keyboard"); // setxkbmap's arguments
    QTest::newRow("the Russian layout alone") << QStringList{"-layout", "ru"};
    // xdotool presses a key by its keycode in the first layout, which is the one in use here.
    QTest::newRow("the Russian layout in use, a US one beside it") << QStringList{"-layout", "ru,us"};
}

// School PCs are left on the Russian layout, where the P key types "з": it pauses all the same, by its place
// on the keyboard, and a cell that types keeps it and gets its letter.
void TestEndToEnd::pKeyPausesOnTheRussianLayoutAndTypesItsLetterInACell()
{
#ifdef POLYOBMEN_UNDER_WINE
    QSKIP("Wine picks a Windows layout for the X keyboard's at its start; the .exe on the Russian layout is "
          "not driven from here yet");
#endif
    QFETCH(QStringList, keyboard);
    // The P key by its keycode, which names its place; the letter it types is the layout's.
    const QStringList pKey{"33"};
    const QStringList us{"-layout", "us"};
    QVERIFY2(session.setKeyboard(keyboard), qPrintable(session.error()));
    const auto usAgain = qScopeGuard([&] { session.setKeyboard(us); });

    QVERIFY(session.clickAt(AutoButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == AutoButtons; }),
             qPrintable(session.seen().toString()));
    QVERIFY(session.key(pKey));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == ManualButtons; }),
             qPrintable(session.seen().toString()));

    // In the open row of the trace, after step 1 of a new run, the screen's cell types "з" and the run stays
    // stepped by hand.
    QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(pressForStep(QStringLiteral("F5"), 1), qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(TraceTab));
    QVERIFY(session.clickAt(traceCell(1, 15).center()));
    QVERIFY(session.key(pKey));
    QVERIFY(session.setKeyboard(us));
    QCOMPARE(session.copyText(traceCell(1, 15).center()).value_or(QStringLiteral("(nothing copied)")),
             QStringLiteral("з"));
    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == ManualButtons && v.line == 6; }),
             qPrintable(session.seen().toString()));
}

void TestEndToEnd::digitsTypedAfterStartOnTheTraceTabGoIntoTheOpenCell_data()
{
    QTest::addColumn<QStringList>("keyboard"); // setxkbmap's arguments
    QTest::newRow("the US layout") << QStringList{"-layout", "us"};
    QTest::newRow("the Russian layout") << QStringList{"-layout", "ru"};
}

// A click on Start on the trace tab leaves the focus on the bar's Next; the pupil types the first answer at
// once, "-3" by the minus and 3 keys (keycodes 20 and 12), and it lands in the open row's first variable, i.
void TestEndToEnd::digitsTypedAfterStartOnTheTraceTabGoIntoTheOpenCell()
{
    QFETCH(QStringList, keyboard);
#ifdef POLYOBMEN_UNDER_WINE
    if (keyboard.contains(QStringLiteral("ru")))
        QSKIP("Wine picks a Windows layout for the X keyboard's at its start");
#endif
    const QStringList us{"-layout", "us"};
    QVERIFY2(session.setKeyboard(keyboard), qPrintable(session.error()));
    const auto usAgain = qScopeGuard([&] { session.setKeyboard(us); });
    // Whatever run the tests before left, Stop ends it and Start begins a new one.
    QVERIFY(session.clickAt(TraceTab));
    QVERIFY(session.key({"ctrl+F2"}));
    QVERIFY(session.waitUntil([&] { return traceBarLine(session.screenshot()) == 0; }));
    QVERIFY(session.clickAt(StartButton.center()));
    QVERIFY(session.waitUntil([&] { return traceBarLine(session.screenshot()) == steps[0].line; }));
    QVERIFY(session.key({"20", "12"}));
    QVERIFY(session.setKeyboard(us));
    QCOMPARE(session.copyText(traceCell(1, 2).center()).value_or(QStringLiteral("(nothing copied)")),
             QStringLiteral("-3"));
    QCOMPARE(traceBarLine(session.screenshot()), steps[0].line);
    QVERIFY(session.clickAt(DemoTab));
}

// A pupil double-clicks a row far back, or clicks it twice with a pause: the first click goes to its step,
// the second finds the same row under the pointer, now the current one, and does nothing. The rows between
// stay, with all that was typed in them.
void TestEndToEnd::aClickOnATraceRowIsOneJumpAndLeavesTheRowUnderThePointer()
{
    QVERIFY(session.clickAt(TraceTab));
    QVERIFY(session.waitUntil([&] { return traceBarLine(session.screenshot()) == 0; }));
    QVERIFY(session.key({"F5"}));
    QVERIFY(session.key(QStringList(59, QStringLiteral("Next"))));
    const auto currentStep = [&](int step) {
        return session.waitForView([&](const View &) {
            return traceBarLine(session.shot()) == steps[step - 1].line &&
                   traceCurrentRow(session.shot()) >= 0;
        });
    };
    // Where the current step's row stands once the window has stood still a moment.
    const auto settledRow = [&] {
        QThread::msleep(700);
        session.waitForView([](const View &) { return true; });
        return traceCurrentRow(session.shot());
    };
    QVERIFY2(currentStep(60), qPrintable(QStringLiteral("bar on line %1").arg(traceBarLine(session.shot()))));
    const int at60 = settledRow();
    QVERIFY2(at60 >= 20, qPrintable(QStringLiteral("step 60 in view at row %1").arg(at60)));

    QVERIFY(session.clickAt(traceCell(at60 - 20, 1).center(), 2));
    QVERIFY(currentStep(40));
    QCOMPARE(settledRow(), at60 - 20);
    QCOMPARE(traceBarLine(session.shot()), steps[39].line);

    QVERIFY(session.key(QStringList(20, QStringLiteral("Next"))));
    QVERIFY(currentStep(60));
    const int again60 = settledRow();
    QVERIFY(again60 >= 15);
    QVERIFY(session.clickAt(traceCell(again60 - 15, 1).center()));
    QVERIFY(currentStep(45));
    QThread::msleep(600); // beyond the double-click time: two clicks, not a double-click
    QVERIFY(session.clickAt(traceCell(again60 - 15, 1).center()));
    QCOMPARE(settledRow(), again60 - 15);
    QCOMPARE(traceBarLine(session.shot()), steps[44].line);
    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView(
                 [&](const View &v) { return v.line == steps[44].line && v.blue == steps[44].blue; }),
             qPrintable(session.seen().toString()));
}

// The trace tab's own Start and Next, where the designed ones stand on the demonstration tab, run the lesson
// without leaving the trace.
void TestEndToEnd::traceTabRunBarStartsAndStepsTheRun()
{
    const QRgb yellow = qRgb(255, 255, 0);
    QVERIFY(session.clickAt(TraceTab));
    QVERIFY(session.clickAt(StartButton.center()));
    for (int n = 1; n <= 3; ++n) {
        if (n > 1)
            QVERIFY(session.clickAt(NextButton.center()));
        QVERIFY2(
            session.waitForView([&](const View &) {
                return traceBarLine(session.shot()) == steps[n - 1].line &&
                       traceCellColour(session.shot(), n - 1, 0) == yellow;
            }),
            qPrintable(QStringLiteral("step %1: bar on line %2").arg(n).arg(traceBarLine(session.shot()))));
    }
    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView([&](const View &v) { return v.line == steps[2].line; }),
             qPrintable(session.seen().toString()));
}

void TestEndToEnd::closingDuringAnAutomaticRunExitsCleanly_data()
{
    QTest::addColumn<bool>("fromOutside");
    QTest::newRow("closed as the window manager closes it") << false;
    QTest::newRow("destroyed by another program") << true;
}

// However the window goes, the program goes with it: no process is left running without a window.
void TestEndToEnd::closingDuringAnAutomaticRunExitsCleanly()
{
    QFETCH(bool, fromOutside);
    if (fromOutside && qEnvironmentVariableIsSet("POLYOBMEN_EXE"))
        QSKIP("Windows lets no other program destroy a window; Wine's X window is Wine's own");
    QVERIFY(session.clickAt(AutoButton.center()));
    QVERIFY(session.waitForView([&](const View &v) { return v.line == steps[1].line; }, 3000));

    if (fromOutside)
        session.destroyWindow();
    else
        session.closeWindow();

    QVERIFY2(session.program().waitForFinished(ExitTimeoutMs),
             qPrintable(QStringLiteral("still running %1 ms after the close").arg(ExitTimeoutMs)));
    QCOMPARE(session.program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.program().exitCode(), 0);
    QCOMPARE(session.program().readAllStandardOutput(), QByteArray());
}

void TestEndToEnd::cleanupTestCase()
{
    session.shutDown();
    qInfo("The end-to-end test took %.1f s", clock.elapsed() / 1000.0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "TestEndToEnd.moc"
