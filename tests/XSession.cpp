// Xvfb, the program and the X tools that drive it, for the tests that run the program itself.

#include "XSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QThread>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/prctl.h>

QRect codeLine(int n)
{
    const QRect code = Designed::inForm("CodePanel");
    return QRect(code.left(), code.top() + Designed::CodeRowHeight * (n - 1), code.width(),
                 Designed::CodeRowHeight);
}

QRect box(int b)
{
    return b <= 10   ? Designed::inForm(QStringLiteral("za%1").arg(b).toStdString())
           : b == 11 ? Designed::inForm("z_i")
                     : Designed::inForm("z_k");
}

QString View::toString() const
{
    QStringList numbers;
    for (int n : blue)
        numbers << QString::number(n);
    return QStringLiteral("line %1, blue {%2}, boxes %3, buttons %4")
        .arg(line)
        .arg(numbers.join(QLatin1Char(',')), boxes, buttons);
}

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

XSession::XSession()
{
    // Both children go when the test dies, however it dies.
    const auto dieWithParent = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    xserver.setChildProcessModifier(dieWithParent);
    child.setChildProcessModifier(dieWithParent);
}

XSession::~XSession()
{
    shutDown();
}

bool XSession::fail(const QString &message)
{
    lastError = message;
    return false;
}

std::optional<QByteArray> XSession::tool(const QString &name, const QStringList &arguments, int timeoutMs)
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

bool XSession::startServer()
{
    if (!runtimeDir.isValid())
        return fail("no temporary folder: " + runtimeDir.errorString());
    const QString xserverLog = runtimeDir.filePath("Xvfb.log");
    xserver.setStandardErrorFile(xserverLog);
    xserver.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    if (!xserver.waitForStarted())
        return fail(xserver.errorString());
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
        return fail("Xvfb did not start: " + QString::fromLocal8Bit(log.readAll()));
    }
    displayName = QLatin1Char(':') + QString::fromLatin1(xserver.readLine().trimmed());

    x = xcb_connect(displayName.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(x))
        return fail("cannot connect to " + displayName);
    const xcb_setup_t *setup = xcb_get_setup(x);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    root = screen->root;
    // screenshot() reads the server's pixels as QImage's RGB32.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return fail(QStringLiteral("the screen has depth %1 and byte order %2, not 24 and LSB first")
                        .arg(screen->root_depth)
                        .arg(setup->image_byte_order));
    clipboardKeeper = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, clipboardKeeper, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(x);

    toolEnvironment = QProcessEnvironment::systemEnvironment();
    toolEnvironment.insert("DISPLAY", displayName);
    return true;
}

bool XSession::startProgram(const ProgramOptions &options)
{
    if (!x)
        return fail("no X server");
    QProcessEnvironment environment = options.environment;
    QStringList command = options.wrapper;
    command << POLYOBMEN_BINARY;
    if (options.displayAsArguments) {
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        command << "-platform"
                << "xcb"
                << "-display" << displayName;
    } else {
        environment.insert("DISPLAY", displayName);
        environment.insert("QT_QPA_PLATFORM", "xcb");
    }
    command << options.arguments;
    if (options.privateRuntimeDir && !environment.contains("XDG_RUNTIME_DIR"))
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(options.workingDirectory);
    child.setProcessChannelMode(options.captureErrors ? QProcess::SeparateChannels
                                                      : QProcess::ForwardedErrorChannel);
    child.start(command.takeFirst(), command);
    if (!child.waitForStarted())
        return fail(child.errorString());

    // Found by its class, which is plain ASCII: xdotool's title search fails on Cyrillic in the C locale.
    const auto found = tool("xdotool", {"search", "--sync", "--onlyvisible", "--classname", "polyobmen"},
                            options.windowTimeoutMs);
    if (!found || found->isEmpty())
        return fail(QStringLiteral("no window within %1 ms").arg(options.windowTimeoutMs));
    formWindow = QString::fromLatin1(found->split('\n').first());
    const auto title = tool("xdotool", {"getwindowname", formWindow});
    if (!title || QString::fromUtf8(title->trimmed()) != QStringLiteral("Обработка массивов. Полуобмен."))
        return fail("the window's title is " + QString::fromUtf8(title.value_or("nothing")));
    const auto geometry = tool("xdotool", {"getwindowgeometry", "--shell", formWindow});
    if (!geometry)
        return fail("no geometry for window " + formWindow);
    QMap<QByteArray, int> values;
    for (const QByteArray &line : geometry->split('\n'))
        if (const auto parts = line.split('='); parts.size() == 2)
            values[parts[0]] = parts[1].toInt();
    if (const QSize size(values["WIDTH"], values["HEIGHT"]); size != FormSize)
        return fail(QStringLiteral("the window is %1 x %2").arg(size.width()).arg(size.height()));
    origin = QPoint(values["X"], values["Y"]);
    qInfo("Display %s, form at (%d,%d)", qPrintable(displayName), origin.x(), origin.y());
    return true;
}

