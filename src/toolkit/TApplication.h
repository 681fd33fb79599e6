// The application object: the toolkit's preparation, and the default report of an error raised in a handler.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Takes no command-line arguments: the program has none.
    TApplication();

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
    static void HandleException(std::exception_ptr error);

    static inline int argc_ = 1;
    static inline char name_[] = "polyobmen";
    static inline char *argv_[] = {name_, nullptr};
};
