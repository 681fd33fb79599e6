// SPDX-License-Identifier: MIT
// The real program under strace, in a desktop-like session, through automatic and manual steps and a close
// in mid-run: it writes no file, reads nothing of its own, talks to its display only and starts no program.

#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// Every call that names a path, makes or talks through a socket, starts or ends a process, or writes.
const QString Traced = QStringLiteral("%file,%process,socket,socketpair,connect,bind,listen,accept,accept4,"
                                      "sendto,sendmsg,sendmmsg,fchmod,fchown,write,pwrite64,writev,pwritev,"
                                      "pwritev2");

// One system call as strace printed it, with a call that was interrupted by another thread put together.
struct Call
{
    QString name;
    QString args;
    QString result;
    QString line;

    bool succeeded() const { return !result.startsWith(QLatin1String("-1")) && result != QLatin1String("?"); }

    // The path the call names first, made absolute through the folder descriptor that strace -y decodes.
    QString path() const
    {
        static const QRegularExpression first(
            "^(?:(?:AT_FDCWD|-?\\d+)(?:<([^>]*)>)?, )?\"((?:[^\"\\\\]|\\\\.)*)\"");
        const auto match = first.match(args);
        if (!match.hasMatch())
            return {};
        const QString folder = match.captured(1);
        const QString name = match.captured(2);
        if (name.startsWith(QLatin1Char('/')) || !folder.startsWith(QLatin1Char('/')))
            return name;
        return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
    }

    // The file an open call opened, as strace -y decodes its descriptor.
    QString opened() const
    {
        static const QRegularExpression fd(R"(^\d+<([^>]*)>)");
        const auto match = fd.match(result);
        return match.hasMatch() ? match.captured(1) : path();
    }

    // The descriptor a write goes to, as "2" or as strace -y decodes it, such as "socket:[1234]".
    QString target() const
    {
        static const QRegularExpression fd(R"(^(\d+)(?:<([^>]*)>)?)");
        const auto match = fd.match(args);
        return match.captured(2).isEmpty() ? match.captured(1) : match.captured(2);
    }
};

QList<Call> parseLog(const QByteArray &log)
{
    static const QRegularExpression line(R"(^(\d+) +(.*)$)");
    static const QRegularExpression resumed(R"(^<\.\.\. \w+ resumed>(.*)$)");
    static const QRegularExpression call(R"(^(\w+)\((.*)\) += (.*)$)");
    const QLatin1String unfinished(" <unfinished ...>");
    QHash<QString, QString> pending; // by thread
    QList<Call> calls;
    for (const QByteArray &raw : log.split('\n')) {
        const auto parts = line.match(QString::fromUtf8(raw));
        if (!parts.hasMatch())
            continue;
        const QString thread = parts.captured(1);
        QString text = parts.captured(2);
        if (text.endsWith(unfinished)) {
            pending[thread] = text.chopped(unfinished.size());
            continue;
        }
        if (const auto rest = resumed.match(text); rest.hasMatch())
            text = pending.take(thread) + rest.captured(1);
        if (const auto c = call.match(text); c.hasMatch())
            calls << Call{c.captured(1), c.captured(2), c.captured(3), thread + QLatin1Char(' ') + text};
    }
    return calls;
}

bool isUnder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// An open call that succeeded on a file outside the system's own folders, or on one of the program's own
// anywhere. Judged by the path asked for: a system folder may hold links to files elsewhere, as
// /usr/share/fonts/cmap does into poppler's data. Where a link leads still must not be a file of the
// program's.
bool opensOutsideTheSystem(const Call &c)
{
    static const QStringList systemFiles = {
        // The dynamic loader's index; libraries, Qt's plugins and locales. /lib is /usr/lib's other name.
        "/etc/ld.so.cache", "/usr/lib", "/lib",
        // libX11's locale tables, and the C library's locale aliases, which it asks for by their /usr/share
        // name.
        "/etc/locale.alias", "/usr/share/locale/locale.alias", "/usr/share/X11",
        // fontconfig's set-up, its caches and the fonts it scans.
        "/etc/fonts", "/usr/share/fontconfig", "/var/cache/fontconfig", "/usr/share/fonts",
        "/usr/local/share/fonts",
        // Xcursor's cursor theme.
        "/usr/share/icons",
        // How many processors there are.
        "/sys/devices/system/cpu"};
    if (!c.succeeded() || !(c.name.startsWith(QLatin1String("open")) || c.name == QLatin1String("creat")))
        return false;
    const QString asked = c.path();
    return asked.contains(QLatin1String("polyobmen"), Qt::CaseInsensitive) ||
           c.opened().contains(QLatin1String("polyobmen"), Qt::CaseInsensitive) ||
           std::none_of(systemFiles.begin(), systemFiles.end(),
                        [&](const QString &folder) { return isUnder(asked, folder); });
}

