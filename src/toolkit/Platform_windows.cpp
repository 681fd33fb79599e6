// SPDX-License-Identifier: MIT
// The platform seam on Windows (see Platform.h).
#include "Platform.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

#include <cstring>
#include <windows.h>

namespace Platform {

QStringList arguments(int, char *[])
{
    QStringList words;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            words << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
    return words;
}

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

int runEventLoop(std::unique_ptr<QApplication> application)
{
    return application->exec();
}

bool isFrameChange(const QByteArray &, void *)
{
    return false;
}

// By the key's scan code, which names its place whatever the layout: the virtual key is the layout's own (on
// a French layout the key in Q's place gives 'A'). Only where there is no scan code, as for input that a
// program makes up, the virtual key tells.
Qt::Key physicalLetter(const QKeyEvent &event)
{
    // The three rows of letters, each from its first scan code (set 1, as Windows gives it).
    static const struct
    {
        quint32 first;
        const char *letters;
    } rows[] = {{0x10, "QWERTYUIOP"}, {0x1e, "ASDFGHJKL"}, {0x2c, "ZXCVBNM"}};
    const quint32 scanCode = event.nativeScanCode();
    if (scanCode == 0) {
        const quint32 key = event.nativeVirtualKey();
        return key >= 'A' && key <= 'Z' ? Qt::Key(Qt::Key_A + (key - 'A')) : Qt::Key_unknown;
    }
    for (const auto &row : rows)
        if (scanCode >= row.first && scanCode < row.first + std::strlen(row.letters))
            return Qt::Key(Qt::Key_A + (row.letters[scanCode - row.first] - 'A'));
    return Qt::Key_unknown;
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

bool showsWindowIcon()
{
    return true;
}

void announce(const QString &) {}

void projectorViewChanged(bool) {}

void followFullScreen(std::function<void()>) {}

void keepLesson(int, std::function<QByteArray()>, std::function<bool(const QByteArray &, QString *)>) {}

void lessonChanged() {}

bool writeOutput(const QString &text, bool error)
{
    // A program with a window gets standard handles only where its starter gave them: a redirection, a pipe,
    // or the console of a prompt that waits for it.
    const HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) == FILE_TYPE_UNKNOWN)
        return false;
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode)) {
        const auto *letters = reinterpret_cast<const wchar_t *>(text.utf16());
        for (DWORD left = DWORD(text.size()), written = 0; left > 0; letters += written, left -= written)
            if (!WriteConsoleW(out, letters, left, &written, nullptr) || written == 0)
                break;
        return true;
    }
    // To the very handle looked at above, whatever the C runtime made of the standard handles at start.
    const QByteArray bytes = QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
    const char *next = bytes.constData();
    for (DWORD left = DWORD(bytes.size()), written = 0; left > 0; next += written, left -= written)
        if (!WriteFile(out, next, left, &written, nullptr) || written == 0)
            break;
    return true;
}

void showCommandLineText(const QString &text, const QString &boxText, bool error)
{
    // Attaching to a prompt's console where no output was given would write into the next command's line, so
    // the text goes to a message box instead, as Qt's own command-line parser does.
    if (writeOutput(text, error))
        return;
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
