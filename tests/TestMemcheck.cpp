// SPDX-License-Identifier: MIT
// The real program under valgrind's memcheck through a whole manual run, a run stopped midway and a close
// during an automatic run: no memory error, no block lost for good.

#include "XSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Valgrind's own exit code when it found errors, apart from any the program could return.
constexpr int ValgrindFoundErrors = 99;
// Under memcheck the program runs twenty to fifty times slower.
constexpr int StepTimeoutMs = 30000;

// Valgrind's reports: runs of lines that start with ==pid==, ended by an empty one. The suppressions that
// --gen-suppressions writes between them, for whoever reads the log, have no prefix and are left out.
QStringList reports(const QString &log)
{
    static const QRegularExpression prefix("^==\\d+== ?");
    QStringList blocks;
    QString block;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        const auto match = prefix.match(line);
        if (!match.hasMatch())
            continue;
        const QString text = line.mid(match.capturedLength());
        if (text.isEmpty()) {
            if (!block.isEmpty())
                blocks << block;
            block.clear();
        } else {
            block += text + QLatin1Char('\n');
        }
    }
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

} // namespace

// The program runs once, in initTestCase; the test functions judge what valgrind said of it.
class TestMemcheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void exitsCleanly();
    void hasNoMemoryError();
    void losesNoBlock();

private:
    void drive();
    bool step(QRect button);

    QElapsedTimer clock;
    XSession session;
    QTemporaryDir scratch;
    QString log;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    bool keepLog = false;
};

void TestMemcheck::initTestCase()
{
    if (POLYOBMEN_SANITIZED)
        QSKIP("Valgrind cannot run a program built with AddressSanitizer");
    clock.start();
    QVERIFY2(scratch.isValid(), qPrintable(scratch.errorString()));
    QVERIFY2(session.startServer(), qPrintable(session.error()));

    ProgramOptions options;
    options.wrapper = {POLYOBMEN_VALGRIND,
                       "--tool=memcheck",
                       "--leak-check=full",
                       "--show-leak-kinds=definite",
                       "--errors-for-leak-kinds=definite",
                       "--error-exitcode=" + QString::number(ValgrindFoundErrors),
                       "--num-callers=30",
                       "--fullpath-after=", // full source paths, to tell the program's frames at a glance
                       "--gen-suppressions=all",
                       "--suppressions=" POLYOBMEN_MEMCHECK_SUPP,
                       "--log-file=" + scratch.filePath("memcheck.log")};
    // No session bus: without an address, libdbus would fork to start one, and valgrind would follow.
    options.environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + scratch.filePath("no-bus"));
    options.windowTimeoutMs = 60000;
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    qInfo("The window came after %.1f s", clock.elapsed() / 1000.0);

    keepLog = true; // until the log is read
    drive();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(session.program().waitForFinished(120000), "still running 120 s after the close");
    exitCode = session.program().exitCode();
    exitStatus = session.program().exitStatus();
    QFile file(scratch.filePath("memcheck.log"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    log = QString::fromUtf8(file.readAll());
    keepLog = false;
    qInfo("The program ran %.1f s under memcheck", clock.elapsed() / 1000.0);
}

// Clicks a button that performs one step and waits until the view shows another line, or the end of the run.
bool TestMemcheck::step(QRect button)
{
    const int before = session.seen().line;
    return session.clickAt(button.center()) && session.waitForLineChange(before, StepTimeoutMs);
}

void TestMemcheck::drive()
{
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, StepTimeoutMs),
             qPrintable(session.seen().toString()));

    // A whole run by hand: Start and 91 Nexts, the last of which ends it.
    QVERIFY2(step(StartButton), qPrintable(session.seen().toString()));
    for (int n = 2; n <= 92; ++n)
        QVERIFY2(step(NextButton),
                 qPrintable(QStringLiteral("step %1: %2").arg(n).arg(session.seen().toString())));
    QVERIFY2(session.seen().idle(), qPrintable(session.seen().toString()));

    // A run stopped midway.
    QVERIFY2(step(StartButton), qPrintable(session.seen().toString()));
    for (int n = 2; n <= 11; ++n)
        QVERIFY2(step(NextButton),
                 qPrintable(QStringLiteral("step %1: %2").arg(n).arg(session.seen().toString())));
    QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, StepTimeoutMs),
             qPrintable(session.seen().toString()));

    // A close while the timer runs: the first step comes at once, then two ticks.
    QVERIFY2(step(AutoButton), qPrintable(session.seen().toString()));
    for (int tick = 1; tick <= 2; ++tick)
        QVERIFY2(session.waitForLineChange(session.seen().line, StepTimeoutMs),
                 qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(session.seen().toString())));
    QCOMPARE(session.seen().buttons, AutoButtons);
    session.closeWindow();
}

void TestMemcheck::cleanup()
{
    keepLog = keepLog || QTest::currentTestFailed();
}

void TestMemcheck::cleanupTestCase()
{
    session.shutDown();
    if (keepLog) {
        scratch.setAutoRemove(false);
        qInfo("The log stays in %s", qPrintable(scratch.filePath("memcheck.log")));
    }
}

void TestMemcheck::exitsCleanly()
{
    QCOMPARE(exitStatus, QProcess::NormalExit);
    QVERIFY2(exitCode != ValgrindFoundErrors, "valgrind found errors");
    QCOMPARE(exitCode, 0);
}

// Every process's summary, should the program ever start another.
void TestMemcheck::hasNoMemoryError()
{
    static const QRegularExpression summary("ERROR SUMMARY: (\\d+) errors");
    QStringList counts;
    for (auto it = summary.globalMatch(log); it.hasNext();)
        counts << it.next().captured(1);
    QVERIFY2(!counts.isEmpty(), "no error summary in valgrind's log");
    if (counts != QStringList(counts.size(), QStringLiteral("0"))) {
        for (const QString &report : reports(log))
            if (report.contains(QLatin1String("   at 0x")))
                qWarning().noquote() << report;
    }
    QCOMPARE(counts, QStringList(counts.size(), QStringLiteral("0")));
}

// A block lost for good is a leak whatever the stack; one through the program's own code is its own fault.
void TestMemcheck::losesNoBlock()
{
    QStringList lost;
    for (const QString &report : reports(log)) {
        if (!report.contains(QLatin1String("definitely lost in loss record")))
            continue;
        const bool own = report.contains(QLatin1String(POLYOBMEN_SOURCE_DIR "/src/")) ||
                         report.contains(QLatin1String("(in " POLYOBMEN_BINARY ")"));
        qWarning().noquote() << (own ? "Through the program's code:\n" : "In the libraries only:\n") + report;
        lost << report.section(QLatin1Char('\n'), 0, 0);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestMemcheck)
#include "TestMemcheck.moc"