// The offending calls go to the test's output in full, as a failure message is cut short.
QString report(const QString &what, const QStringList &offenders)
{
    constexpr int Shown = 40;
    for (const QString &line : offenders.mid(0, Shown))
        qWarning().noquote() << line;
    return QStringLiteral("%1: %2 calls, listed above").arg(what).arg(offenders.size());
}

} // namespace

// One run of the program under strace, in one environment, with the folders it is given.
struct Run
{
    QTemporaryDir home, runtime, tmp, work;
    QStringList buses; // the sockets where the program may look for a session bus or an accessibility bus
    QList<Call> calls;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray output, errors;
};

// The program runs twice, in initTestCase: in a desktop session, and where a session has neither a session
// bus nor a runtime folder in its environment, with dbus-launch at hand. Each test function then judges one
// kind of call in each run's log.
class TestSystemCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void exitsCleanlyAndPrintsNothing_data() { runs_data(); }
    void exitsCleanlyAndPrintsNothing();
    void writesNoFile_data() { runs_data(); }
    void writesNoFile();
    void changesNoFileOrFolder_data() { runs_data(); }
    void changesNoFileOrFolder();
    void talksToItsDisplayOnly_data() { runs_data(); }
    void talksToItsDisplayOnly();
    void findsTheAccessibilityBusWithoutASessionBus();
    void startsNoOtherProgram_data() { runs_data(); }
    void startsNoOtherProgram();
    void opensSystemFilesOnly_data() { runs_data(); }
    void opensSystemFilesOnly();
    void judgesAnOpenedFileByThePathAskedFor_data();
    void judgesAnOpenedFileByThePathAskedFor();
    void looksForNothingOfItsOwn_data() { runs_data(); }
    void looksForNothingOfItsOwn();
    void leavesItsFoldersEmpty_data() { runs_data(); }
    void leavesItsFoldersEmpty();
    void writesTheSheetsAloneWithoutARuntimeFolder();

private:
    enum { DesktopSession, NoBusNorRuntime, RunCount };
    void runs_data();
    void runProgram(Run &run, const QProcessEnvironment &environment, const QString &log);
    void drive();
    const Run &judged() const { return runs[*static_cast<const int *>(QTest::qData("run", QMetaType::Int))]; }
    QStringList offenders(const std::function<bool(const Call &)> &offends) const;

    XSession session;
    QTemporaryDir logDir;
    Run runs[RunCount];
    bool keepLog = false;
};

void TestSystemCalls::runs_data()
{
    QTest::addColumn<int>("run");
    QTest::newRow("in a desktop session") << int(DesktopSession);
    QTest::newRow("without a session bus or a runtime folder") << int(NoBusNorRuntime);
}

QStringList TestSystemCalls::offenders(const std::function<bool(const Call &)> &offends) const
{
    QStringList lines;
    for (const Call &call : judged().calls)
        if (offends(call))
            lines << call.line;
    return lines;
}

void TestSystemCalls::initTestCase()
{
    if (POLYOBMEN_SANITIZED)
        QSKIP("The sanitizers' runtime makes calls of its own, and LeakSanitizer cannot run under strace");
    QVERIFY2(logDir.isValid(), qPrintable(logDir.errorString()));
    for (const Run &r : runs)
        for (const QTemporaryDir *dir : {&r.home, &r.runtime, &r.tmp, &r.work})
            QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    QVERIFY2(session.startServer(), qPrintable(session.error()));

    // What a desktop session gives a program, with folders of its own and a session bus that is not there.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    Run &desktop = runs[DesktopSession];
    desktop.buses = {desktop.runtime.filePath("no-bus")};
    environment.insert("HOME", desktop.home.path());
    environment.insert("TMPDIR", desktop.tmp.path());
    environment.insert("XDG_RUNTIME_DIR", desktop.runtime.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + desktop.buses.first());
    keepLog = true; // until the logs are read
    runProgram(desktop, environment, logDir.filePath("desktop.log"));
    if (QTest::currentTestFailed())
        return;

    // No address of a session bus: libdbus would start dbus-launch, which leaves a bus daemon behind. No
    // runtime folder: Qt would make $TMPDIR/runtime-$USER. The program may look for the bus at its standard
    // place only, and for the accessibility bus where the screen's root window names it.
    Run &bare = runs[NoBusNorRuntime];
    bare.buses = {QStringLiteral("/run/user/%1/bus").arg(geteuid()), bare.runtime.filePath("a11y-bus")};
    QVERIFY(session.setRootProperty("AT_SPI_BUS", "unix:path=" + bare.buses.last().toUtf8()));
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("HOME", bare.home.path());
    environment.insert("TMPDIR", bare.tmp.path());
    runProgram(bare, environment, logDir.filePath("bare.log"));
    if (!QTest::currentTestFailed())
        keepLog = false;
}

