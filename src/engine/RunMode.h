// SPDX-License-Identifier: MIT
// Where the run stands. The run commands set it beside the buttons they enable; the keys, Back, a jump to a
// step and the trace's open row read it, never the buttons.
#pragma once

#include <cstdint>

enum class RunMode : std::uint8_t {
    // No run since start-up.
    BeforeRun,
    // Stepped by hand: Next, Back and a jump to an earlier step; the trace's next row takes typing.
    Manual,
    // Stepped by the timer.
    Automatic,
    // Ended by Stop: the last run's trace stays on show, but nothing goes back into it.
    Stopped,
    // Went through its last step by itself: it stays on show, and Back goes into it again.
    Ended,
};
