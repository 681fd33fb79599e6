// SPDX-License-Identifier: MIT
// The program: its command line, the application object, the one main window and the event loop.

#include "CommandLine.h"
#include "toolkit/Platform.h"
#include "toolkit/TApplication.h"
#include "window/Unit1.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(POLYOBMEN_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parseCommandLine(arguments);
    if (command.action != CommandLine::Action::Run) {
        Platform::showCommandLineText(command.text, command.action == CommandLine::Action::Fail);
        return command.exitStatus();
    }

    TApplication Application(argc, argv, command.style);
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(POLYOBMEN_APP_ID));
    Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    const int zoom = qRound(Form1->ShowOnScreen(command.zoomPercent / 100.0, command.fullScreen) * 100);
    if (zoom < command.zoomPercent)
        std::fprintf(stderr, "%s: a zoom of %d%% does not fit the screen; the window opens at %d%%\n",
                     ProgramName, command.zoomPercent, zoom);
    return Application.exec();
}
