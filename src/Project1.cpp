// The program: the application object, the one main window and the event loop.

#include "toolkit/TApplication.h"
#include "window/Unit1.h"

int main()
{
    TApplication Application;
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(POLYOBMEN_APP_ID));
    Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    Form1->ShowCentred();
    return Application.exec();
}
