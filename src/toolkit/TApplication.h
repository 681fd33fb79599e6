// SPDX-License-Identifier: MIT
// The application object: the toolkit's preparation, a clean failure without a display, and the default
// report of an error raised in a handler.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Qt reads its own options from the command line (-platform, -display, -style and the rest) and removes
    // them from argc and argv, which must outlive the object. Without a display, or without the platform
    // plugin asked for, the program ends here: one line on stderr naming what is missing, and exit status 1.
    // Where the environment names no session bus or no runtime folder, the object names ones that exist, so
    // that neither libdbus nor Qt starts a bus daemon or makes a folder; a desktop session stays as it is.
    // The window draws in `style`, the one that -style named, if Qt has it, and in Fusion otherwise.
    TApplication(int &argc, char **argv, const QString &style = QString());

    // Calls an event handler of the program; an exception that escapes it is reported and the event loop goes
    // on. Catching it here, before it reaches Qt's own frames, leaves Qt's state whole.
    template <typename Handler> static void Dispatch(Handler &&handler)
    {
        try {
            handler();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

    // Delivers an event; an exception that escapes anywhere else is reported too, as a last resort.
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows an error's message to the learner. Replaceable, so that tests see the report instead of a dialog.
    std::function<void(const QString &message)> ShowException;

private:
    // What must happen before QApplication's constructor runs: Qt's messages held back, and the environment
    // made ready. Returns argc, for that constructor.
    static int &prepare(int &argc, char **argv);

    static void HandleException(std::exception_ptr error);
};