void TestSystemCalls::runProgram(Run &r, const QProcessEnvironment &environment, const QString &log)
{
    ProgramOptions options;
    // Threads followed, descriptors shown with what they name, no data, no signals.
    options.wrapper = {POLYOBMEN_STRACE, "-f", "-qq", "-y", "-s0", "-esignal=none"};
    options.wrapper << "-etrace=" + Traced << "-o" + log;
    options.environment = environment;
    options.privateRuntimeDir = false;
    options.captureErrors = true;
    options.workingDirectory = r.work.path();
    options.windowTimeoutMs = 30000;
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));

    drive();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(session.program().waitForFinished(10000), "still running 10 s after the close");
    r.exitCode = session.program().exitCode();
    r.exitStatus = session.program().exitStatus();
    r.output = session.program().readAllStandardOutput();
    r.errors = session.program().readAllStandardError();

    QFile file(log);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    r.calls = parseLog(file.readAll());
    QVERIFY2(r.calls.size() > 100,
             qPrintable(QStringLiteral("only %1 calls in the log").arg(r.calls.size())));
}

// Every button and the listing's copy: a run stopped by hand, then automatic steps, a pause, Next to the end
// of the run, and a close while the timer runs.
void TestSystemCalls::drive()
{
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }, 10000),
             qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(StartButton.center()));
    QVERIFY2(session.waitForLineChange(0), qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(NextButton.center()));
    QVERIFY2(session.waitForLineChange(session.seen().line), qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(StopButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }),
             qPrintable(session.seen().toString()));
    QVERIFY(session.clickAt(ListingTab));
    const auto listing = session.copyText(ListingPoint);
    QVERIFY2(listing && listing->startsWith(QLatin1String("program obrin;")), "the listing was not copied");
    QVERIFY(session.clickAt(DemoTab));
    QVERIFY2(session.waitForView([](const View &v) { return v.idle(); }),
             qPrintable(session.seen().toString()));

    QVERIFY(session.clickAt(AutoButton.center()));
    QVERIFY2(session.waitForLineChange(0), qPrintable(session.seen().toString()));
    for (int tick = 1; tick <= 3; ++tick)
        QVERIFY2(session.waitForLineChange(session.seen().line),
                 qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(session.seen().toString())));
    QVERIFY(session.clickAt(PauseButton.center()));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == ManualButtons && v.line > 0; }),
             qPrintable(session.seen().toString()));
    for (int clicks = 0; !session.seen().idle(); ++clicks) {
        QVERIFY2(clicks < 100, "the run does not end");
        QVERIFY(session.clickAt(NextButton.center()));
        QVERIFY2(session.waitForLineChange(session.seen().line), qPrintable(session.seen().toString()));
    }

    QVERIFY(session.clickAt(AutoButton.center()));
    QVERIFY2(session.waitForLineChange(0), qPrintable(session.seen().toString()));
    QVERIFY2(session.waitForLineChange(session.seen().line), qPrintable(session.seen().toString()));
    QCOMPARE(session.seen().buttons, AutoButtons);
    session.closeWindow();
}

void TestSystemCalls::cleanup()
{
    keepLog = keepLog || QTest::currentTestFailed();
}

void TestSystemCalls::cleanupTestCase()
{
    session.shutDown();
    if (keepLog) {
        logDir.setAutoRemove(false);
        qInfo("The logs stay in %s", qPrintable(logDir.path()));
    }
}

void TestSystemCalls::exitsCleanlyAndPrintsNothing()
{
    const Run &run = judged();
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.errors, QByteArray());
}

