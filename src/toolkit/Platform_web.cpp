// SPDX-License-Identifier: MIT
// The platform seam in a web page (see Platform.h): the window without Qt's title bar, following the page's
// size, and the page's live region and full-screen mode, which the page's script (web/page.js) keeps.
#include "Platform.h"

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <emscripten.h>

namespace {

// The page's script sets these hooks on the module before it starts the program; a page without them (as
// the tests' minimal one) loses nothing but what they do.
EM_JS(void, pageAnnounce, (const char *text), {
    if (Module["polyobmenAnnounce"])
        Module["polyobmenAnnounce"](UTF8ToString(text));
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

} // namespace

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
}

bool followsScreenSize()
{
    return true;
}

void announce(const QString &text)
{
    pageAnnounce(text.toUtf8().constData());
}

void projectorViewChanged(bool on)
{
    pageProjectorView(on ? 1 : 0);
}

Qt::Key physicalLetter(const QKeyEvent &)
{
    const int letter = keyPlaceLetter();
    return letter ? Qt::Key(Qt::Key_A + (letter - 'A')) : Qt::Key_unknown;
}

void showCommandLineText(const QString &text, const QString &, bool error)
{
    std::fputs(text.toUtf8().constData(), error ? stderr : stdout);
}

bool downloadsFiles()
{
    return true;
}

} // namespace Platform
