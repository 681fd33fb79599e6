#include "TApplication.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "TPanel.h"
#include "Zoom.h"

#include <QAccessible>
#include <QMessageBox>
#include <QStyleFactory>

TApplication::TApplication() : QApplication(argc_, argv_)
{
    setStyle(Zoom::style(QStyleFactory::create(QStringLiteral("Fusion"))));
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