bool XSession::clickAt(QPoint formPoint)
{
    const QPoint p = origin + formPoint;
    // xdotool's --sync waits for the pointer to move, forever when it is already there: so step aside first.
    return tool("xdotool", {"mousemove", QString::number(p.x() + 1), QString::number(p.y()), "mousemove",
                            "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"})
        .has_value();
}

bool XSession::key(const QStringList &keys)
{
    return tool("xdotool", QStringList{"key"} + keys).has_value();
}

// The form's client area, straight from the X server: fast enough to poll after every click.
QImage XSession::screenshot()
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

bool XSession::waitUntil(const std::function<bool()> &condition, int timeoutMs)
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
bool XSession::waitForView(const std::function<bool(const View &)> &condition, int timeoutMs)
{
    return waitUntil(
        [&] {
            lastShot = screenshot();
            if (lastShot.isNull())
                return false;
            lastView = viewOf(lastShot);
            return condition(lastView);
        },
        timeoutMs);
}

// Waits until the code view leaves `line` for another clear line, or for the idle window that ends a run.
bool XSession::waitForLineChange(int line, int timeoutMs)
{
    return waitForView([&](const View &v) { return v.line != line && (v.line > 0 || v.idle()); }, timeoutMs);
}

xcb_atom_t XSession::atom(const char *name)
{
    const auto cookie = xcb_intern_atom(x, false, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(x, cookie, nullptr),
                                                                    &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t XSession::clipboardOwner()
{
    const auto cookie = xcb_get_selection_owner(x, atom("CLIPBOARD"));
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> reply(
        xcb_get_selection_owner_reply(x, cookie, nullptr), &free);
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// Selects all of the text under formPoint and copies it, as a learner does with Ctrl+A and Ctrl+C.
std::optional<QString> XSession::copyText(QPoint formPoint)
{
    // Our window holds the clipboard first, so a copy that never happens cannot pass for an old one.
    xcb_set_selection_owner(x, clipboardKeeper, atom("CLIPBOARD"), XCB_CURRENT_TIME);
    xcb_flush(x);
    while (xcb_generic_event_t *event = xcb_poll_for_event(x))
        free(event);
    if (!clickAt(formPoint) || !key({"ctrl+a", "ctrl+c"}))
        return {};
    if (!waitUntil([&] { return clipboardOwner() != clipboardKeeper; }, 3000)) {
        qWarning("The program did not take the clipboard on Ctrl+C");
        return {};
    }
    const auto text = tool("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

// A text property of the root window, as a desktop session sets one for its programs to read.
bool XSession::setRootProperty(const char *name, const QByteArray &text)
{
    if (!x)
        return fail("no X server");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, atom(name), XCB_ATOM_STRING, 8, uint32_t(text.size()),
                        text.constData());
    xcb_flush(x);
    return true;
}

// What a window manager sends when the learner closes the window.
void XSession::closeWindow()
{
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = formWindow.toUInt();
    close.type = atom("WM_PROTOCOLS");
    close.data.data32[0] = atom("WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, false, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    xcb_flush(x);
}

void XSession::shutDown()
{
    const auto stop = [](QProcess &process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished();
        }
    };
    stop(child);
    if (x) {
        xcb_disconnect(x);
        x = nullptr;
    }
    stop(xserver);
}
