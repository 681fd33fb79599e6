// The real program in its own Xvfb, driven by pointer clicks and keys as a learner drives it, and judged by
// screenshots and the clipboard.

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <xcb/xcb.h>

namespace {

// Where things are, in the form's client coordinates.
constexpr QSize FormSize(1056, 692);
constexpr QRect StartButton(4, 647, 81, 40);
constexpr QRect NextButton(85, 647, 75, 40);
constexpr QRect StopButton(166, 647, 75, 40);
constexpr QRect AutoButton(253, 647, 81, 40);
constexpr QRect PauseButton(334, 647, 81, 40);
constexpr QRect Buttons[] = {StartButton, NextButton, StopButton, AutoButton, PauseButton};
constexpr QRect CodeAndMemory(0, 24, 1056, 376); // the page above mOut, whose caret may blink
constexpr QRect OutputInside(396, 408, 630, 232);
constexpr QPoint OutputPoint(700, 600);
constexpr QPoint DemoTab(55, 11);
constexpr QPoint ListingTab(189, 11);
// Blank memo on the listing page, grey panel on the demonstration page.
constexpr QPoint ListingPoint(700, 300);
constexpr int LineCount = 19;

QRect codeLine(int n)
{
    return QRect(50, 52 + 29 * (n - 1), 340, 29);
}

// za0..za10, then z_i and z_k.
QRect box(int b)
{
    static constexpr int left[] = {10, 67, 122, 179, 236, 293, 350, 407, 464, 521, 585};
    if (b <= 10)
        return QRect(391 + left[b], 129, b >= 9 ? 67 : 60, 57);
    return QRect(b == 11 ? 458 : 570, 230, 60, 57);
}
constexpr int BoxCount = 13;

constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb ReadPaint = qRgb(255, 194, 128);
constexpr QRgb IdlePaint = qRgb(255, 255, 220); // Fusion's tooltip base, as the form shows it
constexpr QRgb Cream = qRgb(255, 251, 240);
constexpr QRgb White = qRgb(255, 255, 255);

const QString Row1 = QStringLiteral("  0  1  2  3  4  5  6  7  8  9 10");
const QString Row2 = QStringLiteral("  5  6  7  8  9  0  1  2  3  4 10");
const QString EndMessage = QStringLiteral("Программа закончена...");
const QString CrLf = QStringLiteral("\r\n");
const QStringList Listing = {
    "program obrin;",
    "var ",
    "  i, k: integer;",
    "  A: array[0..10] of integer;",
    "begin",
    "  for i := 0 to 10 do",
    "    A[i] := i;",
    "  for i := 0 to 10 do",
    "    write(A[i]:3);",
    "  writeln; \t",
    "  for i := 0 to 4  do",
    "  begin",
    "    k := A[i];",
    "    A[i] := A[i+5]; ",
    "    A[i+5] := k; ",
    "  end;",
    "  for i := 0 to 10 do",
    "    write(A[i]:3);",
    "end.",
};

// What a learner sees of the demonstration, read from one screenshot.
struct View
{
    int line = 0;    // the yellow code line; 0 for none, -1 when the rows show no single clear one
    QList<int> blue; // code lines in blue text
    QString boxes;   // za0..za10, then z_i and z_k: I idle, W written, R read, ? anything else
    QString buttons; // Start, Next, Stop, Auto, Pause: 1 enabled, 0 greyed

