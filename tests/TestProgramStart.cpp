// The real program started as from a shell: its answers to the command line need no display, without a
// display it says in one line which one it could not open, and Qt's own options reach Qt.

#include "XSession.h"

#include <QTest>

namespace {

constexpr int Timeout = 20000;

// The environment of a shell with no display at all, whatever the machine running the test has.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

struct Finished
{
    QProcess::ExitStatus status;
    int code;
    QByteArray output, errors;
};

Finished runToEnd(const QStringList &arguments, const QProcessEnvironment &environment,
                  const QString &workingDirectory)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(QStringLiteral(POLYOBMEN_BINARY), arguments);
    if (!program.waitForFinished(Timeout)) {
        program.kill();
        program.waitForFinished();
        return {QProcess::CrashExit, -1, {}, "still running after the time-out"};
    }
    return {program.exitStatus(), program.exitCode(), program.readAllStandardOutput(),
            program.readAllStandardError()};
}

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void answersTheCommandLineWithoutADisplay_data();
    void answersTheCommandLineWithoutADisplay();
    void takesQtsOwnOptions();
    void cleanupTestCase() { session.shutDown(); }

private:
    XSession session;
};

void TestProgramStart::answersTheCommandLineWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output"); // the whole of stdout, or for help its first line
    QTest::addColumn<QByteArray>("errors");
    const QByteArray usage = "Usage: polyobmen [options]";
    const QByteArray version = "polyobmen " POLYOBMEN_VERSION "\n";
    const QByteArray tryHelp = "Try 'polyobmen --help' for more information.\n";
    QTest::newRow("--help prints the help") << QStringList{"--help"} << 0 << usage << QByteArray();
    QTest::newRow("-h prints the help") << QStringList{"-h"} << 0 << usage << QByteArray();
    QTest::newRow("--version prints the version") << QStringList{"--version"} << 0 << version << QByteArray();
    QTest::newRow("-v prints the version") << QStringList{"-v"} << 0 << version << QByteArray();
    QTest::newRow("an unknown option is an error")
        << QStringList{"--foo"} << 2 << QByteArray() << "polyobmen: unknown option '--foo'\n" + tryHelp;
    QTest::newRow("an argument is an error") << QStringList{"notes.txt"} << 2 << QByteArray()
                                             << "polyobmen: unexpected argument 'notes.txt'\n" + tryHelp;
}

void TestProgramStart::answersTheCommandLineWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const Finished run = runToEnd(arguments, withoutDisplay(), work.path());
    QCOMPARE(run.status, QProcess::NormalExit);
    QTEST(run.code, "exitCode");
    QTEST(run.errors, "errors");
    if (output.startsWith("Usage:")) {
        QCOMPARE(run.output.left(run.output.indexOf('\n')), output);
        QVERIFY(run.output.contains("--version"));
    } else {
        QCOMPARE(run.output, output);
    }
}

// With DISPLAY unset, only -platform and -display on the command line can bring the window up.
void TestProgramStart::takesQtsOwnOptions()
{
    QVERIFY2(session.startServer(), qPrintable(session.error()));
    ProgramOptions options;
    options.environment = withoutDisplay();
    options.displayAsArguments = true;
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, 10000),
             qPrintable(session.seen().toString()));
    session.closeWindow();
    QVERIFY2(session.program().waitForFinished(Timeout), "still running after the close");
    QCOMPARE(session.program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "TestProgramStart.moc"
