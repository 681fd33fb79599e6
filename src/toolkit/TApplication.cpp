#include "TApplication.h"

#include "Fonts.h"
#include "TPanel.h"

#include <QAccessible>
#include <QMessageBox>
#include <QThreadPool>

TApplication::TApplication() : QApplication(argc_, argv_)
{
    setStyle(QStringLiteral("Fusion"));
    // The raster engine cuts a tall gradient fill, such as a scroll bar's groove, into slices for the global
    // thread pool. The window's fills are small: starting a thread for each slice of the first frame cost
    // more time and memory than painting the slices, so one helper thread takes them all.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Fonts::install();
    QAccessible::installFactory(TPanel::accessibleFactory);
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
