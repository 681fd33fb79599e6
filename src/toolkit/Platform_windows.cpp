// SPDX-License-Identifier: MIT
// The platform seam on Windows (see Platform.h).
#include "Platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

#include <cstdio>
#include <windows.h>

namespace Platform {

void prepareEnvironment()
{
    // Windows' own engines, GDI and DirectWrite, space the window's small Tahoma unevenly and drop pixels of
    // its glyphs at small zooms; FreeType draws the shipped faces as on Linux, to the pixel.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

bool lacksRuntimeFolder()
{
    return false;
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferVerticalHinting;
}

void applicationStarted() {}

bool isFrameChange(const QByteArray &, void *)
{
    return false;
}

Qt::Key physicalLetter(const QKeyEvent &event)
{
    const quint32 key = event.nativeVirtualKey();
    return key >= 'A' && key <= 'Z' ? Qt::Key(Qt::Key_A + (key - 'A')) : Qt::Key_unknown;
}

QMargins likelyFrame()
{
    return QMargins(5, 30, 5, 5);
}

void prepareWindow(QWidget *) {}

bool followsScreenSize()
{
    return false;
}

void announce(const QString &) {}

void projectorViewChanged(bool) {}

void showCommandLineText(const QString &text, const QString &boxText, bool error)
{
    // A program with a window gets standard handles only where its starter gave them: a redirection, a pipe,
    // or the console of a prompt that waits for it. Attaching to a prompt's console afterwards would write
    // into the next command's line, so the text goes to a message box instead, as Qt's own command-line
    // parser does.
    const HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        std::FILE *stream = error ? stderr : stdout;
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(boxText.utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()),
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

bool downloadsFiles()
{
    return false;
}

} // namespace Platform

// Qt's windows platform asks Direct3D 9 for the graphics adapter when it makes a top-level window, only to
// move an OpenGL window on a machine with two graphics cards to the screen of the one that draws it. This
// program draws nothing with OpenGL (its Qt is built without), yet linking Direct3D 9 in would load d3d9.dll
// at every start, and the call would start its renderer: under Wine the whole of wined3d and the system's
// OpenGL driver. This definition takes the place of d3d9.dll's, so that the .exe imports nothing of it, and
// Qt finds what it finds on a system without Direct3D 9: no adapter to tell of, and every window where it was
// placed.
extern "C" void *WINAPI Direct3DCreate9(UINT)
{
    return nullptr;
}
