// SPDX-License-Identifier: MIT
#include "engine/LessonReport.h"

#include "engine/VariantRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Rebuilds the right answers of a lesson by running the variant afresh, sets them beside what the
// pupil typed, and writes the result as JSON. The trace's verdicts are taken from the exercise as
// they stand, while predictions are compared here with the variant's final array. reportLesson
// fills only what follows from its arguments; the learner, run, step, ended and snapshot fields
// keep their defaults until the caller sets them, which has to happen before toJson.
const QString Nothing = QStringLiteral("—");

// A column's name as an id takes it: letters and digits only, as "A0" for A[0].
QString idName(int answer)
{
    return answer == TraceScreen ? QStringLiteral("screen") : traceAnswerName(answer).remove('[').remove(']');
}

// What a step of the run did to a variable of the trace, in the trace's order of columns: i, k, A[0] ...
const BoxShown &box(const TraceStep &step, int v)
{
    // Columns 0 and 1 are i and k, so the array starts at 2: v = 5 gives A[3]. The index is not
    // checked, so the screen's column must be handled before calling this.
    return v == 0 ? step.i : v == 1 ? step.k : step.A[std::size_t(v - 2)];
}

} // namespace

LessonReport reportLesson(const Variant &variant, const TraceExercise &exercise,
                          const std::array<std::optional<std::int32_t>, Variant::Cells> &judgedPredictions)
{
    LessonReport report;
    report.variant = variant.number;
    report.steps = variant.steps();
    // Counted by the exercise alone: the predictions appended below do not change this score.
    report.score = exercise.score();
    const QList<TraceStep> run = runVariant(variant);
    for (const TraceStep &step : run) {
        if (!exercise.judged(step.step))
            continue;
        const TraceGuess *typed = exercise.typed(step.step);
        for (int answer = 0; answer < TraceAnswers; ++answer) {
            const TraceVerdict verdict = exercise.verdict(step.step, answer);
            if (verdict == TraceVerdict::None || !typed)
                continue;
            LessonAnswer told;
            told.id = QStringLiteral("step%1_%2").arg(step.step).arg(idName(answer));
            told.right = verdict == TraceVerdict::Right;
            if (answer == TraceScreen) {
                told.numeric = false;
                // As the step compares them: line breaks as the trace shows them, spaces at the ends left
                // out.
                told.response = traceScreenText(typed->screen.value_or(QString())).trimmed();
                const QString printed = traceScreenText(step.printed).trimmed();
                told.correct = printed.isEmpty() ? Nothing : printed;
            } else {
                const BoxShown &shown = box(step, answer);
                told.response = QString::number(typed->value[std::size_t(answer)].value_or(0));
                // Only a value the step writes counts as the right answer; one that is merely read
                // or left standing gives the dash.
                told.correct =
                    shown.use == BoxUse::Written && shown.value ? QString::number(*shown.value) : Nothing;
            }
            report.answers.append(told);
        }
    }
    const auto answer = variant.answer();
    for (int j = 0; j < Variant::Cells; ++j) {
        // Tests whether a prediction is present, not its value, so a predicted 0 is still
        // reported.
        if (!judgedPredictions[std::size_t(j)])
            continue;
        const std::int32_t predicted = *judgedPredictions[std::size_t(j)];
        report.answers.append({QStringLiteral("final_A%1").arg(j), true, QString::number(predicted),
                               QString::number(answer[std::size_t(j)]), predicted == answer[std::size_t(j)]});
    }
    return report;
}

QByteArray LessonReport::toJson() const
{
    QJsonArray told;
    for (const LessonAnswer &answer : answers)
        told.append(QJsonObject{{"id", answer.id},
                                {"type", answer.numeric ? "numeric" : "fill-in"},
                                {"response", answer.response},
                                {"correct", answer.correct},
                                {"right", answer.right}});
    QJsonObject report{{"learner", learner},   {"variant", variant},     {"run", run},
                       {"step", step},         {"steps", steps},         {"ended", ended},
                       {"right", score.right}, {"judged", score.judged}, {"answers", told}};
    // Empty or malformed bytes, or JSON whose root is not an object, parse to an empty object, and
    // the key is then left out. A good snapshot is nested as an object, not as a quoted string.
    if (const QJsonObject snapshot = QJsonDocument::fromJson(lesson).object(); !snapshot.isEmpty())
        report["lesson"] = snapshot;
    // Written only when true, so a reader must take a missing key as false.
    if (restored)
        report["restored"] = true;
    if (!restoreRefused.isEmpty())
        report["restoreRefused"] = restoreRefused;
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}
