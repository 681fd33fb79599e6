// SPDX-License-Identifier: MIT
// One step of a run as plain data: what the window shows after it, and where the program stands to go on.
#pragma once

#include "engine/Sets.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// What the running line did with a value.
enum class BoxUse : std::uint8_t { None, Written, Read };

// The same as a screen reader hears it, of a value box and of a cell of the trace.
inline QString spokenUse(BoxUse use)
{
    switch (use) {
    case BoxUse::Written:
        return QCoreApplication::translate("Trace", "записано");
    case BoxUse::Read:
        return QCoreApplication::translate("Trace", "прочитано");
    case BoxUse::None:
        break;
    }
    return QCoreApplication::translate("Trace", "не задействовано");
}

// A value box: the value the program gave it, none before that, and what the running line did with it.
struct BoxShown
{
    std::optional<std::int32_t> value;
    BoxUse use = BoxUse::None;

    bool operator==(const BoxShown &) const = default;
};

// Where the screen's caret stands after the operation that last changed it: at the top, at the end of the
// last line of the list (above the empty row of a trailing break), or at the end of the shown text.
enum class ScreenCaret : std::uint8_t { Top, EndOfLastLine, EndOfText };

struct StepRecord
{
    // The steps taken in the run, this one included; 0 between runs.
    int step = 0;
    // The line this step ran, and the line the yellow bar marks (none, 0, once the run has ended).
    int ran = 0;
    int line = 0;
    // The lines of the loop at work, in blue.
    LineSet loop;
    BoxShown i, k;
    std::array<BoxShown, 11> A;
    // What the step sent to the screen: the printed text, "\n" for a line break.
    QString printed;
    // The screen after the step: its lines, whether an empty row stands below the last, and its caret.
    QStringList screenLines;
    bool screenTrailingBreak = false;
    ScreenCaret screenCaret = ScreenCaret::Top;

    // The demonstrated program's memory and the step state that performs the next step.
    std::array<std::int32_t, 11> memory{};
    std::int32_t x_i = 0;
    std::int32_t x_k = 0;
    std::int32_t nextStep = 0;
};
