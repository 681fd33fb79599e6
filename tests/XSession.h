// SPDX-License-Identifier: MIT
// The real program in a private Xvfb, driven by pointer clicks and keys and seen through screenshots: what
// every test that runs the program itself needs.
#pragma once

#include "Designed.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <xcb/xcb.h>

// Where things are, in the form's client coordinates: the designed places, and the tabs, which Qt lays out.
inline constexpr QSize FormSize = Designed::FormSize;
inline constexpr QRect StartButton = Designed::inForm("bbStart");
inline constexpr QRect NextButton = Designed::inForm("bbNext");
inline constexpr QRect StopButton = Designed::inForm("bbStop");
inline constexpr QRect AutoButton = Designed::inForm("bbAuto");
inline constexpr QRect PauseButton = Designed::inForm("bbPauseAuto");
inline constexpr QRect BackButton = Designed::inForm("bbBack");
inline constexpr QRect Buttons[] = {StartButton, NextButton, StopButton, AutoButton, PauseButton};
// Every button of the bar with its caption, for the keyboard focus.
inline constexpr struct
{
    const char *caption;
    QRect rect;
} CaptionedButtons[] = {{"Start", StartButton}, {"Next", NextButton},   {"Stop", StopButton},
                        {"Auto", AutoButton},   {"Pause", PauseButton}, {"Back", BackButton}};
inline constexpr QPoint DemoTab(55, 11);
inline constexpr QPoint ListingTab(189, 11);
// Blank memo on the listing page, grey panel on the demonstration page.
inline constexpr QPoint ListingPoint(700, 300);
inline constexpr int LineCount = 19;
inline constexpr int BoxCount = 13; // za0..za10, then z_i and z_k

QRect codeLine(int n);
QRect box(int b);

inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb ReadPaint = qRgb(255, 194, 128);
inline constexpr QRgb IdlePaint = qRgb(255, 255, 220); // Fusion's tooltip base, as the form shows it

// How long the program may take to end once its window is closed. Wine spends two seconds of its own on the
// end of every program with a window, its own Notepad included.
#ifdef POLYOBMEN_UNDER_WINE
inline constexpr int ExitTimeoutMs = 4500;
#else
inline constexpr int ExitTimeoutMs = 2000;
#endif

// Start, Next, Stop, Auto, Pause as View::buttons shows them.
inline const QString IdleButtons = QStringLiteral("10010");
inline const QString ManualButtons = QStringLiteral("01101");
inline const QString AutoButtons = QStringLiteral("00101");

// What a learner sees of the demonstration, read from one screenshot.
struct View
{
    int line = 0;    // the yellow code line; 0 for none, -1 when the rows show no single clear one
    QList<int> blue; // code lines in blue text
    QString boxes;   // za0..za10, then z_i and z_k: I idle, W written, R read, ? anything else
    QString buttons; // Start, Next, Stop, Auto, Pause: 1 enabled, 0 greyed
    QString focus;   // the caption of the button that shows the keyboard focus, empty for none

    bool idle() const { return line == 0 && buttons == IdleButtons; }
    QString toString() const;
};

int countPixels(const QImage &shot, const QRect &area, const std::function<bool(QRgb)> &matches);
View viewOf(const QImage &shot);

// The X server the program runs on: its screen, and what a desktop puts on it.
struct ServerOptions
{
    QSize screen{1280, 800};
    int xftDpi = 0; // Xft.dpi in the server's resources, as a desktop set to 125 % has 120; 0 for none
    bool windowManager = false; // openbox, which frames, places and focuses the window
    int bottomPanel = 0; // the height of a dock at the bottom that reserves its strip, as a task bar does
};

// How to start the program.
struct ProgramOptions
{
    QStringList wrapper;   // a command to run the program under, such as strace or valgrind
    QStringList arguments; // the program's command line after its name
    // The session adds DISPLAY, the xcb platform and, unless given or refused, a private XDG_RUNTIME_DIR.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    bool privateRuntimeDir = true;
    // The display and the platform as Qt's options on the command line instead, with DISPLAY unset.
    bool displayAsArguments = false;
    bool captureErrors = false;  // stderr kept for program().readAllStandardError() rather than passed on
    QString workingDirectory;    // empty for the test's own
    int windowTimeoutMs = 20000; // how long the window may take to appear
    bool designedSize = true;    // the window must have the designed size, not a zoomed one
};

// One Xvfb, one program in it at a time; errors come back as false with a message in error().
class XSession
{
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool startServer(const ServerOptions &options = {});
    bool startProgram(const ProgramOptions &options = {});
    // Reads where the window and the form's content stand now, once they have stood still a moment: after a
    // window manager placed the window, or a change of zoom or of the projector view.
    bool settle();
    // The form's content on the screen, in the server's pixels, and how many of them a designed pixel takes.
    QRect content() const { return QRect(origin, contentSize); }
    qreal contentScale() const { return scale; }
    // The window with its frame, and the area that the screen leaves free for windows, in the server's
    // pixels.
    QRect frame();
    QRect workArea();
    // Asks the window manager to put the window's frame with its top left at `corner`, as a learner who
    // drags the title bar does.
    bool moveFrameTo(QPoint corner);
    QString error() const { return lastError; }
    QString display() const { return displayName; }
    QProcess &program() { return child; }

    // One click, or a double-click as a mouse sends it: two clicks well within the double-click time.
    bool clickAt(QPoint formPoint, int clicks = 1);
    bool key(const QStringList &keys);
    // Sets the keyboard's layouts and options by setxkbmap's arguments ("-layout", "ru"); the server keeps
    // them while the session's own connection holds it from resetting.
    bool setKeyboard(const QStringList &setxkbmapArguments);
    QImage screenshot();
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
    bool waitForView(const std::function<bool(const View &)> &condition, int timeoutMs = 5000);
    bool waitForLineChange(int line, int timeoutMs = 5000);
    const QImage &shot() const { return lastShot; }
    const View &seen() const { return lastView; }
    std::optional<QString> copyText(QPoint formPoint);
    bool setRootProperty(const char *name, const QByteArray &text);
    void closeWindow();
    // Destroys the window as another program may, from outside: no window manager asks the program first.
    void destroyWindow();
    void shutDown();

private:
    std::optional<QByteArray> tool(const QString &program, const QStringList &arguments,
                                   int timeoutMs = 10000, const QByteArray &input = {});
    std::optional<QRect> windowGeometry();
    QList<quint32> cardinals(xcb_window_t window, const char *property);
    bool fail(const QString &message);
    xcb_atom_t atom(const char *name);
    xcb_window_t clipboardOwner();
    bool refuseSelectionRequests();

    QString lastError;
    QProcess xserver;
    QProcess windowManager;
    QProcess child;
    QTemporaryDir runtimeDir;
    QProcessEnvironment toolEnvironment;
    QString displayName;
    xcb_connection_t *x = nullptr;
    xcb_window_t root = 0;
    xcb_window_t clipboardKeeper = 0;
    QString formWindow;
    QRect screenRect;
    // Where the form's designed content lies on the screen, and at what scale: the window itself, or the
    // middle of a full-screen window in the projector view.
    QPoint origin;
    QSize contentSize;
    qreal scale = 1.0;
    QImage lastShot; // the last screenshot a wait looked at
    View lastView;   // what that screenshot shows
};
