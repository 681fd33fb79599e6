// SPDX-License-Identifier: MIT
// The program's command line, read before the application object exists, so that help, the version and a
// mistyped option need no display.
#pragma once

#include "toolkit/Zoom.h"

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
    // The same for a message box, which wraps its lines itself in a proportional font: paragraphs rather than
    // a console's columns, and no newline at the end.
    QString boxText;

    // The process's exit status for an action that ends it: 0 for help and version, 2 for a wrong command
    // line as GNU programs have it.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }

    // Start in the projector view.
    bool fullScreen = false;
    // Start at this zoom, in per cent; more than fits the screen is reduced to what fits.
    int zoomPercent = 100;
    // Whether --zoom chose zoomPercent, rather than the designed size being taken.
    bool zoomGiven = false;
    // The widget style that Qt's -style names, for the application object; empty for the window's own.
    QString style{};

    // The language that --lang named, one of Language::available(); empty for the system's.
    QString language{};

    // The variant of the program, 0 (the designed one) to 99.
    int variant = 0;
    // Write the worksheets of variants sheetsFrom to sheetsTo into this PDF file, with the answer key unless
    // told otherwise, or the key alone, and open no window; double-sided, each sheet with a blank back.
    QString output = {};
    int sheetsFrom = 0;
    int sheetsTo = 0;
    bool pupilSheets = true;
    bool answerKey = true;
    bool doubleSided = false;
    bool writesSheets() const { return !output.isEmpty(); }
};

// The zooms the command line takes, in per cent: those the window steps through.
inline constexpr int SmallestZoomPercent = int(Zoom::Steps.front() * 100 + 0.5);
inline constexpr int LargestZoomPercent = int(Zoom::Steps.back() * 100 + 0.5);

// Reads arguments (the program's own name first) by the conventions of GNU and Qt programs: -h/--help,
// --help-all, -v/--version, and Windows' /? and -? for the help on every system; a word after a single dash
// is a long option, as in Qt's own -platform, which the application object takes later and which therefore
// pass here unread.
CommandLine parseCommandLine(const QStringList &arguments);

// The language that the command line's own texts are in: the one --lang names where the program has it, else
// the system's; for before the command line is parsed, so that its help and refusals speak it too.
QString languageOf(const QStringList &arguments);

// The line for stderr when the window opened at openedPercent, less than the zoom that --zoom asked for;
// empty when it got that zoom or none was asked for (a small screen then simply gets the largest zoom that
// fits).
QString zoomNote(const CommandLine &command, int openedPercent);
