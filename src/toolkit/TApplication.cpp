#include "TApplication.h"

#include "Fonts.h"
#include "TPanel.h"

#include <QAccessible>
#include <QMessageBox>
#include <exception>

TApplication::TApplication() : QApplication(argc_, argv_)
{
    setStyle(QStringLiteral("Fusion"));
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
    } catch (const std::exception &e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}