void TestSystemCalls::writesNoFile()
{
    static const QRegularExpression writing(R"(\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b)");
    const QStringList opened = offenders([](const Call &c) {
        return c.name == QLatin1String("creat") ||
               (c.name.startsWith(QLatin1String("open")) && writing.match(c.args).hasMatch());
    });
    QVERIFY2(opened.isEmpty(), qPrintable(report("Opened for writing", opened)));

    // Stderr stays open for the toolkit's warnings; the event loop wakes itself through pipes and eventfds.
    const QStringList written = offenders([](const Call &c) {
        if (!c.name.startsWith(QLatin1String("write")) && !c.name.startsWith(QLatin1String("pwrite")))
            return false;
        const QString target = c.target();
        return target != QLatin1String("2") && !target.startsWith(QLatin1String("socket:[")) &&
               !target.startsWith(QLatin1String("pipe:[")) &&
               !target.startsWith(QLatin1String("anon_inode:"));
    });
    QVERIFY2(written.isEmpty(), qPrintable(report("Written to a file", written)));
}

void TestSystemCalls::changesNoFileOrFolder()
{
    static const QStringList changes = {"mkdir",     "mkdirat",   "rmdir",     "unlink",      "unlinkat",
                                        "rename",    "renameat",  "renameat2", "link",        "linkat",
                                        "symlink",   "symlinkat", "chmod",     "fchmod",      "fchmodat",
                                        "chown",     "fchown",    "lchown",    "fchownat",    "truncate",
                                        "mknod",     "mknodat",   "utime",     "utimes",      "utimensat",
                                        "futimesat", "setxattr",  "lsetxattr", "removexattr", "lremovexattr"};
    const QStringList changed = offenders([&](const Call &c) {
        // Qt checks the runtime folder, where it looks for flatpak-info, by trying to make it: a folder that
        // is there already stays as it was.
        return changes.contains(c.name) &&
               !(c.name == QLatin1String("mkdir") && c.result.startsWith(QLatin1String("-1 EEXIST")));
    });
    QVERIFY2(changed.isEmpty(), qPrintable(report("Changed the file system", changed)));
}

void TestSystemCalls::talksToItsDisplayOnly()
{
    const QString number = session.display().mid(1);
    const QStringList display = {"@\"/tmp/.X11-unix/X" + number + "\"", "\"/tmp/.X11-unix/X" + number + "\""};
    // Qt's accessibility bridge looks for its buses; in these runs they are not there.
    QStringList buses;
    for (const QString &socket : judged().buses)
        buses << "\"" + socket + "\"";
    const QStringList wrong = offenders([&](const Call &c) {
        if (c.name == QLatin1String("socket") || c.name == QLatin1String("socketpair"))
            return !c.args.startsWith(QLatin1String("AF_UNIX,"));
        if (c.name == QLatin1String("connect")) {
            static const QRegularExpression address(R"(sun_path=(@?"[^"]*"))");
            const QString to = address.match(c.args).captured(1);
            return !(c.succeeded() ? display : buses).contains(to);
        }
        if (c.name.startsWith(QLatin1String("send")))
            return c.args.contains(QLatin1String("sa_family="));
        return c.name == QLatin1String("bind") || c.name == QLatin1String("listen") ||
               c.name.startsWith(QLatin1String("accept"));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(report("Talked to something other than the display", wrong)));
}

// A desktop names its accessibility bus on the root window too, where a program without the session bus, such
// as one run as root, still finds it.
void TestSystemCalls::findsTheAccessibilityBusWithoutASessionBus()
{
    const QString named = "sun_path=\"" + runs[NoBusNorRuntime].buses.last() + "\"";
    const auto tried = [&](const Run &run) {
        return std::any_of(run.calls.begin(), run.calls.end(), [&](const Call &c) {
            return c.name == QLatin1String("connect") && c.args.contains(named);
        });
    };
    QVERIFY(tried(runs[NoBusNorRuntime]));
}

void TestSystemCalls::startsNoOtherProgram()
{
    const QList<Call> &calls = judged().calls;
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().name, QStringLiteral("execve"));
    QCOMPARE(calls.first().path(), QStringLiteral(POLYOBMEN_BINARY));
    QVERIFY(calls.first().succeeded());
    const QStringList started = offenders([&](const Call &c) {
        if (&c == &calls.first())
            return false;
        if (c.name.startsWith(QLatin1String("exec")) || c.name == QLatin1String("fork") ||
            c.name == QLatin1String("vfork"))
            return true;
        return c.name.startsWith(QLatin1String("clone")) && !c.args.contains(QLatin1String("CLONE_THREAD"));
    });
    QVERIFY2(started.isEmpty(), qPrintable(report("Started a process", started)));
}

