// SPDX-License-Identifier: MIT
// The window's part in a school's learning system: the pupil's name beside the variant, and the lesson
// reported as it changes.

#include "Unit1.h"

#include "engine/LessonReport.h"
#include "toolkit/Platform.h"

void TForm1::SetLearner(const QString &name)
{
    learner_ = name.simplified();
    ShowProgram();
}

void TForm1::GiveToLearningSystem()
{
    variantKept_ = reporting_ = true;
    ShowVariantChoice();
    ReportLesson();
}

void TForm1::ReportLesson()
{
    if (!reporting_)
        return;
    std::array<std::optional<std::int32_t>, Variant::Cells> judged;
    for (int j = 0; j < Variant::Cells; ++j)
        if (Verdict[std::size_t(j)] != Judgement::None)
            judged[std::size_t(j)] = Prediction[std::size_t(j)];
    LessonReport report = reportLesson(Program, Exercise, judged);
    report.learner = learner_;
    report.run = runs_;
    report.step = Shown.step;
    report.ended = Mode == RunMode::Ended;
    // A command that changed nothing of it (a zoom, a tab) tells the system nothing.
    if (QByteArray json = report.toJson(); json != reported_) {
        reported_ = json;
        Platform::reportLesson(reported_);
    }
}
