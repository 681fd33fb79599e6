// SPDX-License-Identifier: MIT
// The real program on the screens of a classroom, under a real window manager: netbooks, a projector, a dense
// desktop, with and without a task bar; and the projector view on a large screen.

#include "XSession.h"

#include <QTest>

namespace {

// Waits for each step of a whole run, clicking Start and then Next where the window draws them.
bool runByClicks(XSession &session)
{
    for (int step = 1; step <= 92; ++step) {
        const int before = session.seen().line;
        if (!session.clickAt((step == 1 ? StartButton : NextButton).center()))
            return false;
        if (!session.waitForLineChange(before, 10000)) {
            qWarning("step %d: %s", step, qPrintable(session.seen().toString()));
            return false;
        }
    }
    return session.seen().idle();
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Presses F11 `presses` times: all at once, `gapMs` apart, or (gapMs < 0) each once the window has gone into
// the projector view, which covers the screen (here free of task bars), or come out of it.
bool pressF11(XSession &session, int presses, int gapMs)
{
    if (gapMs == 0)
        return session.key(QStringList(presses, QStringLiteral("F11")));
    const QRect screen = session.workArea();
    for (int press = 1; press <= presses; ++press) {
        if (!session.key({"F11"}))
            return false;
        if (gapMs > 0) {
            QTest::qSleep(gapMs);
            continue;
        }
        const bool full = press % 2 == 1;
        if (!XSession::waitUntil([&] { return session.settle() && (session.frame() == screen) == full; },
                                 10000))
            return false;
    }
    return true;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    // Each case starts a window manager and the program beside it: on a busy two-core machine, where the
    // suite runs next to other builds, the window has taken longer than the usual 20 s. How soon it comes is
    // not what this test judges.
    static ProgramOptions underLoad()
    {
        ProgramOptions options;
        options.windowTimeoutMs = 60000;
        return options;
    }

    void initTestCase()
    {
        if (POLYOBMEN_SANITIZED)
            QSKIP("Where the window stands does not depend on the sanitizers; the plain build tests it");
    }

    void shouldKeepTheWholeWindowOnScreenAndWorking_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("panel");
        const struct
        {
            const char *name;
            QSize screen;
            int dpi;
        } screens[] = {{"netbook 1024 x 600", {1024, 600}, 0},
                       {"800 x 600", {800, 600}, 0},
                       {"projector 1024 x 768", {1024, 768}, 0},
                       {"1366 x 768 at 125 %", {1366, 768}, 120}};
        for (const auto &s : screens)
            for (int panel : {0, 40})
                QTest::addRow("%s%s", s.name, panel ? ", task bar" : "") << s.screen << s.dpi << panel;
    }
    void shouldKeepTheWholeWindowOnScreenAndWorking()
    {
        QFETCH(QSize, screen);
        QFETCH(int, dpi);
        QFETCH(int, panel);
        XSession session;
        QVERIFY2(session.startServer({screen, dpi, true, panel}), qPrintable(session.error()));
        ProgramOptions options = underLoad();
        options.designedSize = false;
        options.captureErrors = true;
        QVERIFY2(session.startProgram(options), qPrintable(session.error()));
        const QRect frame = session.frame(), free = session.workArea();
        qInfo("free area %s, frame %s, content %s at %.3f screen pixels a designed pixel",
              qPrintable(describe(free)), qPrintable(describe(frame)),
              qPrintable(describe(session.content())), session.contentScale());
        QVERIFY2(frame.height() > session.content().height(), "the window manager gave the window no frame");
        QVERIFY2(free.contains(frame), "the window, frame included, does not lie in the free area");
        QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }),
                 qPrintable(session.seen().toString()));
        QVERIFY2(runByClicks(session), qPrintable(session.seen().toString()));
        // The program chose the zoom itself, as no --zoom asked for one: nothing to note.
        session.closeWindow();
        QVERIFY2(session.program().waitForFinished(10000), "still running after the close");
        const QByteArray errors = session.program().readAllStandardError();
        QVERIFY2(!errors.contains("does not fit"), errors.constData());
    }

    // A zoom asked for that does not fit is reduced, and said so.
    void shouldNoteAZoomAskedForThatDoesNotFit()
    {
        XSession session;
        QVERIFY2(session.startServer({{1024, 768}, 0, true, 0}), qPrintable(session.error()));
        ProgramOptions options = underLoad();
        options.designedSize = false;
        options.captureErrors = true;
        options.arguments = QStringList{"--lang=ru", "--zoom=150"};
        QVERIFY2(session.startProgram(options), qPrintable(session.error()));
        QVERIFY(session.contentScale() < 1);
        session.closeWindow();
        QVERIFY2(session.program().waitForFinished(10000), "still running after the close");
        const QByteArray errors = session.program().readAllStandardError();
        QVERIFY2(errors.startsWith(
                     "polyobmen: масштаб 150% не помещается на экране; окно открывается в масштабе "),
                 errors.constData());
    }

    // F11 shows the content as large as the screen allows; F11 again gives the window back, and an automatic
    // run goes on through both.
    void shouldShowTheProjectorViewDuringARun()
    {
        XSession session;
        QVERIFY2(session.startServer({{1920, 1080}, 0, true, 0}), qPrintable(session.error()));
        QVERIFY2(session.startProgram(underLoad()), qPrintable(session.error()));
        const QRect window = session.content();
        QVERIFY(session.clickAt(AutoButton.center()));
        QVERIFY(session.waitForView([](const View &v) { return v.line == 6; }));

        QVERIFY(session.key({"F11"}));
        QVERIFY2(session.waitUntil([&] { return session.settle() && session.contentScale() > 1.2; }, 10000),
                 qPrintable(describe(session.content())));
        qInfo("projector view: content %s", qPrintable(describe(session.content())));
        QVERIFY2(qAbs(session.content().height() - 1080) <= 1080 * 2 / 100,
                 qPrintable(describe(session.content())));
        for (int tick = 0; tick < 2; ++tick)
            QVERIFY2(session.waitForLineChange(session.seen().line, 5000),
                     qPrintable(session.seen().toString()));
        QCOMPARE(session.seen().buttons, AutoButtons);

        QVERIFY(session.key({"F11"}));
        QVERIFY2(session.waitUntil([&] { return session.settle() && session.content() == window; }, 10000),
                 qPrintable(describe(session.content())));
        for (int tick = 0; tick < 2; ++tick)
            QVERIFY2(session.waitForLineChange(session.seen().line, 5000),
                     qPrintable(session.seen().toString()));
        QCOMPARE(session.seen().buttons, AutoButtons);
    }

    // Leaving the projector view puts the window back where it stood, frame and title bar on the screen,
    // however quickly F11 follows F11 and whichever tab shows: the window manager takes its time over each
    // change, and a request made meanwhile must not undo the return.
    void shouldReturnFromTheProjectorViewToWhereTheWindowStood_data()
    {
        QTest::addColumn<bool>("traceTab");
        QTest::addColumn<bool>("movedFirst");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("F11 twice at once") << false << false << 2 << 0;
        QTest::newRow("F11 four times at once") << false << false << 4 << 0;
        QTest::newRow("F11 four times a tenth of a second apart") << false << false << 4 << 100;
        QTest::newRow("F11 four times a third of a second apart") << false << false << 4 << 300;
        QTest::newRow("F11 four times, each once the window has changed") << false << false << 4 << -1;
        QTest::newRow("on the trace tab, F11 twice at once") << true << false << 2 << 0;
        QTest::newRow("on the trace tab, F11 twice a tenth of a second apart") << true << false << 2 << 100;
        QTest::newRow("on the trace tab, F11 four times a tenth of a second apart")
            << true << false << 4 << 100;
        QTest::newRow("on the trace tab, F11 twice, each once the window has changed")
            << true << false << 2 << -1;
        QTest::newRow("dragged to a corner first, F11 four times a tenth of a second apart")
            << false << true << 4 << 100;
    }
    void shouldReturnFromTheProjectorViewToWhereTheWindowStood()
    {
        QFETCH(bool, traceTab);
        QFETCH(bool, movedFirst);
        QFETCH(int, presses);
        QFETCH(int, gapMs);
        XSession session;
        QVERIFY2(session.startServer({{1366, 768}, 0, true, 0}), qPrintable(session.error()));
        QVERIFY2(session.startProgram(underLoad()), qPrintable(session.error()));
        if (movedFirst)
            QVERIFY2(session.moveFrameTo({40, 10}), qPrintable(session.error()));
        if (traceTab) {
            QVERIFY(session.key({"ctrl+Tab", "ctrl+Tab"}));
            // The trace tab has no value boxes where the demonstration has them.
            QVERIFY2(session.waitForView([](const View &v) { return v.boxes == QString(BoxCount, u'?'); }),
                     qPrintable(session.seen().toString()));
        }
        QVERIFY(session.settle());
        const QRect before = session.frame();

        QVERIFY(pressF11(session, presses, gapMs));
        QRect after;
        const bool back = XSession::waitUntil(
            [&] {
                after = session.frame();
                return session.settle() && session.frame().topLeft() == before.topLeft() &&
                       session.content().size() == FormSize;
            },
            10000);
        QVERIFY2(back, qPrintable(QStringLiteral("the frame stood at %1 and stands at %2")
                                      .arg(describe(before), describe(after))));
        // And stays there once the window manager has done all it was asked.
        QTest::qSleep(500);
        QVERIFY(session.settle());
        QCOMPARE(session.frame().topLeft(), before.topLeft());
        QVERIFY2(session.workArea().contains(session.frame()), qPrintable(describe(session.frame())));
    }

    // Started in the projector view, the window has stood nowhere yet: F11 centres it in the screen's free
    // area, title bar on screen.
    void shouldCentreTheWindowLeavingTheProjectorViewItStartedIn_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("panel");
        QTest::newRow("F11 once") << 1 << 0;
        QTest::newRow("F11 once, above a task bar") << 1 << 40;
    }
    void shouldCentreTheWindowLeavingTheProjectorViewItStartedIn()
    {
        QFETCH(int, presses);
        QFETCH(int, panel);
        XSession session;
        QVERIFY2(session.startServer({{1366, 768}, 0, true, panel}), qPrintable(session.error()));
        ProgramOptions options = underLoad();
        options.arguments = QStringList{"--fullscreen"};
        options.designedSize = false;
        QVERIFY2(session.startProgram(options), qPrintable(session.error()));
        QVERIFY(session.key(QStringList(presses, QStringLiteral("F11"))));
        const QRect area = session.workArea();
        QRect frame;
        const bool centred = XSession::waitUntil(
            [&] {
                if (!session.settle())
                    return false;
                frame = session.frame();
                return session.content().size() == FormSize && frame.height() > FormSize.height() &&
                       qAbs(frame.center().x() - area.center().x()) <= 1 &&
                       qAbs(frame.center().y() - area.center().y()) <= 1;
            },
            10000);
        QVERIFY2(centred, qPrintable(QStringLiteral("the frame stands at %1 in the free area %2")
                                         .arg(describe(frame), describe(area))));
        QVERIFY2(area.contains(frame), qPrintable(describe(frame)));
    }
};

QTEST_GUILESS_MAIN(TestScreens)
#include "TestScreens.moc"
