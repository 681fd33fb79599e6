// SPDX-License-Identifier: MIT
// polyobmen.exe under Wine in its own Xvfb, on what Windows does its own way: the window's size on a school
// PC's screen, the zoom keys, closing, the command line without a window, nothing left behind in the
// registry or the user's profile, and no Direct3D loaded.

#include "SmallDisk.h"
#include "XSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString prefix()
{
    return qEnvironmentVariable("WINEPREFIX");
}

// Runs a command to its end; its exit status, or -1 when it does not end in time.
int run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr,
        QByteArray *err = nullptr, int timeoutMs = 60000)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Waits until every process of the prefix has ended and Wine has written the registry out.
bool prefixAtRest()
{
    return run(QStringLiteral("wineserver"), {QStringLiteral("--wait")}, nullptr, nullptr, 60000) == 0;
}

// What a program could leave behind in the prefix: every file under drive_c with its size and content's hash,
// and the registry's keys and values (without the time stamps Wine writes beside each key).
QStringList prefixState()
{
    QStringList state;
    const QString root = prefix() + QStringLiteral("/drive_c");
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile f(path);
        const QByteArray hash = f.open(QIODevice::ReadOnly)
                                    ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()
                                    : QByteArray("unreadable");
        state << QStringLiteral("file %1 %2").arg(path.mid(root.size()), QString::fromLatin1(hash));
    }
    const QLatin1String displayClass("[System\\\\CurrentControlSet\\\\Control\\\\Class\\\\{4D36E968-");
    static const QRegularExpression stamp(QStringLiteral("^(\\[.*\\]) \\d+$|^#time=.*$"));
    for (const char *hive : {"system.reg", "user.reg", "userdef.reg"}) {
        QFile f(prefix() + QLatin1Char('/') + QLatin1String(hive));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString key;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')))
                key = line;
            // Wine's display driver writes the display adapter's date afresh whenever a program starts.
            if (key.startsWith(displayClass, Qt::CaseInsensitive) &&
                line.startsWith(QLatin1String("\"DriverDate")))
                continue;
            state << QLatin1String(hive) + QLatin1Char(' ') +
                         QString(line).replace(stamp, QStringLiteral("\\1"));
        }
    }
    state.sort();
    return state;
}

} // namespace

class TestWine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAtTheDesignedSizeOnASchoolScreen_data();
    void opensAtTheDesignedSizeOnASchoolScreen();
    void zoomKeysStepTheWindowWithinTheScreen();
    void closesByTheWindowSystemsCommands_data();
    void closesByTheWindowSystemsCommands();
    void commandLineAnswersOnItsOutput_data();
    void commandLineAnswersOnItsOutput();
    void writesSheetsUnderTheNameGiven_data();
    void writesSheetsUnderTheNameGiven();
    void leavesNothingInTheRegistryOrProfile();
    void loadsNoDirect3DAtStartUp();
    void pKeyPausesOnTheRussianLayout_data();
    void pKeyPausesOnTheRussianLayout();
    void keepsTheOldSheetsOnAStickThatCannotTakeTheNew_data();
    void keepsTheOldSheetsOnAStickThatCannotTakeTheNew();
};

void TestWine::initTestCase()
{
    QVERIFY2(!prefix().isEmpty() && QFile::exists(prefix() + QStringLiteral("/system.reg")),
             "WINEPREFIX names no Wine prefix");
    QVERIFY2(QFile::exists(qEnvironmentVariable("POLYOBMEN_EXE")), "POLYOBMEN_EXE names no program");
}

void TestWine::opensAtTheDesignedSizeOnASchoolScreen_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("a 1280 x 1024 screen with no window manager") << false;
    QTest::newRow("a 1280 x 1024 screen under openbox") << true;
}

// The designed 1056 x 692 window and its frame fit a 1280 x 1024 screen with room to spare: it opens at
// 100 %, centred, and does not report that it does not fit.
void TestWine::opensAtTheDesignedSizeOnASchoolScreen()
{
    QFETCH(bool, windowManager);
    XSession session;
    QVERIFY2(session.startServer({QSize(1280, 1024), 0, windowManager}), qPrintable(session.error()));
    ProgramOptions options;
    options.captureErrors = true;
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    QCOMPARE(session.content().size(), FormSize);
    QVERIFY2(session.waitForView([](const View &v) {
        return v.idle() && v.blue == QList<int>({4, 6, 7, 11, 12, 13, 14, 15, 16});
    }),
             qPrintable(session.seen().toString()));
    // Centred in the screen, with its frame, as far as the window system tells.
    const QRect frame = session.frame();
    const QRect area = session.workArea();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    QVERIFY(qAbs(session.content().center().x() - area.center().x()) <= 16);
    session.closeWindow();
    QVERIFY(session.program().waitForFinished(10000));
    QCOMPARE(session.program().exitCode(), 0);
    const QByteArray errors = session.program().readAllStandardError();
    QVERIFY2(!errors.contains("does not fit"), errors.constData());
}

