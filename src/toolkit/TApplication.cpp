// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Zoom.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A message of Qt's, held back while the application object is made.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;
QByteArray programName;
QByteArray sessionBusNamedHere; // the socket of the session bus the program named itself, if it did

// Why Qt could not start its platform, in words for the user, from what it said on the way there.
QString startFailure(const QString &fatal)
{
    const QLatin1String noDisplay("could not connect to display");
    for (const HeldMessage &m : std::as_const(held)) {
        if (m.category == "qt.qpa.xcb" && m.text.startsWith(noDisplay)) {
            const QString display = m.text.mid(noDisplay.size()).trimmed();
            return display.isEmpty() ? QStringLiteral("cannot open a display: DISPLAY is not set")
                                     : QStringLiteral("cannot open display \"%1\"").arg(display);
        }
    }
    static const QRegularExpression plugin(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re");
    for (const HeldMessage &m : std::as_const(held)) {
        if (const auto match = plugin.match(m.text); match.hasMatch())
            return match.captured(1) == QLatin1String("find")
                       ? QStringLiteral("cannot find the Qt platform plugin \"%1\"").arg(match.captured(2))
                       : QStringLiteral("cannot start the Qt platform plugin \"%1\"").arg(match.captured(2));
    }
    return fatal.section(QLatin1Char('\n'), 0, 0);
}

// Holds every message back; a fatal one, which would abort with advice to reinstall, becomes one line and a
// plain exit instead.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QMutexLocker lock(&heldLock);
    if (type == QtFatalMsg) {
        const QByteArray line = programName + ": " + startFailure(text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        // Nothing of the half-made application object may run on the way out.
        _exit(1);
    }
    held << HeldMessage{type, context.file, context.function, context.category, context.line, text};
}

void replayHeldMessages()
{
    qInstallMessageHandler(passOn);
    const QMutexLocker lock(&heldLock);
    for (const HeldMessage &m : std::as_const(held)) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        passOn(m.type, context, m.text);
    }
    held.clear();
}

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

} // namespace

TApplication::Prepared TApplication::prepare(int argc, char **argv)
{
    programName = QCoreApplication::applicationName().toLocal8Bit();
    if (programName.isEmpty() && argc > 0)
        programName = QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).fileName());
    passOn = qInstallMessageHandler(holdMessage);
    settleSessionEnvironment();

    Prepared prepared;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg =
            QByteArray(argv[i]).startsWith("--") ? QByteArray(argv[i] + 1) : QByteArray(argv[i]);
        if (arg.startsWith("-style="))
            prepared.style = QString::fromLocal8Bit(arg.mid(7));
        else if (arg == "-style" && i + 1 < argc)
            prepared.style = QString::fromLocal8Bit(argv[++i]);
    }
    return prepared;
}

TApplication::TApplication(int &argc, char **argv) : TApplication(argc, argv, prepare(argc, argv)) {}

TApplication::TApplication(int &argc, char **argv, Prepared prepared) : QApplication(argc, argv)
{
    replayHeldMessages();
    findAccessibilityBusOnTheScreen();
    // The window is drawn for Fusion; a style named on the command line wins, if Qt has it. Either way the
    // scroll bars follow the window's zoom.
    QStyle *base = prepared.style.isEmpty() ? nullptr : QStyleFactory::create(prepared.style);
    setStyle(Zoom::style(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))));
    // The raster engine cuts a tall gradient fill, such as a scroll bar's groove, into slices for the global
    // thread pool. The window's fills are small: starting a thread for each slice of the first frame cost
    // more time and memory than painting the slices, so one helper thread takes them all.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Fonts::install();
    QAccessible::installFactory(Accessibility::factory);
    ShowException = [](const QString &message) {
        QMessageBox::critical(activeWindow(), applicationName(), message);
    };
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}

void TApplication::HandleException(std::exception_ptr error)
{
    QString message = QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    if (auto *app = qobject_cast<TApplication *>(QCoreApplication::instance()); app && app->ShowException)
        app->ShowException(message);
    else
        qCritical("%s", qPrintable(message));
}
