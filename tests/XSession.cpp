// SPDX-License-Identifier: MIT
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
    return QStringLiteral("line %1, blue {%2}, boxes %3, buttons %4, focus %5")
        .arg(line)
        .arg(numbers.join(QLatin1Char(',')), boxes, buttons,
             focus.isEmpty() ? QStringLiteral("none") : focus);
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
        // Text covers far less than half a row; a row between empty and mostly yellow is mid-repaint. Content
        // drawn at another scale and brought back to the designed one may spill a pixel's line into the next
        // row.
        if (yellow > row.width() * row.height() * 2 / 5)
            view.line = view.line == 0 ? n : -1;
        else if (yellow > row.width() * 2)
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
    // The focused button draws a frame of black two pixels wide, three pixels inside its edge.
    for (const auto &button : CaptionedButtons) {
        const QRect ring = button.rect.adjusted(3, 3, -3, -3);
        const auto black = [](QRgb c) { return c == qRgb(0, 0, 0); };
        const int top = countPixels(shot, QRect(ring.left(), ring.top(), ring.width(), 2), black);
        const int left = countPixels(shot, QRect(ring.left(), ring.top(), 2, ring.height()), black);
        if (top > ring.width() && left > ring.height())
            view.focus = QString::fromLatin1(button.caption);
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

std::optional<QByteArray> XSession::tool(const QString &name, const QStringList &arguments, int timeoutMs,
                                         const QByteArray &input)
{
    QProcess p;
    p.setProcessEnvironment(toolEnvironment);
    p.start(name, arguments);
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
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

bool XSession::startServer(const ServerOptions &options)
{
    if (!runtimeDir.isValid())
        return fail("no temporary folder: " + runtimeDir.errorString());
    const QString xserverLog = runtimeDir.filePath("Xvfb.log");
    xserver.setStandardErrorFile(xserverLog);
    const QString size = QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    xserver.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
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
    screenRect = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);

    if (options.xftDpi > 0 &&
        !tool("xrdb", {"-merge"}, 10000, "Xft.dpi: " + QByteArray::number(options.xftDpi)))
        return fail("xrdb could not set Xft.dpi");
    if (options.windowManager) {
        windowManager.setProcessEnvironment(toolEnvironment);
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(runtimeDir.filePath("openbox.log"));
        windowManager.start("openbox", {"--sm-disable"});
        // Ready once it holds the window manager's selection and announces itself.
        const auto ready = [&] {
            const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
                xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atom("WM_S0")), nullptr), &free);
            return owner && owner->owner != XCB_WINDOW_NONE &&
                   !cardinals(root, "_NET_SUPPORTING_WM_CHECK").isEmpty();
        };
        if (!windowManager.waitForStarted() || !waitUntil(ready, 10000))
            return fail("openbox did not start");
    }
    if (options.bottomPanel > 0) {
        // A dock along the bottom edge that keeps its strip free of windows, as a desktop's task bar does.
        const int h = options.bottomPanel, w = screenRect.width();
        const xcb_window_t panel = xcb_generate_id(x);
        const uint32_t dark = 0x303030;
        xcb_create_window(x, XCB_COPY_FROM_PARENT, panel, root, 0, int16_t(screenRect.height() - h),
                          uint16_t(w), uint16_t(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL, &dark);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            1, &dock);
        const uint32_t strut[12] = {0, 0, 0, uint32_t(h), 0, 0, 0, 0, 0, 0, 0, uint32_t(w - 1)};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                            32, 12, strut);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                            strut);
        // Where it stands is its own choice, not the window manager's: user-specified position and size.
        uint32_t hints[18] = {1 | 2, 0, uint32_t(screenRect.height() - h), uint32_t(w), uint32_t(h)};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                            32, 18, hints);
        // A window manager that has only just started may drop the request to map it: ask until it is shown.
        const auto shown = [&] {
            const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, panel), nullptr), &free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return !options.windowManager || workArea().height() == screenRect.height() - h;
            xcb_map_window(x, panel);
            xcb_flush(x);
            QThread::msleep(100);
            return false;
        };
        if (!waitUntil(shown, 10000))
            return fail("the window manager keeps no strip free for the panel");
    }
    return true;
}

