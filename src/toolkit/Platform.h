// SPDX-License-Identifier: MIT
// What differs between the window systems the program runs on, in one place: X11 (Platform_x11.cpp),
// Windows (Platform_windows.cpp) and a web page (Platform_web.cpp); the build picks one. The form, the engine
// and the rest of the toolkit are the same code everywhere.
#pragma once

#include <QFont>
#include <QMargins>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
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

// The program's arguments as text, its own name first, exactly as they were given, for a file's name to be
// written as the user typed it. X11 and Web: main()'s, decoded from the locale's encoding; one that is no
// text in it (a name made in another encoding) comes as a null string, for the command line to refuse rather
// than read as another name. Windows: the process's command line in UTF-16, split as Windows' programs split
// it, as main()'s come in the ANSI code page, which turns what it cannot write (a Russian name on a Western
// PC, a Greek one on a Russian PC) into question marks.
QStringList arguments(int argc, char *argv[]);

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

// Runs the application's event loop and gives the program's exit status. X11 and Windows:
// QApplication::exec(). Web: the browser runs the loop; the application is kept for the page's life and main
// returns at once, as Qt asks where C++ exceptions are WebAssembly's own, which unwind the stack that exec()
// would leave to the browser.
int runEventLoop(std::unique_ptr<QApplication> application);

// Whether a native event of a top-level window tells it that the frame drawn round it has changed, which the
// window learns only after it has stopped moving. X11: the window manager's _NET_FRAME_EXTENTS. Windows:
// never (Windows gives the frame with the window's geometry).
bool isFrameChange(const QByteArray &eventType, void *message);

// The letter that the key of a key event bears on a US keyboard, Qt::Key_A to Qt::Key_Z, whatever layout
// types with it; Qt::Key_unknown for a key that bears no letter there. By it a letter key acts by its place:
// on the Russian layout the P key types "з" and is still the P key. X11: by the key's keycode, which names
// its place on the keyboard (evdev's, which X.org, Xwayland and Xvfb use). Windows: by its scan code, which
// names its place whatever the layout, or by its virtual key for input made up without one. Web: by the
// browser's KeyboardEvent.code of the key being pressed, as Qt's web platform names the key by the letter
// typed.
Qt::Key physicalLetter(const QKeyEvent &event);

// The frame round a top-level window until the window system tells the real one. X11 and Windows: a title bar
// and thin borders, as common window managers and Windows draw them. Web: none (see prepareWindow).
QMargins likelyFrame();

// Whether the main window shows its icon. X11 and Windows: yes, in its title bar and the task bar. Web: no,
// the window has no title bar (see prepareWindow) and the browser's tab shows the page's own icon; only a
// dialog's title bar shows one.
bool showsWindowIcon();

// Before the main window is first shown. X11: the program ends when another program destroys the window,
// as when it is closed, rather than run on without it. Windows: nothing. Web: the window goes without Qt's
// title bar, whose close button would end the program and leave the page with a frozen picture.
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
// browser's full-screen mode.
void projectorViewChanged(bool on);

// How the projector view ends where the system leaves its full screen by itself. X11 and Windows: never
// called, the full screen being the window's own. Web: called where the browser leaves its full-screen mode
// by its own key (Esc) or control while the projector view is on, as the page's script tells the program.
void followFullScreen(std::function<void()> leaveProjectorView);

// The lesson kept over a reload or a reopened tab. Web: each snapshot that save gives, as the lesson changes
// (lessonChanged), is kept in the browser's storage, one per variant; at once the one kept for `variant` is
// given to restore, and one that restore refuses is dropped and the learner told. X11 and Windows: nothing,
// the desktop program keeps nothing.
void keepLesson(int variant, std::function<QByteArray()> save,
                std::function<bool(const QByteArray &, QString *)> restore);
void lessonChanged();

// Whether a file the program makes is handed to the browser, which downloads it (web), rather than written
// where the user says in a save dialog (X11 and Windows), where the program can tell what went wrong. A page
// learns nothing of a download: neither where it went nor whether it failed.
bool downloadsFiles();

// A school's learning system (SCORM 1.2), which the page's script finds in a window round the page. X11 and
// Windows: there is none. Web: the pupil's name as the system gives it, turned "Имя Фамилия", or empty;
// the lesson's snapshot that the system kept from the pupil's last sitting, or empty; whether the page passes
// reports on to a system; and a report of the lesson (a JSON object, see LessonReport), which the page's
// script turns into the system's values and commits.
QString learnerName();
QByteArray savedLesson();
bool reportsLesson();
void reportLesson(const QByteArray &json);

// Writes text on the program's standard output (stderr for an error) where it was given one, and tells
// whether it was. X11: in the locale's encoding. Web: in UTF-8, for the browser's console. Windows: a console
// gets it as Unicode, which shows every letter whatever the console's code page (866 on a Russian Windows,
// where the ANSI code page's bytes came out as other letters); a file or a pipe gets UTF-8, with Windows'
// line ends.
bool writeOutput(const QString &text, bool error);

// Shows the text of --help, --version or a wrong command line: on stdout (stderr for an error) where there is
// one, as writeOutput writes it. Windows: a program with a window has no console of its own; where it was
// given no output either (as when started from Explorer or a prompt without redirection), a message box shows
// boxText, the same laid out for the box.
void showCommandLineText(const QString &text, const QString &boxText, bool error);

} // namespace Platform
