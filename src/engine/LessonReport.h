// SPDX-License-Identifier: MIT
// What a school's learning system is told of the lesson: the variant, where the run stands, the trace's count
// of first answers and every answer judged, of the trace and of the predictions, one by one.
#pragma once

#include "engine/TraceExercise.h"
#include "engine/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// One judged answer as a learning system records an interaction: an id that names the step and the column
// ("step12_A0", "step10_screen") or the predicted cell ("final_A3"), the pupil's answer, the right one ("—"
// where the step writes or prints nothing there), and whether they agree.
struct LessonAnswer
{
    QString id;
    // A value under a variable or a predicted cell, rather than a text the step prints.
    bool numeric = true;
    QString response;
    QString correct;
    bool right = false;

    bool operator==(const LessonAnswer &) const = default;
};

// The lesson as it stands after a command. `run` counts the runs started in the window, so that an answer
// given again in a new run is told as a new one; `ended` says that the run reached its end by itself.
struct LessonReport
{
    QString learner;
    int variant = 0;
    int run = 0;
    int step = 0;
    int steps = 0;
    bool ended = false;
    TraceExercise::Score score;
    QList<LessonAnswer> answers;
    // The lesson's snapshot (a JSON document, see Engine::saveLesson), for the pupil's next sitting; whether
    // the run is the one a snapshot brought back, whose answers the system has heard already; and why the
    // snapshot of the last sitting was refused, if it was.
    QByteArray lesson;
    bool restored = false;
    QString restoreRefused;

    // The report as the page's script reads it: one JSON object with these names.
    QByteArray toJson() const;
};

// The report of a run of `variant`: the trace's judged cells in the order of the steps and columns, then
// each prediction that the end of the run judged (`judgedPredictions`: the value of each cell judged).
LessonReport reportLesson(const Variant &variant, const TraceExercise &exercise,
                          const std::array<std::optional<std::int32_t>, Variant::Cells> &judgedPredictions);