QList<quint32> XSession::cardinals(xcb_window_t window, const char *property)
{
    const auto cookie = xcb_get_property(x, false, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(x, cookie, nullptr), &free);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            values << data[i];
    }
    return values;
}

QRect XSession::workArea()
{
    const QList<quint32> area = cardinals(root, "_NET_WORKAREA");
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : screenRect;
}

// The window's place on the screen, asked of the X server itself: xdotool's geometry of a window that a
// window manager has framed is off by the frame.
std::optional<QRect> XSession::windowGeometry()
{
    const xcb_window_t window = formWindow.toUInt();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> position(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr), &free);
    if (!geometry || !position)
        return {};
    return QRect(position->dst_x, position->dst_y, geometry->width, geometry->height);
}

QRect XSession::frame()
{
    const std::optional<QRect> client = windowGeometry();
    if (!client)
        return {};
    // Left, right, top, bottom, as the window manager announces them.
    const QList<quint32> e = cardinals(formWindow.toUInt(), "_NET_FRAME_EXTENTS");
    return e.size() == 4 ? client->adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3])) : *client;
}

bool XSession::moveFrameTo(QPoint corner)
{
    const QList<quint32> e = cardinals(formWindow.toUInt(), "_NET_FRAME_EXTENTS");
    if (e.size() != 4)
        return fail("the window has no frame to move");
    // The request goes to the window manager, which puts the window there in its frame: Qt gives its windows
    // static gravity, by which a request names where the window itself goes.
    const uint32_t place[] = {uint32_t(corner.x() + int(e[0])), uint32_t(corner.y() + int(e[2]))};
    xcb_configure_window(x, formWindow.toUInt(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(x);
    return waitUntil([&] { return frame().topLeft() == corner; }, 5000) ||
           fail(QStringLiteral("the frame did not move to %1,%2").arg(corner.x()).arg(corner.y()));
}

bool XSession::settle()
{
    std::optional<QRect> last;
    int still = 0;
    const bool settled = waitUntil(
        [&] {
            const std::optional<QRect> now = windowGeometry();
            still = now && now == last ? still + 1 : 0;
            last = now;
            QThread::msleep(80);
            return still >= 3;
        },
        15000);
    if (!settled || !last)
        return fail("the window does not stand still");
    // The designed content fills the window, or stands in its middle at the largest scale that fits.
    scale = qMin(qreal(last->width()) / FormSize.width(), qreal(last->height()) / FormSize.height());
    contentSize = QSize(qMin(last->width(), qRound(FormSize.width() * scale)),
                        qMin(last->height(), qRound(FormSize.height() * scale)));
    origin = last->topLeft() +
             QPoint((last->width() - contentSize.width()) / 2, (last->height() - contentSize.height()) / 2);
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
    // A window that goes while xdotool looks at it, as some of Wine's do at start, makes it fail: it asks
    // again.
    const QDeadlineTimer windowDeadline(options.windowTimeoutMs);
    std::optional<QByteArray> found;
    while (!windowDeadline.hasExpired() && (!found || found->isEmpty()) && child.state() == QProcess::Running)
        found = tool("xdotool", {"search", "--sync", "--onlyvisible", "--classname", "polyobmen"},
                     int(qMax<qint64>(1, windowDeadline.remainingTime())));
    if (!found || found->isEmpty())
        return fail(QStringLiteral("no window within %1 ms").arg(options.windowTimeoutMs));
    formWindow = QString::fromLatin1(found->split('\n').first());
    const auto title = tool("xdotool", {"getwindowname", formWindow});
    if (!title || QString::fromUtf8(title->trimmed()) != QStringLiteral("Обработка массивов. Полуобмен."))
        return fail("the window's title is " + QString::fromUtf8(title.value_or("nothing")));
    if (!settle())
        return false;
    if (options.designedSize && contentSize != FormSize)
        return fail(
            QStringLiteral("the window is %1 x %2").arg(contentSize.width()).arg(contentSize.height()));
    qInfo("Display %s, form at (%d,%d), %d x %d", qPrintable(displayName), origin.x(), origin.y(),
          contentSize.width(), contentSize.height());
    return true;
}

bool XSession::clickAt(QPoint formPoint, int clicks)
{
    const QPoint p = origin + (QPointF(formPoint) * scale).toPoint();
    // xdotool's --sync waits for the pointer to move, forever when it is already there: so step aside first.
    return tool("xdotool", {"mousemove", QString::number(p.x() + 1), QString::number(p.y()), "mousemove",
                            "--sync", QString::number(p.x()), QString::number(p.y()), "click", "--repeat",
                            QString::number(clicks), "--delay", "60", "1"})
        .has_value();
}

bool XSession::key(const QStringList &keys)
{
    return tool("xdotool", QStringList{"key"} + keys).has_value();
}

bool XSession::setKeyboard(const QStringList &setxkbmapArguments)
{
    return tool("setxkbmap", setxkbmapArguments).has_value() ||
           fail("setxkbmap could not set " + setxkbmapArguments.join(QLatin1Char(' ')));
}

// The form's content, straight from the X server: fast enough to poll after every click. Content drawn at
// another scale is brought to the designed size pixel by pixel, so that colours stay pure and every place
// stays where the design has it.
QImage XSession::screenshot()
{
    const QSize size = contentSize;
    const auto cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(origin.x()), int16_t(origin.y()),
                      uint16_t(size.width()), uint16_t(size.height()), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(xcb_get_image_reply(x, cookie, nullptr),
                                                                  &free);
    if (!reply || xcb_get_image_data_length(reply.get()) != size.width() * size.height() * 4)
        return {};
    const QImage shot = QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4,
                               QImage::Format_RGB32)
                            .copy();
    return size == FormSize ? shot : shot.scaled(FormSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
#ifdef POLYOBMEN_UNDER_WINE
    // Wine's clipboard manager reads what the clipboard's new owner holds (nothing) in its own time, and
    // empties the Windows clipboard when it does: a copy made meanwhile would be lost. So it asks first, and
    // is answered, until it has gone quiet.
    const QDeadlineTimer limit(5000);
    bool asked = false;
    QDeadlineTimer quiet(500);
    while (!limit.hasExpired() && !(asked && quiet.hasExpired())) {
        if (refuseSelectionRequests()) {
            asked = true;
            quiet.setRemainingTime(500);
        }
        QThread::msleep(10);
    }
#endif
    if (!clickAt(formPoint) || !key({"ctrl+a", "ctrl+c"}))
        return {};
    if (!waitUntil(
            [&] {
                refuseSelectionRequests();
                return clipboardOwner() != clipboardKeeper;
            },
            3000)) {
        qWarning("The program did not take the clipboard on Ctrl+C");
        return {};
    }
    const auto text = tool("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    if (!text)
        return {};
#ifdef POLYOBMEN_UNDER_WINE
    // Wine hands a Windows program's text to X with Unix line ends; the program's own, CR LF, are what the
    // unit tests check on Windows.
    return QString::fromUtf8(*text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#else
    return QString::fromUtf8(*text);
#endif
}

// Whoever asks our window for the clipboard's content, as Wine does whenever the clipboard changes hands, is
// told at once that there is none, rather than left waiting. Whether anyone asked.
bool XSession::refuseSelectionRequests()
{
    bool asked = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            asked = true;
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            xcb_selection_notify_event_t refusal{};
            refusal.response_type = XCB_SELECTION_NOTIFY;
            refusal.time = request->time;
            refusal.requestor = request->requestor;
            refusal.selection = request->selection;
            refusal.target = request->target;
            refusal.property = XCB_ATOM_NONE;
            char wire[32] = {}; // every event goes as 32 bytes
            std::memcpy(wire, &refusal, sizeof refusal);
            xcb_send_event(x, false, request->requestor, XCB_EVENT_MASK_NO_EVENT, wire);
            xcb_flush(x);
        }
        free(event);
    }
    return asked;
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

void XSession::destroyWindow()
{
    xcb_destroy_window(x, formWindow.toUInt());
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
    stop(windowManager);
    if (x) {
        xcb_disconnect(x);
        x = nullptr;
    }
    stop(xserver);
}
