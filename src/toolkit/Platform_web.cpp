// SPDX-License-Identifier: MIT
// The platform seam in a web page (see Platform.h): the window without Qt's title bar, following the page's
// size, and the page's live region, full-screen mode and tab title, which the page's script (web/page.js)
// keeps, and which tells the program back when the browser leaves its full-screen mode.
#include "Platform.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <utility>

namespace {

// The page's script sets these hooks on the module before it starts the program; a page without them (as
// the tests' minimal one) loses nothing but what they do.
EM_JS(void, pageAnnounce, (const char *text), {
    if (Module["polyobmenAnnounce"])
        Module["polyobmenAnnounce"](UTF8ToString(text));
});

EM_JS(void, pageVariant, (int number), {
    if (Module["polyobmenVariant"])
        Module["polyobmenVariant"](number);
});

EM_JS(void, pageProjectorView, (int on), {
    if (Module["polyobmenProjectorView"])
        Module["polyobmenProjectorView"](!!on);
});

// Qt's web platform makes a letter key's Qt::Key from KeyboardEvent.key, the letter typed, and hands the
// program no native code for it: the P key on the Russian layout comes as "З". The key's place is the event's
// KeyboardEvent.code ("KeyP"), which a listener on the page's window, capturing, keeps while the event goes
// down to Qt's own listener on the window's canvas, and clears as the key goes up.
EM_JS(void, listenForKeyPlaces, (), {
    globalThis.polyobmenKeyPlace = "";
    window.addEventListener(
        "keydown", function(event) { globalThis.polyobmenKeyPlace = event.code || ""; }, true);
    window.addEventListener(
        "keyup", function() { globalThis.polyobmenKeyPlace = ""; }, true);
});

// The letter A to Z that the key being pressed bears on a US keyboard, or 0.
EM_JS(int, keyPlaceLetter, (), {
    const place = globalThis.polyobmenKeyPlace || "";
    return place.length == 4 && place >= "KeyA" && place <= "KeyZ" ? place.charCodeAt(3) : 0;
});

// The browser's tab shows the page's title, not the window's: the page names the variant there as the
// window's title does, which changes with the variant between runs.
class TitleFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The title ends in the variant's number for any variant but 0, whatever its language and whoever the
        // learning system names before it. Read by hand: a regular expression's first use costs the page's
        // start-up milliseconds.
        if (event->type() == QEvent::WindowTitleChange) {
            const QString title = static_cast<QWidget *>(watched)->windowTitle();
            qsizetype at = title.size();
            while (at > 0 && title[at - 1].isDigit())
                --at;
            pageVariant(at == title.size() ? 0 : QStringView(title).sliced(at).toInt());
        }
        return false;
    }
};

// The form's snapshot of the lesson, as the page keeps it (page.js, polyobmenKeepLesson).
std::function<QByteArray()> saveLesson;

// The projector view, as the page was last told it, and what ends it.
bool projectorView = false;
std::function<void()> leaveProjectorView;

// The page's script calls this, as polyobmenFullScreenChanged, on each change of the browser's full-screen
// mode (page.js): where the browser left it by its own key or control, the projector view ends with it; where
// it granted the projector view's request only after the window took it back, the page leaves it again.
void fullScreenChanged(bool full)
{
    if (full == projectorView)
        return;
    if (full)
        pageProjectorView(0);
    else if (leaveProjectorView)
        leaveProjectorView();
}

// What the page's script offers under `name`, or undefined on a page without it (the tests' minimal one).
emscripten::val pageHook(const char *name)
{
    return emscripten::val::module_property(name);
}

} // namespace

EMSCRIPTEN_BINDINGS(polyobmen_page)
{
    emscripten::function("polyobmenFullScreenChanged", &fullScreenChanged);
}

namespace Platform {

void prepareEnvironment() {}

bool lacksRuntimeFolder()
{
    return false;
}

QFont::HintingPreference textHinting()
{
    // As fontconfig has it on Debian, slight: the letters keep their designed widths, as on Linux.
    return QFont::PreferVerticalHinting;
}

void applicationStarted()
{
    listenForKeyPlaces();
}

int runEventLoop(std::unique_ptr<QApplication> application)
{
    // What exec() does before its loop: a screen reader's tree starts at the application.
    QAccessible::setRootObject(application.release());
    return 0;
}

bool isFrameChange(const QByteArray &, void *)
{
    return false;
}

QMargins likelyFrame()
{
    return QMargins();
}

void prepareWindow(QWidget *window)
{
    // The flags in full: Qt's web platform draws a title bar for the title hint that every window gets by
    // default, frameless or not.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto *follower = new TitleFollower(window);
    window->installEventFilter(follower);
    QEvent title(QEvent::WindowTitleChange);
    follower->eventFilter(window, &title);
}

bool followsScreenSize()
{
    return true;
}

bool showsWindowIcon()
{
    return false;
}

void announce(const QString &text)
{
    pageAnnounce(text.toUtf8().constData());
}

void projectorViewChanged(bool on)
{
    projectorView = on;
    pageProjectorView(on ? 1 : 0);
}

void followFullScreen(std::function<void()> leave)
{
    leaveProjectorView = std::move(leave);
}

Qt::Key physicalLetter(const QKeyEvent &)
{
    const int letter = keyPlaceLetter();
    return letter ? Qt::Key(Qt::Key_A + (letter - 'A')) : Qt::Key_unknown;
}

bool writeOutput(const QString &text, bool error)
{
    std::fputs(text.toUtf8().constData(), error ? stderr : stdout);
    return true;
}

void showCommandLineText(const QString &text, const QString &, bool error)
{
    writeOutput(text, error);
}

void keepLesson(int variant, std::function<QByteArray()> save,
                std::function<bool(const QByteArray &, QString *)> restore)
{
    saveLesson = std::move(save);
    const emscripten::val kept = pageHook("polyobmenKeptLesson");
    if (kept.isUndefined())
        return;
    const emscripten::val lesson = kept(variant);
    // A fresh lesson is kept from its first change on: until then there is nothing to lose.
    if (!lesson.isString())
        return;
    QString reason;
    // A lesson the form refuses leaves it as it was, untouched: the page drops the snapshot and says so.
    if (!restore(QByteArray::fromStdString(lesson.as<std::string>()), &reason)) {
        std::fprintf(stderr, "the kept lesson was refused: %s\n", reason.toUtf8().constData());
        if (const emscripten::val refused = pageHook("polyobmenLessonRefused"); !refused.isUndefined())
            refused(variant);
        return;
    }
    // The page learns what it keeps now, and whether the lesson is under way.
    lessonChanged();
}

void lessonChanged()
{
    if (const emscripten::val keep = pageHook("polyobmenKeepLesson"); saveLesson && !keep.isUndefined())
        keep(saveLesson().toStdString());
}

bool downloadsFiles()
{
    return true;
}

} // namespace Platform
