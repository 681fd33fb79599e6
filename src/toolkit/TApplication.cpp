// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Platform.h"
#include "Zoom.h"

#include <QAccessible>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QStyleFactory>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

#include <cstdio>
#include <cstdlib>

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
        std::_Exit(1);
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

} // namespace

int &TApplication::prepare(int &argc, char **argv)
{
    programName = QCoreApplication::applicationName().toLocal8Bit();
    if (programName.isEmpty() && argc > 0)
        programName = QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).fileName());
    passOn = qInstallMessageHandler(holdMessage);
    Platform::prepareEnvironment();
    return argc;
}

TApplication::TApplication(int &argc, char **argv, const QString &style)
    : QApplication(prepare(argc, argv), argv)
{
    replayHeldMessages();
    Platform::applicationStarted();
    // The window is drawn for Fusion; a style named on the command line wins, if Qt has it. Either way the
    // scroll bars follow the window's zoom.
    QStyle *base = style.isEmpty() ? nullptr : QStyleFactory::create(style);
    setStyle(Zoom::style(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))));
    // The raster engine cuts a tall gradient fill, such as a scroll bar's groove, into slices for the global
    // thread pool. The window's fills are small: starting a thread for each slice of the first frame cost
    // more time and memory than painting the slices, so one helper thread takes them all. A Qt without
    // threads (as for a web page) paints every slice itself.
#if QT_CONFIG(thread)
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#endif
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
