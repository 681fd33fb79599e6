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

} // namespace

namespace Platform {

void prepareEnvironment() {}

QFont::HintingPreference textHinting()
{
    // As fontconfig has it on Debian, slight: the letters keep their designed widths, as on Linux.
    return QFont::PreferVerticalHinting;
}

void applicationStarted() {}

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

// Qt's web platform takes a letter key from the browser's KeyboardEvent.code, which names the key's place, so
// that the P key is Qt::Key_P on every layout already.
Qt::Key physicalLetter(const QKeyEvent &)
{
    return Qt::Key_unknown;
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
