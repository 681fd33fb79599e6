// SPDX-License-Identifier: MIT
// The program's command line, read before the application object exists, so that help, the version and a
// mistyped option need no display.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr char ProgramName[] = "polyobmen";

// What the command line asks of the program.
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    // For ShowHelp and ShowVersion the text for stdout, for Fail the message for stderr; each ends in a
    // newline.
    QString text;

    // The process's exit status for an action that ends it: 0 for help and version, 2 for a wrong command
    // line as GNU programs have it.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }

    // Start in the projector view.
    bool fullScreen = false;
    // Start at this zoom, in per cent; more than fits the screen is reduced to what fits.
    int zoomPercent = 100;
    // The widget style that Qt's -style names, for the application object; empty for the window's own.
    QString style{};
};

// The zooms the command line takes, in per cent.
inline constexpr int SmallestZoomPercent = 50;
inline constexpr int LargestZoomPercent = 300;

// Reads arguments (the program's own name first) by the conventions of GNU and Qt programs: -h/--help,
// --help-all, -v/--version; a word after a single dash is a long option, as in Qt's own -platform, which the
// application object takes later and which therefore pass here unread.
CommandLine parseCommandLine(const QStringList &arguments);