    QString toString() const
    {
        QStringList numbers;
        for (int n : blue)
            numbers << QString::number(n);
        return QStringLiteral("line %1, blue {%2}, boxes %3, buttons %4")
            .arg(line)
            .arg(numbers.join(QLatin1Char(',')), boxes, buttons);
    }
};

int countPixels(const QImage &shot, const QRect &area, const std::function<bool(QRgb)> &matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(shot.pixel(x, y)) ? 1 : 0;
    return count;
}

View viewOf(const QImage &shot)
{
    View view;
    for (int n = 1; n <= LineCount; ++n) {
        const QRect row = codeLine(n);
        const int yellow = countPixels(shot, row, [](QRgb c) { return c == Yellow; });
        // Text covers far less than half a row; a row between empty and mostly yellow is mid-repaint.
        if (yellow > row.width() * row.height() * 2 / 5)
            view.line = view.line == 0 ? n : -1;
        else if (yellow > 0)
            view.line = -1;
        // Glyph cores keep the pure colour even where their edges blend into the background.
        if (countPixels(shot, row,
                        [](QRgb c) { return qBlue(c) >= 220 && qRed(c) <= 40 && qGreen(c) <= 40; }) >= 20)
            view.blue << n;
    }
    for (int b = 0; b < BoxCount; ++b) {
        const QRgb paint = shot.pixel(box(b).topLeft() + QPoint(6, 6));
        view.boxes += paint == IdlePaint   ? QLatin1Char('I')
                      : paint == Yellow    ? QLatin1Char('W')
                      : paint == ReadPaint ? QLatin1Char('R')
                                           : QLatin1Char('?');
    }
    // An enabled button draws its caption black and its glyph dark; a greyed one has no dark pixel.
    for (const QRect &button : Buttons) {
        const int dark = countPixels(shot, button.adjusted(3, 3, -3, -3),
                                     [](QRgb c) { return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 96; });
        view.buttons += dark >= 40 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return view;
}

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
const QString IdleButtons = QStringLiteral("10010");
const QString ManualButtons = QStringLiteral("01101");
const QString AutoButtons = QStringLiteral("00101");

} // namespace

// One program under test for all the test functions, which run in order and each start between runs.
class TestEndToEnd : public QObject
{
    Q_OBJECT

public:
    ~TestEndToEnd() override { shutDown(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startUpShowsMarkedLinesAndIdleBoxes();
    void manualRunShowsEveryStepAndTheOutput();
    void stopEndsARunMidway();
    void pauseSwitchesBetweenTimerAndHand();
    void listingTabCopiesTheProgramText();
    void closingDuringAnAutomaticRunExitsCleanly();

private:
    std::optional<QByteArray> tool(const QString &program, const QStringList &arguments,
                                   int timeoutMs = 10000);
    bool clickAt(QPoint formPoint);
    QImage screenshot();
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
    bool waitForView(const std::function<bool(const View &)> &condition, int timeoutMs = 5000);
    bool performStep(int n, const QString &boxes = {});
    bool sameBoxesAsAtStartUp(const QImage &shot) const;
    xcb_window_t clipboardOwner();
    std::optional<QString> copyText(QPoint formPoint);
    xcb_atom_t atom(const char *name);
    void shutDown();

    QElapsedTimer clock;
    QProcess xserver;
    QProcess program;
    QTemporaryDir runtimeDir;
    QProcessEnvironment toolEnvironment;
    xcb_connection_t *x = nullptr;
    xcb_window_t root = 0;
    xcb_window_t clipboardKeeper = 0;
    QString formWindow;
    QPoint origin;
    QImage startUp;
    QImage shot; // the last screenshot a wait looked at
    View seen;   // what that screenshot shows
    const QList<Step> steps = runSteps();
};

std::optional<QByteArray> TestEndToEnd::tool(const QString &name, const QStringList &arguments, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(toolEnvironment);
    p.start(name, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        qWarning().noquote() << name << arguments << "did not finish:" << p.errorString();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << name << arguments << "failed:" << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

bool TestEndToEnd::clickAt(QPoint formPoint)
{
    const QPoint p = origin + formPoint;
    // xdotool's --sync waits for the pointer to move, forever when it is already there: so step aside first.
    return tool("xdotool", {"mousemove", QString::number(p.x() + 1), QString::number(p.y()), "mousemove",
                            "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"})
        .has_value();
}

// The form's client area, straight from the X server: fast enough to poll after every click.
QImage TestEndToEnd::screenshot()
{
    const auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, origin.x(), origin.y(),
                                      FormSize.width(), FormSize.height(), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(xcb_get_image_reply(x, cookie, nullptr),
                                                                  &free);
    if (!reply || xcb_get_image_data_length(reply.get()) != FormSize.width() * FormSize.height() * 4)
        return {};
    return QImage(xcb_get_image_data(reply.get()), FormSize.width(), FormSize.height(), FormSize.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

bool TestEndToEnd::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// Polls screenshots, as a repaint may land in several pieces and a loaded machine may be slow to start it.
bool TestEndToEnd::waitForView(const std::function<bool(const View &)> &condition, int timeoutMs)
{
    return waitUntil(
        [&] {
            shot = screenshot();
            if (shot.isNull())
                return false;
            seen = viewOf(shot);
            return condition(seen);
        },
        timeoutMs);
}

// Clicks the button that performs step n (Start for the first) and waits until the view shows that step.
bool TestEndToEnd::performStep(int n, const QString &boxes)
{
    if (!clickAt((n == 1 ? StartButton : NextButton).center()))
        return false;
    const Step &step = steps[n - 1];
    return waitForView([&](const View &v) {
        return v.line == step.line && v.blue == step.blue && (boxes.isEmpty() || v.boxes == boxes);
    });
}

// Same colours and the same "?!" captions as when the program started.
bool TestEndToEnd::sameBoxesAsAtStartUp(const QImage &image) const
{
    for (int b = 0; b < BoxCount; ++b)
        if (image.copy(box(b)) != startUp.copy(box(b)))
            return false;
    return true;
}

xcb_atom_t TestEndToEnd::atom(const char *name)
{
    const auto cookie = xcb_intern_atom(x, false, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(x, cookie, nullptr),
                                                                    &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t TestEndToEnd::clipboardOwner()
{
    const auto cookie = xcb_get_selection_owner(x, atom("CLIPBOARD"));
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> reply(
        xcb_get_selection_owner_reply(x, cookie, nullptr), &free);
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// Selects all of the text under formPoint and copies it, as a learner does with Ctrl+A and Ctrl+C.
std::optional<QString> TestEndToEnd::copyText(QPoint formPoint)
{
    // Our window holds the clipboard first, so a copy that never happens cannot pass for an old one.
    xcb_set_selection_owner(x, clipboardKeeper, atom("CLIPBOARD"), XCB_CURRENT_TIME);
    xcb_flush(x);
    while (xcb_generic_event_t *event = xcb_poll_for_event(x))
        free(event);
    if (!clickAt(formPoint) || !tool("xdotool", {"key", "ctrl+a", "ctrl+c"}))
        return {};
    if (!waitUntil([&] { return clipboardOwner() != clipboardKeeper; }, 3000)) {
        qWarning("The program did not take the clipboard on Ctrl+C");
        return {};
    }
    const auto text = tool("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

void TestEndToEnd::initTestCase()
{
    clock.start();
    QVERIFY(runtimeDir.isValid());
    // Both children go when this test dies, however it dies.
    const auto dieWithParent = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    xserver.setChildProcessModifier(dieWithParent);
    program.setChildProcessModifier(dieWithParent);

    const QString xserverLog = runtimeDir.filePath("Xvfb.log");
    xserver.setStandardErrorFile(xserverLog);
    xserver.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QVERIFY2(xserver.waitForStarted(), qPrintable(xserver.errorString()));
    // With -displayfd, Xvfb picks a free display and names it once it accepts connections.
    const bool ready = waitUntil(
        [&] {
            xserver.waitForReadyRead(100);
            return xserver.canReadLine() || xserver.state() != QProcess::Running;
        },
        20000);
    if (!ready || !xserver.canReadLine()) {
        QFile log(xserverLog);
        log.open(QIODevice::ReadOnly);
        QFAIL(qPrintable("Xvfb did not start: " + QString::fromLocal8Bit(log.readAll())));
    }
    const QString display = QLatin1Char(':') + QString::fromLatin1(xserver.readLine().trimmed());

    x = xcb_connect(display.toLatin1().constData(), nullptr);
    QVERIFY2(!xcb_connection_has_error(x), qPrintable("cannot connect to " + display));
    const xcb_setup_t *setup = xcb_get_setup(x);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    root = screen->root;
    // screenshot() reads the server's pixels as QImage's RGB32.
    QCOMPARE(screen->root_depth, uint8_t(24));
    QCOMPARE(setup->image_byte_order, uint8_t(XCB_IMAGE_ORDER_LSB_FIRST));
    clipboardKeeper = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, clipboardKeeper, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(x);

    toolEnvironment = QProcessEnvironment::systemEnvironment();
    toolEnvironment.insert("DISPLAY", display);
    QProcessEnvironment environment = toolEnvironment;
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(POLYOBMEN_BINARY, QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const auto found = tool(
        "xdotool", {"search", "--sync", "--onlyvisible", "--name", "Обработка массивов. Полуобмен."}, 20000);
    QVERIFY(found && !found->isEmpty());
    formWindow = QString::fromLatin1(found->split('\n').first());
    const auto geometry = tool("xdotool", {"getwindowgeometry", "--shell", formWindow});
    QVERIFY(geometry);
    QMap<QByteArray, int> values;
    for (const QByteArray &line : geometry->split('\n'))
        if (const auto parts = line.split('='); parts.size() == 2)
            values[parts[0]] = parts[1].toInt();
    QCOMPARE(QSize(values["WIDTH"], values["HEIGHT"]), FormSize);
    origin = QPoint(values["X"], values["Y"]);
    qInfo("Display %s, form at (%d,%d)", qPrintable(display), origin.x(), origin.y());
}

// Each test starts between runs on the demonstration tab, so one failure does not drag the next tests down.
void TestEndToEnd::init()
{
    if (program.state() != QProcess::Running)
        QFAIL("The program is not running");
    if (waitForView([](const View &v) { return v.line == 0 && v.buttons == IdleButtons; }, 1000))
        return;
    QVERIFY(clickAt(DemoTab));
    if (waitForView([](const View &v) { return v.buttons[2] == QLatin1Char('1'); }, 1000))
        QVERIFY(clickAt(StopButton.center()));
    QVERIFY2(waitForView([](const View &v) { return v.line == 0 && v.buttons == IdleButtons; }),
             qPrintable(seen.toString()));
}

void TestEndToEnd::startUpShowsMarkedLinesAndIdleBoxes()
{
    QVERIFY2(waitForView([](const View &v) {
                 return v.line == 0 && v.blue == QList<int>{4, 6, 7, 11, 12, 13, 14, 15, 16} &&
                        v.boxes == AllIdle && v.buttons == IdleButtons;
             }),
             qPrintable(seen.toString()));
    QCOMPARE(countPixels(shot, OutputInside, [](QRgb c) { return c != Cream; }), 0);
    startUp = shot;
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
                                .arg(boxesAt.value(n, "(any)"), seen.toString())));
        if (n == 2 || n == 92)
            QCOMPARE(seen.buttons, n == 2 ? ManualButtons : IdleButtons);
        if (n == 23)
            filled = shot;
        if (n == 68)
            swapped = shot;
        if (textAt.contains(n))
            QCOMPARE(QStringLiteral("step %1: ").arg(n) + copyText(OutputPoint).value_or("(nothing copied)"),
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
    QVERIFY2(sameBoxesAsAtStartUp(shot), "the boxes do not look as at start-up");

    // Next is greyed: a click on it changes nothing.
    const QImage ended = screenshot();
    QVERIFY(clickAt(NextButton.center()));
    QThread::msleep(700);
    QVERIFY(screenshot().copy(CodeAndMemory) == ended.copy(CodeAndMemory));
}

void TestEndToEnd::stopEndsARunMidway()
{
    for (int n = 1; n <= 27; ++n) // the second value printed
        QVERIFY2(performStep(n), qPrintable(QStringLiteral("step %1 shows %2").arg(n).arg(seen.toString())));
    QVERIFY(clickAt(StopButton.center()));
    QVERIFY2(waitForView([&](const View &v) {
                 return v.line == 0 && v.blue.isEmpty() && v.buttons == IdleButtons &&
                        sameBoxesAsAtStartUp(shot);
             }),
             qPrintable(seen.toString()));
    // The run's own output only: the first run's lines are gone.
    QCOMPARE(copyText(OutputPoint).value_or("(nothing copied)"),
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
    QVERIFY(clickAt(AutoButton.center()));
    QVERIFY2(waitForView(atStep(1)), qPrintable(seen.toString()));
    // The first step comes at once: the first tick could not come before 1000 ms.
    QVERIFY2(sinceClick.elapsed() < 800, qPrintable(QStringLiteral("after %1 ms").arg(sinceClick.elapsed())));
    QCOMPARE(seen.buttons, AutoButtons);
    QVERIFY(waitForView(atStep(2)));
    const qint64 second = sinceClick.elapsed();
    QVERIFY(waitForView(atStep(3)));
    const qint64 tick = sinceClick.elapsed() - second;
    QVERIFY2(tick > 800 && tick < 1600, qPrintable(QStringLiteral("a tick of %1 ms").arg(tick)));

    QVERIFY(clickAt(PauseButton.center()));
    QVERIFY2(waitForView([](const View &v) { return v.buttons == ManualButtons; }),
             qPrintable(seen.toString()));
    // The tick that was due just now may have slipped in before the click.
    const int paused = seen.line == steps[2].line ? 3 : 4;
    const QImage atPause = shot.copy(CodeAndMemory);
    QThread::msleep(2500);
    QVERIFY2(screenshot().copy(CodeAndMemory) == atPause, "a step came while paused");

    QVERIFY(performStep(paused + 1));
    QCOMPARE(seen.buttons, ManualButtons);

    // Resuming waits a whole tick before the next step.
    sinceClick.start();
    QVERIFY(clickAt(PauseButton.center()));
    QVERIFY2(waitForView(atStep(paused + 2), 3000), qPrintable(seen.toString()));
    QVERIFY2(sinceClick.elapsed() > 900, qPrintable(QStringLiteral("after %1 ms").arg(sinceClick.elapsed())));
    QCOMPARE(seen.buttons, AutoButtons);

    QVERIFY(clickAt(StopButton.center()));
    QVERIFY2(waitForView([&](const View &v) {
                 return v.line == 0 && v.buttons == IdleButtons && sameBoxesAsAtStartUp(shot);
             }),
             qPrintable(seen.toString()));
}

void TestEndToEnd::listingTabCopiesTheProgramText()
{
    QVERIFY(clickAt(ListingTab));
    QVERIFY(waitUntil([&] { return screenshot().pixel(ListingPoint) == White; }));
    QCOMPARE(copyText(ListingPoint).value_or("(nothing copied)"), Listing.join(CrLf));

    QVERIFY(clickAt(DemoTab));
    QVERIFY2(waitForView([&](const View &v) {
                 return v.line == 0 && v.buttons == IdleButtons && sameBoxesAsAtStartUp(shot);
             }),
             qPrintable(seen.toString()));
}

void TestEndToEnd::closingDuringAnAutomaticRunExitsCleanly()
{
    QVERIFY(clickAt(AutoButton.center()));
    QVERIFY(waitForView([&](const View &v) { return v.line == steps[1].line; }, 3000));

    // What a window manager sends when the learner closes the window.
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = formWindow.toUInt();
    close.type = atom("WM_PROTOCOLS");
    close.data.data32[0] = atom("WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, false, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    xcb_flush(x);

    QVERIFY2(program.waitForFinished(2000), "still running 2 s after the close");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

void TestEndToEnd::cleanupTestCase()
{
    shutDown();
    qInfo("The end-to-end test took %.1f s", clock.elapsed() / 1000.0);
}

void TestEndToEnd::shutDown()
{
    const auto stop = [](QProcess &child) {
        if (child.state() == QProcess::NotRunning)
            return;
        child.terminate();
        if (!child.waitForFinished(3000)) {
            child.kill();
            child.waitForFinished();
        }
    };
    stop(program);
    if (x) {
        xcb_disconnect(x);
        x = nullptr;
    }
    stop(xserver);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "TestEndToEnd.moc"
