// SPDX-License-Identifier: MIT
// The real program started as from a shell: its answers to the command line need no display, without a
// display it says in one line which one it could not open, and Qt's own options reach Qt.

#include "XSession.h"

#include <QDir>
#include <QFile>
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

// The same for a user who reads English, whose messages these tests know; the choice of language has its
// own test.
QProcessEnvironment inEnglish(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    return environment;
}

// An X display with no server: no socket of that number, named or abstract.
QString displayWithNoServer()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray listening = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int n = 4242;; ++n) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (!QFile::exists(QString::fromLatin1(socket)) && !listening.contains(socket + '\n'))
            return QStringLiteral(":%1").arg(n);
    }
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
    void initTestCase() { QVERIFY2(session.startServer(), qPrintable(session.error())); }
    void answersTheCommandLineWithoutADisplay_data();
    void answersTheCommandLineWithoutADisplay();
    void saysInOneLineWhichDisplayItCannotOpen_data();
    void saysInOneLineWhichDisplayItCannotOpen();
    void takesQtsOwnOptions();
    void refusesAFileNameThatIsNoText();
    void passesOnQtsWarningsOfASuccessfulStart();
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
    const Finished run = runToEnd(arguments, inEnglish(withoutDisplay()), work.path());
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

void TestProgramStart::saysInOneLineWhichDisplayItCannotOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");  // DISPLAY's value; unset when null
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM's value; unset when null
    QTest::addColumn<QByteArray>("errors");
    const QString none = displayWithNoServer();
    const QByteArray noServer = "polyobmen: cannot open display \"" + none.toLatin1() + "\"\n";
    const QByteArray noPlugin = "polyobmen: cannot find the Qt platform plugin \"nosuch\"\n";
    QTest::newRow("DISPLAY is not set")
        << QStringList{} << QString() << QString()
        << QByteArray("polyobmen: cannot open a display: DISPLAY is not set\n");
    QTest::newRow("DISPLAY names no server") << QStringList{} << none << QString() << noServer;
    QTest::newRow("-display names no server")
        << QStringList{"-display", none} << QString() << QString() << noServer;
    QTest::newRow("-platform names no plugin")
        << QStringList{"-platform", "nosuch"} << QString() << QString() << noPlugin;
    QTest::newRow("QT_QPA_PLATFORM names no plugin") << QStringList{} << none << "nosuch" << noPlugin;
}

// A normal exit with status 1, so no abort and no core; one line on stderr and nothing else.
void TestProgramStart::saysInOneLineWhichDisplayItCannotOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QProcessEnvironment environment = withoutDisplay();
    if (!display.isNull())
        environment.insert("DISPLAY", display);
    if (!platform.isNull())
        environment.insert("QT_QPA_PLATFORM", platform);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const Finished run = runToEnd(arguments, environment, work.path());
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 1);
    QTEST(run.errors, "errors");
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// With DISPLAY unset, only -platform and -display on the command line can bring the window up; -style then
// changes how its buttons are drawn.
void TestProgramStart::takesQtsOwnOptions()
{
    QImage buttons[2];
    for (const QStringList &style : {QStringList{}, QStringList{"-style", "Windows"}}) {
        ProgramOptions options;
        options.environment = withoutDisplay();
        options.displayAsArguments = true;
        options.arguments = style;
        QVERIFY2(session.startProgram(options), qPrintable(session.error()));
        QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, 10000),
                 qPrintable(session.seen().toString()));
        buttons[style.isEmpty() ? 0 : 1] = session.shot().copy(StartButton);
        session.closeWindow();
        QVERIFY2(session.program().waitForFinished(Timeout), "still running after the close");
        QCOMPARE(session.program().exitStatus(), QProcess::NormalExit);
        QCOMPARE(session.program().exitCode(), 0);
    }
    QVERIFY2(buttons[0] != buttons[1], "-style Windows draws the buttons as Fusion does");
}

// A name in another encoding than the system's (here Latin-1's "ÿ" under UTF-8), as a USB stick written
// elsewhere may hold, cannot be written as given: the program refuses it, rather than write the sheets under
// another name and report success. A shell gives the bytes, which a QString cannot.
void TestProgramStart::refusesAFileNameThatIsNoText()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment environment = inEnglish(withoutDisplay());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" --sheets=1-2 \"--output=$(printf 'class\\377.pdf')\""),
                   QStringLiteral(POLYOBMEN_BINARY)});
    QVERIFY(program.waitForFinished(Timeout));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(
        program.readAllStandardError(),
        QByteArray("polyobmen: argument 2 is no text in this system's encoding: a file cannot be written "
                   "under that name as given\nTry 'polyobmen --help' for more information.\n"));
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// Qt's messages are held back while the application object is made, for a failure's one line; when the start
// succeeds they still reach stderr. A style that does not exist makes Qt warn as the application object is
// made (a runtime folder open to others no longer does: Qt 6.8 looks at it only when asked for it).
void TestProgramStart::passesOnQtsWarningsOfASuccessfulStart()
{
    ProgramOptions options;
    options.environment.insert("QT_STYLE_OVERRIDE", "nosuchstyle");
    options.captureErrors = true;
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    session.closeWindow();
    QVERIFY2(session.program().waitForFinished(Timeout), "still running after the close");
    QCOMPARE(session.program().exitCode(), 0);
    const QByteArray errors = session.program().readAllStandardError();
    QVERIFY2(errors.contains("QApplication: invalid style override 'nosuchstyle' passed, ignoring it."),
             errors.constData());
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "TestProgramStart.moc"