// Ctrl+Minus steps down to 90 %, Ctrl+0 goes back to 100 %, Ctrl+Plus goes up as far as the screen allows,
// and the run shows the same lines at every zoom.
void TestWine::zoomKeysStepTheWindowWithinTheScreen()
{
    XSession session;
    QVERIFY2(session.startServer({QSize(1280, 1024)}), qPrintable(session.error()));
    QVERIFY2(session.startProgram(), qPrintable(session.error()));
    QVERIFY(session.key({"F5"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.line == 6; }),
             qPrintable(session.seen().toString()));

    const auto zoomTo = [&](const char *key, auto expected) {
        if (!session.key({QString::fromLatin1(key)}))
            return QStringLiteral("xdotool failed");
        QString got;
        const bool reached = XSession::waitUntil(
            [&] {
                if (!session.settle())
                    return false;
                got =
                    QStringLiteral("%1 x %2").arg(session.content().width()).arg(session.content().height());
                return expected(session.content().size());
            },
            10000);
        if (!reached)
            return QStringLiteral("after %1 the window is %2").arg(QLatin1String(key), got);
        // The screenshot is brought back to the designed size: the running line is where it was.
        if (!session.waitForView(
                [](const View &v) { return v.line == 6 && v.boxes[11] == QLatin1Char('W'); }))
            return QStringLiteral("after %1 the view is %2")
                .arg(QLatin1String(key), session.seen().toString());
        return QString();
    };
    const auto near = [](QSize s, qreal zoom) {
        return qAbs(s.width() - FormSize.width() * zoom) <= 1 &&
               qAbs(s.height() - FormSize.height() * zoom) <= 1;
    };
    QString failure = zoomTo("ctrl+minus", [&](QSize s) { return near(s, 0.9); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = zoomTo("ctrl+0", [&](QSize s) { return s == FormSize; });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // 125 % would be 1320 pixels wide: the largest zoom that fits the 1280 pixels with the frame instead.
    failure = zoomTo("ctrl+plus", [&](QSize s) { return s.width() > FormSize.width() && s.width() <= 1280; });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QRect area = session.workArea();
    QVERIFY(area.contains(session.frame()));
}

void TestWine::closesByTheWindowSystemsCommands_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the frame's close button (the window manager's WM_DELETE_WINDOW)") << "close";
    QTest::newRow("Alt+F4, which Windows turns into the system menu's Close") << "alt+F4";
}

// Closing ends the program at once and cleanly, also in the middle of an automatic run.
void TestWine::closesByTheWindowSystemsCommands()
{
    QFETCH(QString, how);
    XSession session;
    QVERIFY2(session.startServer({QSize(1280, 1024), 0, true}), qPrintable(session.error()));
    QVERIFY2(session.startProgram(), qPrintable(session.error()));
    QVERIFY(session.key({"F9"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.line == 6 || v.line == 7; }, 5000),
             qPrintable(session.seen().toString()));
    if (how == QLatin1String("close"))
        session.closeWindow();
    else
        QVERIFY(session.key({how}));
    QVERIFY2(session.program().waitForFinished(10000), "still running 10 s after the close");
    QCOMPARE(session.program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.program().exitCode(), 0);
}

void TestWine::commandLineAnswersOnItsOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--version prints the name and the project's version")
        << QStringList{"--version"} << 0 << QStringLiteral("^polyobmen \\d+\\.\\d+\\.\\d+\\r?\\n$") << "^$";
    QTest::newRow("--help names the options in the display language, Russian")
        << QStringList{"--help"} << 0
        << "^Использование: polyobmen \\[параметры\\]\\r?\\n(.|\\n)*--fullscreen"
        << "^$";
    QTest::newRow("/?, Windows' own way of asking, names the options")
        << QStringList{"/?"} << 0 << "^Использование:(.|\\n)*--fullscreen"
        << "^$";
    QTest::newRow("--lang=en asks for the help in English")
        << QStringList{"--lang=en", "--help"} << 0
        << "^Usage: polyobmen \\[options\\]\\r?\\n(.|\\n)*--fullscreen"
        << "^$";
    QTest::newRow("--lang=uk asks for the help in Ukrainian")
        << QStringList{"--lang=uk", "-?"} << 0 << "^Використання: polyobmen \\[параметри\\]"
        << "^$";
    QTest::newRow("a wrong option is an error on stderr, as on Linux")
        << QStringList{"--colour"} << 2 << "^$"
        << "^polyobmen: неизвестный параметр '--colour'\\r?\\nПодробности: 'polyobmen --help'";
    QTest::newRow("a wrong option in English") << QStringList{"--colour", "--lang=en"} << 2 << "^$"
                                               << "^polyobmen: unknown option '--colour'";
}

