// The application object: the toolkit's preparation, and the default report of an error raised in a handler.
#pragma once

#include <QApplication>

#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Takes no command-line arguments: the program has none.
    TApplication();

    // Delivers an event; an exception that escapes its handler is reported and the event loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows an error's message to the learner. Replaceable, so that tests see the report instead of a dialog.
    std::function<void(const QString &message)> ShowException;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "polyobmen";
    static inline char *argv_[] = {name_, nullptr};
};