void TestSystemCalls::opensSystemFilesOnly()
{
    const QStringList opened = offenders(opensOutsideTheSystem);
    QVERIFY2(opened.isEmpty(), qPrintable(report("Opened outside the system's files", opened)));
}

void TestSystemCalls::judgesAnOpenedFileByThePathAskedFor_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("offends");
    QTest::newRow("a system folder's link into another package's data is a system file")
        << R"(9 openat(AT_FDCWD</w>, "/usr/share/fonts/cmap/adobe-gb1", O_RDONLY) = 7</usr/share/poppler/cMap/Adobe-GB1>)"
        << false;
    QTest::newRow("a system folder's link to a file of the program's own is not")
        << R"(9 openat(AT_FDCWD</w>, "/usr/share/fonts/a.ttf", O_RDONLY) = 7</work/polyobmen/a.ttf>)" << true;
    QTest::newRow("a file named for the program in a system folder is not")
        << R"(9 openat(AT_FDCWD</w>, "/usr/share/polyobmen/a", O_RDONLY) = 7</usr/share/polyobmen/a>)"
        << true;
    QTest::newRow("a link elsewhere into a system folder is not")
        << R"(9 openat(AT_FDCWD</w>, "/tmp/lib.so", O_RDONLY) = 7</usr/lib/lib.so>)" << true;
    QTest::newRow("a path relative to a system folder's descriptor is a system file")
        << R"(9 openat(5</usr/share/fonts>, "truetype/a.ttf", O_RDONLY) = 7</usr/share/fonts/truetype/a.ttf>)"
        << false;
    QTest::newRow("a file that did not open is no concern")
        << R"(9 openat(AT_FDCWD</w>, "/home/u/a", O_RDONLY) = -1 ENOENT (No such file or directory))"
        << false;
}

void TestSystemCalls::judgesAnOpenedFileByThePathAskedFor()
{
    QFETCH(QString, line);
    const QList<Call> parsed = parseLog(line.toUtf8());
    QCOMPARE(parsed.size(), 1);
    QTEST(opensOutsideTheSystem(parsed.first()), "offends");
}

void TestSystemCalls::looksForNothingOfItsOwn()
{
    // Where the toolkit and the libraries under it look in a user's folders, all in vain in these empty ones.
    const Run &run = judged();
    const auto patterns = [](std::initializer_list<const char *> list) {
        QList<QRegularExpression> expressions;
        for (const char *pattern : list)
            expressions << QRegularExpression(QLatin1String("^(") + QLatin1String(pattern) +
                                              QLatin1String(")$"));
        return expressions;
    };
    const QList<QRegularExpression> inHome = patterns({
        // fontconfig: the user's configuration, fonts and caches
        "\\.config/fontconfig/(conf\\.d|fonts\\.conf)|\\.fonts(\\.conf(\\.d)?)?|\\.local/share/fonts",
        "\\.(cache/fontconfig|fontconfig)//[0-9a-f]{32}-le64\\.cache-[0-9]+",
        "\\.config/QtProject/qtlogging\\.ini",          // Qt's logging rules
        "\\.Xauthority",                                // libXau, for the display's cookie
        "\\.Xdefaults(-.+)?",                           // libX11's resources, read for Xcursor
        "\\.icons/[^/]+/(index\\.theme|cursors/[^/]+)", // Xcursor's themes
        "\\.config/XCompose|\\.XCompose",               // libxkbcommon's compose table, at the first key
        "|flatpak-info", // the runtime folder's checks, when the private home stands in for it
    });
    const QList<QRegularExpression> inRuntime = patterns({
        "",             // Qt checks the folder when it first needs it
        "flatpak-info", // Qt asks whether it runs in a Flatpak sandbox
        "no-bus",       // D-Bus, for the session bus
    });
    // The temporary folder itself, as Qt resolves it, and whether Qt's own runtime folder is there from an
    // earlier run.
    const QList<QRegularExpression> inTmp = patterns({"|runtime-[^/]*"});
    const QList<QRegularExpression> inWork = {};
    // Beside the program: qt.conf and the folders of the plugin types that Qt loads.
    const QString binary = QStringLiteral(POLYOBMEN_BINARY);
    const QList<QRegularExpression> besideProgram = patterns({
        "qt6?\\.conf",
        "platforms|platformthemes|platforminputcontexts|styles|accessible|accessiblebridge|imageformats|"
        "iconengines",
    });
    const struct
    {
        QString path;
        QList<QRegularExpression> lookUps;
    } folders[] = {{run.home.path(), inHome},
                   {run.runtime.path(), inRuntime},
                   {run.tmp.path(), inTmp},
                   {run.work.path(), inWork},
                   {QFileInfo(binary).path(), besideProgram},
                   {QStringLiteral(POLYOBMEN_SOURCE_DIR), {}},
                   {QStringLiteral(POLYOBMEN_BUILD_DIR), {}}};

    const QStringList looked = offenders([&](const Call &c) {
        // The program's own path, taken apart to find where it is and what links it holds; the working
        // folder's name, which getcwd gives rather than takes.
        if (c.name.startsWith(QLatin1String("exec")) || c.name == QLatin1String("getcwd") ||
            isUnder(binary, c.path()))
            return false;
        // Qt asks fontconfig for this file, which cannot exist, to make it start its application font set.
        if (c.args.startsWith(QLatin1String("AT_FDCWD")) &&
            c.args.contains(QLatin1String("\":/non-existent\"")))
            return false;
        // Qt 6.8 names each face added from memory ":qmemoryfonts/N" in fontconfig, which tries it as a file:
        // the program's own faces, never on disk, so a look-up that fails.
        static const QRegularExpression memoryFont(QStringLiteral("^AT_FDCWD[^,]*, \":qmemoryfonts/\\d+\""));
        if (!c.succeeded() && memoryFont.match(c.args).hasMatch())
            return false;
        const QString path = c.path();
        if (path.isEmpty())
            return false;
        if (!path.startsWith(QLatin1Char('/')))
            return true;
        for (const auto &folder : folders) {
            if (!isUnder(path, folder.path))
                continue;
            const QString inside = path.mid(folder.path.size() + 1);
            if (c.succeeded() && !inside.isEmpty())
                return true; // found something there
            return std::none_of(folder.lookUps.begin(), folder.lookUps.end(),
                                [&](const QRegularExpression &e) { return e.match(inside).hasMatch(); });
        }
        return false;
    });
    QVERIFY2(looked.isEmpty(), qPrintable(report("Looked for files of its own", looked)));
}