// Given an output (a pipe here, as a redirection in a prompt), the program answers there and opens no
// window; only without any does it show a message box, which cannot be seen from here. What it writes there
// is UTF-8, every Cyrillic letter of it, whatever the ANSI code page: through that, as Wine's UTF-8 locale
// has it, they came as question marks.
void TestWine::commandLineAnswersOnItsOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QByteArray stdOut, stdErr;
    const int exit = run(QStringLiteral(POLYOBMEN_BINARY), arguments, &stdOut, &stdErr);
    QCOMPARE(exit, status);
    for (const QByteArray &bytes : {stdOut, stdErr})
        QVERIFY2(!QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter), bytes.toHex().constData());
    QVERIFY2(QString::fromUtf8(stdOut).contains(QRegularExpression(out)), stdOut.constData());
    QVERIFY2(QString::fromUtf8(stdErr).contains(QRegularExpression(err)), stdErr.constData());
}

void TestWine::writesSheetsUnderTheNameGiven_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("a Russian folder and file") << "Листы 7А"
                                               << "класс.pdf";
    QTest::newRow("a script of no Windows code page") << "ქართული"
                                                      << "कक्षा.pdf";
}

// The arguments are read as Unicode, as the save dialog's names are: through the ANSI code page a Russian
// name came as question marks, which no file may be named.
void TestWine::writesSheetsUnderTheNameGiven()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    const QString place = prefix() + QStringLiteral("/drive_c/") + folder;
    QDir(place).removeRecursively();
    QVERIFY(QDir().mkpath(place));
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Wine reads the Linux side's arguments in the locale's encoding.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(POLYOBMEN_BINARY),
            {QStringLiteral("--sheets=1-2"), QStringLiteral("--output=C:\\%1\\%2").arg(folder, file)});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QFile pdf(place + QLatin1Char('/') + file);
    QVERIFY2(pdf.open(QIODevice::ReadOnly),
             qPrintable(QDir(place).entryList(QDir::Files).join(QLatin1Char(' '))));
    QVERIFY(pdf.read(5) == "%PDF-");
    QDir(place).removeRecursively();
}

// A run of the program, with its zoom changed and closed, changes neither a file under C:\ (its own folder,
// the user's profile and AppData included) nor a key of the registry.
void TestWine::leavesNothingInTheRegistryOrProfile()
{
    // Started from a folder of its own on drive C:, as from a USB stick, which must stay as it is too.
    const QString folder = prefix() + QStringLiteral("/drive_c/stick");
    const QString exe = folder + QStringLiteral("/polyobmen.exe");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(qEnvironmentVariable("POLYOBMEN_EXE"), exe));
    QVERIFY(prefixAtRest());
    const QStringList before = prefixState();
    {
        XSession session;
        QVERIFY2(session.startServer({QSize(1280, 1024), 0, true}), qPrintable(session.error()));
        ProgramOptions options;
        options.environment.insert(QStringLiteral("POLYOBMEN_EXE"), exe);
        options.workingDirectory = folder;
        QVERIFY2(session.startProgram(options), qPrintable(session.error()));
        QVERIFY(session.key({"F5"}));
        QVERIFY(session.key({"Next"}));
        QVERIFY(session.key({"ctrl+minus"}));
        QVERIFY(session.settle());
        session.closeWindow();
        QVERIFY(session.program().waitForFinished(10000));
    }
    QVERIFY(prefixAtRest());
    const QStringList after = prefixState();
    QStringList added, removed;
    for (const QString &s : after)
        if (!std::binary_search(before.begin(), before.end(), s))
            added << s;
    for (const QString &s : before)
        if (!std::binary_search(after.begin(), after.end(), s))
            removed << s;
    QVERIFY2(
        added.isEmpty() && removed.isEmpty(),
        qPrintable(QStringLiteral("added:\n%1\nremoved:\n%2").arg(added.join('\n'), removed.join('\n'))));
}

