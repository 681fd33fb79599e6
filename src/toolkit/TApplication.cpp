#include "TApplication.h"

#include "Fonts.h"
#include "TPanel.h"

#include <QAccessible>
#include <QMessageBox>

TApplication::Prepared TApplication::prepare(int argc, char **argv)
{
    Prepared prepared;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg =
            QByteArray(argv[i]).startsWith("--") ? QByteArray(argv[i] + 1) : QByteArray(argv[i]);
        prepared.styleChosen =
            prepared.styleChosen || arg.startsWith("-style=") || (arg == "-style" && i + 1 < argc);
    }
    return prepared;
}

TApplication::TApplication(int &argc, char **argv) : TApplication(argc, argv, prepare(argc, argv)) {}

TApplication::TApplication(int &argc, char **argv, Prepared prepared) : QApplication(argc, argv)
{
    // The window is drawn for Fusion; a style asked for on the command line still wins.
    if (!prepared.styleChosen)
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