void TestSystemCalls::leavesItsFoldersEmpty()
{
    const Run &run = judged();
    for (const QTemporaryDir *dir : {&run.home, &run.runtime, &run.tmp, &run.work}) {
        const QStringList entries =
            QDir(dir->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QVERIFY2(entries.isEmpty(), qPrintable(dir->path() + ": " + entries.join(", ")));
    }
}

// Under su, sudo or cron: no runtime folder in the environment, and a home that others may read, which Qt
// would not take for one. Writing sheets, which opens no window, the program writes its PDF and leaves
// nothing else behind: not Qt's runtime-$USER in the temporary folder, nor a word on standard error.
void TestSystemCalls::writesTheSheetsAloneWithoutARuntimeFolder()
{
    if (POLYOBMEN_SANITIZED)
        QSKIP("The sanitizers' runtime makes calls of its own, and LeakSanitizer cannot run under strace");
    QTemporaryDir home, tmp, work, logs;
    for (const QTemporaryDir *dir : {&home, &tmp, &work, &logs})
        QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    QVERIFY(QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home.path());
    environment.insert("TMPDIR", tmp.path());
    const QString log = logs.filePath("sheets.log");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.start(POLYOBMEN_STRACE, {"-f", "-qq", "-y", "-s0", "-esignal=none", "-etrace=" + Traced,
                                     "-o" + log, POLYOBMEN_BINARY, "--sheets=1-2", "--output=class.pdf"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);

    const auto entries = [](const QTemporaryDir &dir) {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    QCOMPARE(entries(home), QStringList());
    QCOMPARE(entries(tmp), QStringList());
    QCOMPARE(entries(work), QStringList{"class.pdf"});
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<Call> calls = parseLog(file.readAll());
    QVERIFY(calls.size() > 100);
    // Nothing made where another run, or another program, would find it.
    QStringList made;
    for (const Call &c : calls)
        if ((c.name == QLatin1String("mkdir") || c.name == QLatin1String("mkdirat")) && c.succeeded() &&
            !isUnder(c.path(), tmp.path()))
            made << c.line;
    QVERIFY2(made.isEmpty(), qPrintable(made.join('\n')));
}

QTEST_GUILESS_MAIN(TestSystemCalls)
#include "TestSystemCalls.moc"