// The program draws nothing with the graphics card: its start loads no Direct3D 9, which under Wine would
// bring its whole renderer (wined3d) and the system's OpenGL driver with it. Wine's loader tells of every DLL
// it loads.
void TestWine::loadsNoDirect3DAtStartUp()
{
    XSession session;
    QVERIFY2(session.startServer({QSize(1280, 1024)}), qPrintable(session.error()));
    ProgramOptions options;
    options.captureErrors = true;
    options.environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("+loaddll"));
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    QVERIFY(session.key({"F5"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.line == 6; }),
             qPrintable(session.seen().toString()));
    session.closeWindow();
    QVERIFY(session.program().waitForFinished(10000));
    const QString log = QString::fromLocal8Bit(session.program().readAllStandardError()).toLower();
    QStringList loaded;
    static const QRegularExpression dll(QStringLiteral("loaddll:.*loaded l\"[^\"]*\\\\([^\"\\\\]+\\.dll)\""));
    for (auto m = dll.globalMatch(log); m.hasNext();)
        loaded << m.next().captured(1);
    // Without the loader's word on the DLLs every program loads, the test would prove nothing.
    QVERIFY2(loaded.contains(QLatin1String("user32.dll")) && loaded.contains(QLatin1String("gdi32.dll")),
             qPrintable(log.left(2000)));
    QVERIFY2(!loaded.contains(QLatin1String("d3d9.dll")), qPrintable(loaded.join(QLatin1Char(' '))));
}

// School PCs are left on the Russian layout, where the P key types "з": it pauses all the same, by its place
// on the keyboard. Wine takes its Windows layout from the X keyboard's as it starts, and matches the X
// keyboard's letters against its own tables in the locale's character set: in KOI8-R it gives the P key the
// virtual key 'P', as Windows does, but in a UTF-8 locale VK_OEM_102, as no Windows does. The scan code is
// the key's place in both. The KOI8-R locale is made for this test alone.
void TestWine::pKeyPausesOnTheRussianLayout_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("the Russian layout alone, in a UTF-8 locale") << "C.UTF-8";
    QTest::newRow("the Russian layout alone, in KOI8-R, as a Russian Windows has its letters")
        << "ru_RU.KOI8-R";
}

void TestWine::pKeyPausesOnTheRussianLayout()
{
    QFETCH(QString, locale);
    QTemporaryDir locales;
    QVERIFY(locales.isValid());
    ProgramOptions options;
    if (locale == QLatin1String("ru_RU.KOI8-R")) {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {"-i", "ru_RU", "-f", "KOI8-R", locales.filePath(locale)});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 localedef.readAllStandardError().constData());
        options.environment.insert(QStringLiteral("LOCPATH"), locales.path());
    }
    options.environment.insert(QStringLiteral("LC_ALL"), locale);

    XSession session;
    QVERIFY2(session.startServer({QSize(1280, 1024), 0, true}), qPrintable(session.error()));
    QVERIFY2(session.setKeyboard({"-layout", "ru"}), qPrintable(session.error()));
    QVERIFY2(session.startProgram(options), qPrintable(session.error()));
    QVERIFY(session.key({"F9"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == AutoButtons; }, 5000),
             qPrintable(session.seen().toString()));
    // The P key by its keycode, which names its place.
    QVERIFY(session.key({"33"}));
    QVERIFY2(session.waitForView([](const View &v) { return v.buttons == ManualButtons; }, 5000),
             qPrintable(session.seen().toString()));
}

// A teacher's USB stick, nearly full or read-only, that holds last year's sheets under the name given: the
// new sheets do not fit, and the old file stays as it was, with nothing beside it, as on Linux. Wine's server
// opens the files, so it starts, as the program does, in the mount namespace where the stick is.
void TestWine::keepsTheOldSheetsOnAStickThatCannotTakeTheNew_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a nearly full stick") << false << "Disk full.";
    QTest::newRow("a read-only stick") << true << "";
}
void TestWine::keepsTheOldSheetsOnAStickThatCannotTakeTheNew()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    QVERIFY(prefixAtRest());
    SmallDisk stick;
    if (!stick.isMounted())
        QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(stick.error())));
    const QString output =
        QStringLiteral("--output=Z:") + QDir::toNativeSeparators(stick.filePath("class.pdf"));
    QCOMPARE(run(QStringLiteral(POLYOBMEN_BINARY), {QStringLiteral("--sheets=1-5"), output}), 0);
    QFile file(stick.filePath("class.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    QVERIFY(good.startsWith("%PDF") && good.size() > 50000);
    QVERIFY(prefixAtRest());
    if (readOnly)
        QVERIFY(stick.makeReadOnly());

    QByteArray err;
    QCOMPARE(run(QStringLiteral(POLYOBMEN_BINARY), {QStringLiteral("--sheets=0-99"), output}, nullptr, &err),
             1);
    // In the display language, Russian; the reason is the system's.
    const QString said = QString::fromUtf8(err);
    QVERIFY2(said.contains(QStringLiteral("polyobmen: не удаётся записать 'Z:")) && said.contains(reason),
             qPrintable(said));
    QCOMPARE(
        QDir(stick.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList{"class.pdf"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == good, "the good file was changed");
    file.close();
    // Wine's server, started on the stick's side, lets it go.
    QVERIFY(prefixAtRest());
}

QTEST_GUILESS_MAIN(TestWine)
#include "TestWine.moc"
