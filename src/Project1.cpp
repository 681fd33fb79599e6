// SPDX-License-Identifier: MIT
// The program: its command line, the application object, the one main window and the event loop.

#include "CommandLine.h"
#include "sheets/Sheets.h"
#include "toolkit/Fonts.h"
#include "toolkit/Language.h"
#include "toolkit/Platform.h"
#include "toolkit/TApplication.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The worksheets into a PDF file, with no window: the faces need an application object, which Qt's offscreen
// platform gives without a display; where that platform is missing, as in the Windows program, the system's
// own is tried next, with the same font engine as the window's.
int writeSheets(const CommandLine &command, int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform", platforms[] = "offscreen;windows:fontengine=freetype;xcb";
    arguments.push_back(platformOption);
    arguments.push_back(platforms);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    Platform::prepareEnvironment();
    // Qt asks for the runtime folder as the application object starts, and makes $TMPDIR/runtime-$USER where
    // the environment names none that it accepts, as under su or cron. A run that writes one file and exits
    // has no use for it: where prepareEnvironment() found none, a private folder of its own stands in while
    // it runs, and goes with it.
    std::optional<QTemporaryDir> runtime;
    if (Platform::lacksRuntimeFolder()) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    const QApplication application(count, arguments.data());
    Fonts::install();
    Language::set(command.language.isEmpty() ? Language::ofSystem() : command.language);
    Sheets::Request request;
    request.from = command.sheetsFrom;
    request.to = command.sheetsTo;
    request.parts = !command.pupilSheets ? Sheets::Request::Parts::KeyOnly
                    : command.answerKey  ? Sheets::Request::Parts::SheetsAndKey
                                         : Sheets::Request::Parts::SheetsOnly;
    request.doubleSided = command.doubleSided;
    if (const QString reason = Sheets::write(command.output, request); !reason.isEmpty()) {
        const QString message =
            QCoreApplication::translate("CommandLine", "%1: не удаётся записать '%2': %3\n")
                .arg(QLatin1String(ProgramName), command.output, reason);
        Platform::showCommandLineText(message, message, true);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(POLYOBMEN_VERSION));
    CommandLine command;
    {
        // The help and the refusals speak the lesson's language, Qt's words in them too, before the window's
        // application object, whose platform a mistyped option must not need: the translators want an
        // application object of some kind, and this one, with none of the arguments, reads nothing.
        int count = 1;
        char *name[] = {argv[0], nullptr};
        const QCoreApplication early(count, name);
        const QStringList arguments = Platform::arguments(argc, argv);
        Language::set(languageOf(arguments));
        command = parseCommandLine(arguments);
        if (command.action != CommandLine::Action::Run) {
            Platform::showCommandLineText(command.text, command.boxText,
                                          command.action == CommandLine::Action::Fail);
            return command.exitStatus();
        }
    }

    if (command.writesSheets())
        return writeSheets(command, argc, argv);

    // The application keeps the arguments it is given, by reference, as long as it lives, which in a web page
    // is past main's return (Platform::runEventLoop): it has a copy that lives as long as the program.
    static int count = argc;
    static std::vector<QByteArray> texts(argv, argv + argc);
    static std::vector<char *> arguments;
    for (QByteArray &text : texts)
        arguments.push_back(text.data());
    arguments.push_back(nullptr);
    auto application = std::make_unique<TApplication>(count, arguments.data(), command.style);
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(POLYOBMEN_APP_ID));
    // A language the system asks for and the program lacks gives Russian without a word; one asked for by
    // name that it lacks never gets here (parseCommandLine refuses it).
    Language::set(command.language.isEmpty() ? Language::ofSystem() : command.language);
    Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    Form1->SetLearner(Platform::learnerName());
    Form1->SetVariant(command.variant);
    // A learning system gives the pupil their variant, so that neighbours' answers differ, and hears of the
    // lesson.
    if (Platform::reportsLesson())
        Form1->GiveToLearningSystem(Platform::savedLesson());
    const int zoom = qRound(Form1->ShowOnScreen(command.zoomPercent / 100.0, command.fullScreen) * 100);
    if (const QString note = zoomNote(command, zoom); !note.isEmpty())
        Platform::writeOutput(note, true);
    Platform::keepLesson(
        command.variant, [] { return Form1->saveLesson(); },
        [](const QByteArray &lesson, QString *reason) { return Form1->restoreLesson(lesson, reason); });
    QObject::connect(Form1, &TForm1::lessonChanged, &Platform::lessonChanged);
    // What showing the window and restoring the lesson posted (each widget's polish, layout and repaint) is
    // delivered before the first frame, so that the window is painted once: a web page would otherwise paint
    // it at its first animation frame and all over again for these.
    QCoreApplication::sendPostedEvents();
    return Platform::runEventLoop(std::move(application));
}
