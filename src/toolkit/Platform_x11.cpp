// SPDX-License-Identifier: MIT
// The platform seam on X11 (see Platform.h): the session's environment, the accessibility bus on the screen,
// the window manager's frame, the keys' places, and a console for the command line's texts.
#include "Platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

QByteArray sessionBusNamedHere; // the socket of the session bus the program named itself, if it did

// A folder that Qt accepts as a runtime folder without trying to make it: the user's own, private, and no
// link.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat s;
    return !path.isEmpty() && path.startsWith('/') && lstat(path.constData(), &s) == 0 &&
           S_ISDIR(s.st_mode) && s.st_uid == geteuid() && (s.st_mode & 07777) == 0700;
}

// An address value as D-Bus writes it: bytes outside its set of letters, digits and -_/.* go as %XX.
QByteArray dbusEscaped(const QByteArray &value)
{
    return value.toPercentEncoding("/.*", "~");
}

// Without a session bus in the environment libdbus looks for $XDG_RUNTIME_DIR/bus and, failing that, starts
// dbus-launch, which leaves a bus daemon behind; Qt's accessibility bridge asks for the session bus as soon
// as the first widget is made. dbus-launch(1): "You can always avoid autolaunch by manually setting
// DBUS_SESSION_BUS_ADDRESS". So the program names the bus of the user's login session at its standard place
// and goes without one when there is none.
//
// Without XDG_RUNTIME_DIR, Qt warns and makes $TMPDIR/runtime-$USER when it first asks for the runtime
// folder, which it does at start-up to look for flatpak-info. Any folder that Qt accepts as is answers that
// question: the login session's own at its standard place, the one Qt made on an earlier run, or else the
// private home.
void settleSessionEnvironment()
{
    const QByteArray uid = QByteArray::number(uint(geteuid()));
    const QByteArray loginRuntime = "/run/user/" + uid;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/'))
        runtime.clear();
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        sessionBusNamedHere = (runtime.isEmpty() ? loginRuntime : runtime) + "/bus";
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dbusEscaped(sessionBusNamedHere));
    }
    if (!runtime.isEmpty())
        return;
    // Qt names its own folder after the user's login name; $USER spares a look-up in the user database.
    const QByteArray qtRuntime = QFile::encodeName(QDir::tempPath()) + "/runtime-" + qgetenv("USER");
    for (const QByteArray &folder : {loginRuntime, qtRuntime, QFile::encodeName(QDir::homePath())}) {
        if (isPrivateFolder(folder)) {
            qputenv("XDG_RUNTIME_DIR", folder);
            return;
        }
    }
}

// Qt's accessibility bridge reads the address of the accessibility bus from the X root window's AT_SPI_BUS
// only once it has a session bus; that is how a program run as another user, such as root, reaches the screen
// reader of the desktop it shows on. Where the program named a session bus that is not there, it reads the
// address itself and hands it to the bridge through AT_SPI_BUS_ADDRESS, before the first widget wakes the
// bridge.
void findAccessibilityBusOnTheScreen()
{
    if (sessionBusNamedHere.isEmpty() || QFileInfo::exists(QFile::decodeName(sessionBusNamedHere)) ||
        !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    // Qt's offscreen platform answers for X11 too, with no connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x =
        x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!x)
        return;
    const char name[] = "AT_SPI_BUS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, true, sizeof name - 1, name), nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> property(
        xcb_get_property_reply(x, xcb_get_property(x, false, root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                               nullptr),
        &free);
    if (!property || xcb_get_property_value_length(property.get()) <= 0)
        return;
    qputenv("AT_SPI_BUS_ADDRESS",
            QByteArray(static_cast<const char *>(xcb_get_property_value(property.get())),
                       xcb_get_property_value_length(property.get())));
}

// The property by which a window manager tells a window of its frame.
xcb_atom_t frameExtentsAtom()
{
    static const xcb_atom_t extents = [] {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return xcb_atom_t(XCB_ATOM_NONE);
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_connection_t *x = x11->connection();
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, false, sizeof name - 1, name), nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return extents;
}

// Another program may destroy the window (XDestroyWindow, as a kiosk's or a session's tools do); Qt does not
// notice, and the process would run on with nothing to show and nothing to close. The window's own
// DestroyNotify names it: while Qt still holds that native window, the destruction came from outside, and the
// program ends as a closed window ends it. Qt's own destruction of a window it recreates comes after it let
// go of it.
class DestroyWatch : public QAbstractNativeEventFilter
{
public:
    explicit DestroyWatch(QWidget *window) : window_(window) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !window_)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        const QWindow *shown = window_->windowHandle();
        if (shown && shown->handle() && destroyed->window == shown->winId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

namespace Platform {

void prepareEnvironment()
{
    settleSessionEnvironment();
}

bool lacksRuntimeFolder()
{
    return qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferDefaultHinting;
}

void applicationStarted()
{
    findAccessibilityBusOnTheScreen();
}

int runEventLoop(std::unique_ptr<QApplication> application)
{
    return application->exec();
}

bool isFrameChange(const QByteArray &eventType, void *message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    return (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
           reinterpret_cast<const xcb_property_notify_event_t *>(event)->atom == frameExtentsAtom();
}

Qt::Key physicalLetter(const QKeyEvent &event)
{
    // The three rows of letters, each from its first keycode.
    static const struct
    {
        quint32 first;
        const char *letters;
    } rows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    const quint32 keycode = event.nativeScanCode();
    for (const auto &row : rows)
        if (keycode >= row.first && keycode < row.first + std::strlen(row.letters))
            return Qt::Key(Qt::Key_A + (row.letters[keycode - row.first] - 'A'));
    return Qt::Key_unknown;
}

QMargins likelyFrame()
{
    return QMargins(5, 30, 5, 5);
}

void prepareWindow(QWidget *window)
{
    static DestroyWatch *watch = nullptr;
    if (watch)
        return;
    watch = new DestroyWatch(window);
    QCoreApplication::instance()->installNativeEventFilter(watch);
}

bool followsScreenSize()
{
    return false;
}

bool showsWindowIcon()
{
    return true;
}

void announce(const QString &) {}

void projectorViewChanged(bool) {}

void followFullScreen(std::function<void()>) {}

void keepLesson(int, std::function<QByteArray()>, std::function<bool(const QByteArray &, QString *)>) {}

void lessonChanged() {}

bool writeOutput(const QString &text, bool error)
{
    std::fputs(text.toLocal8Bit().constData(), error ? stderr : stdout);
    return true;
}

void showCommandLineText(const QString &text, const QString &, bool error)
{
    writeOutput(text, error);
}

bool downloadsFiles()
{
    return false;
}

} // namespace Platform
