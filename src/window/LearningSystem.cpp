// SPDX-License-Identifier: MIT
// The window's part in a school's learning system: the pupil's name beside the variant, the lesson brought
// back from the pupil's last sitting, and the lesson reported as it changes.

#include "Unit1.h"

#include "engine/LessonReport.h"
#include "toolkit/Platform.h"

void TForm1::SetLearner(const QString &name)
{
    learner_ = name.simplified();
    ShowProgram();
}

void TForm1::GiveToLearningSystem(const QByteArray &savedLesson)
{
    if (!savedLesson.isEmpty()) {
        QString reason;
        if (restoreLesson(savedLesson, &reason))
            restoredRun_ = engine_.RunNumber();
        else
            restoreRefused_ = reason;
    }
    variantKept_ = true;
    ShowVariantChoice();
    connect(this, &TForm1::lessonChanged, this, &TForm1::ReportLesson, Qt::UniqueConnection);
    ReportLesson();
}

void TForm1::ReportLesson()
{
    std::array<std::optional<std::int32_t>, Variant::Cells> judged;
    for (int j = 0; j < Variant::Cells; ++j)
        if (engine_.Verdict[std::size_t(j)] != Engine::Judgement::None)
            judged[std::size_t(j)] = engine_.Prediction[std::size_t(j)];
    LessonReport report = reportLesson(engine_.Program, engine_.Exercise, judged);
    report.learner = learner_;
    report.run = engine_.RunNumber();
    report.step = engine_.Shown.step;
    report.ended = engine_.RunEnded();
    report.lesson = saveLesson();
    report.restored = restoredRun_ == report.run;
    report.restoreRefused = restoreRefused_;
    // A command that changed nothing of it tells the system nothing.
    if (QByteArray json = report.toJson(); json != reported_) {
        reported_ = json;
        Platform::reportLesson(reported_);
    }
}
