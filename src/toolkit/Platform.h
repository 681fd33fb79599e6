// SPDX-License-Identifier: MIT
// What differs between the window systems the program runs on, in one place: X11 (Platform_x11.cpp),
// Windows (Platform_windows.cpp) and a web page (Platform_web.cpp); the build picks one. The form, the engine
// and the rest of the toolkit are the same code everywhere.
#pragma once

#include <QFont>
#include <QMargins>

class QByteArray;
class QKeyEvent;
class QString;
class QWidget;

namespace Platform {

// Before the application object is made: readies the process's environment for the window system.
// X11: names the login session's bus and a runtime folder that exist, where the environment names none, so
// that neither libdbus nor Qt starts a bus daemon or makes a folder. Windows: has the platform plugin draw
// text with the FreeType engine, as on Linux, unless QT_QPA_PLATFORM (or -platform) names a platform.
void prepareEnvironment();

// After prepareEnvironment(): whether Qt has no runtime folder to take as it is and would make one when
// asked, as it is at start-up. X11: where the environment names none and none of the usual places will do, as
// under su or cron. Elsewhere never.
bool lacksRuntimeFolder();

// How FreeType hints the window's text. X11: as fontconfig says, which on Debian is slight (vertical only),
// so that letters keep their designed widths. Windows: the same, vertical only, where Qt would hint fully and
// widen the small Tahoma's spacing.
QFont::HintingPreference textHinting();

// Once the application object exists and before the first widget.
// X11: where the program named a session bus that is not there, reads the accessibility bus's address from
// the root window, as Qt's own bridge does only with a session bus. Windows: nothing. Web: listens on the
// page for the place of each key pressed (see physicalLetter).
void applicationStarted();

// Whether a native event of a top-level window tells it that the frame drawn round it has changed, which the
// window learns only after it has stopped moving. X11: the window manager's _NET_FRAME_EXTENTS. Windows:
// never (Windows gives the frame with the window's geometry).
bool isFrameChange(const QByteArray &eventType, void *message);

// The letter that the key of a key event bears on a US keyboard, Qt::Key_A to Qt::Key_Z, whatever layout
// types with it; Qt::Key_unknown for a key that bears no letter there. By it a letter key acts by its place:
// on the Russian layout the P key types "з" and is still the P key. X11: by the key's keycode, which names
// its place on the keyboard (evdev's, which X.org, Xwayland and Xvfb use). Windows: by its virtual key, which
// Windows' Cyrillic layouts keep Latin. Web: by the browser's KeyboardEvent.code of the key being pressed, as
// Qt's web platform names the key by the letter typed.
Qt::Key physicalLetter(const QKeyEvent &event);

// The frame round a top-level window until the window system tells the real one. X11 and Windows: a title bar
// and thin borders, as common window managers and Windows draw them. Web: none (see prepareWindow).
QMargins likelyFrame();

// Before the main window is first shown. X11 and Windows: nothing. Web: the window goes without Qt's title
// bar, whose close button would end the program and leave the page with a frozen picture.
void prepareWindow(QWidget *window);

// Whether the main window follows the size of its screen's free area: zoomed down to fit where it shrinks,
// centred, and grown again up to the zoom it was shown at or the keys chose. X11 and Windows: no, a desktop's
// screen keeps its size while the program runs. Web: yes, the screen is the page, which the browser's window
// gives its size.
bool followsScreenSize();

// A step's description for a screen reader, as the announcer shows it. X11 and Windows: nothing, as Qt's own
// accessibility hands the announcer to the reader. Web: the page's live region says it, as Qt gives the
// browser no accessible object at all.
void announce(const QString &text);

// The projector view was switched on or off. X11 and Windows: nothing. Web: the page follows it with the
// browser's full-screen mode, and brings the window back when the browser leaves it.
void projectorViewChanged(bool on);

// Whether a file the program makes is handed to the browser, which downloads it (web), rather than written
// where the user says in a save dialog (X11 and Windows), where the program can tell what went wrong. A page
// learns nothing of a download: neither where it went nor whether it failed.
bool downloadsFiles();

// Shows the text of --help, --version or a wrong command line: on stdout (stderr for an error) where there is
// one. Windows: a program with a window has no console of its own; where it was given no output either (as
// when started from Explorer or a prompt without redirection), a message box shows boxText, the same laid out
// for the box.
void showCommandLineText(const QString &text, const QString &boxText, bool error);

} // namespace Platform
