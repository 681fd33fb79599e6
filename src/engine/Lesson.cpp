// SPDX-License-Identifier: MIT
// The lesson's snapshot: what the learner did, as a small JSON document, and the lesson brought back from it
// by running the program again and judging again.

#include "engine/Engine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QSet>

#include <cmath>
#include <limits>

namespace {

// Turns a lesson into a compact JSON document and back. Saving writes the variant, the run's mode
// and position, the predictions and the typed trace rows, but none of the values the run computes.
// Restoring checks each entry, then replays the run on a separate engine without a display, so
// that predictions and rows are judged by the same commands as in a live lesson. Only when that
// replay stands in the saved mode at the saved step does TakeLesson copy it into this engine, so a
// refusal at any point leaves the current lesson as it was.
constexpr int Version = 1;

// The modes by their names in the document.
constexpr std::array<std::pair<RunMode, const char *>, 5> ModeNames{{
    {RunMode::BeforeRun, "before"},
    {RunMode::Manual, "manual"},
    {RunMode::Automatic, "automatic"},
    {RunMode::Stopped, "stopped"},
    {RunMode::Ended, "ended"},
}};

// A trace row's cells by their keys: i, k, A0 ... A10, then the screen's, s.
QString answerKey(int answer)
{
    if (answer == 0)
        return QStringLiteral("i");
    if (answer == 1)
        return QStringLiteral("k");
    if (answer == TraceScreen)
        return QStringLiteral("s");
    // The cells follow i and k, hence the shift by two: answer 5 is written as "A3". The screen
    // has to be tested before this line, or it would get a cell's name.
    return QStringLiteral("A%1").arg(answer - 2);
}

// Finds the answer by generating each key and comparing, so reading and writing cannot disagree
// about a name. A key that no answer produces gives -1, which the caller must refuse before using
// it as an answer number.
int answerOfKey(const QString &key)
{
    for (int answer = 0; answer < TraceAnswers; ++answer)
        if (answerKey(answer) == key)
            return answer;
    return -1;
}

// What makes the variant the program it is, so that a document made for a number that now names another
// program (a program of another version) is refused rather than judged against the wrong answers.
QString programOf(const Variant &v)
{
    return QStringLiteral("%1;%2;%3").arg(v.fillText(), v.partnerText()).arg(v.bound);
}

// Reads a JSON number as a 32-bit integer, or gives nothing. A missing entry, a null or a string
// is no double and so gives nothing either, which lets callers test for absence and for a wrong
// type at once.
std::optional<std::int32_t> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // 3.0 passes as 3, while 2.5 differs from its floor and is refused. The range is tested before
    // the cast, because converting a double that does not fit the integer type is undefined.
    if (d != std::floor(d) || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(d);
}

// A refusal: says why, and answers false.
bool refuse(QString *reason, const QString &why)
{
    // A caller that does not want the explanation may pass null.
    if (reason)
        *reason = why;
    return false;
}

} // namespace

QByteArray Engine::saveLesson() const
{
    // "step" is where the lesson stands and "reached" the furthest step taken. They differ after
    // Back: a run taken to step 9 and brought back to 5 saves 5 and 9.
    QJsonObject lesson{{"version", Version},
                       {"variant", Program.number},
                       {"program", programOf(Program)},
                       {"step", int(Trace.size())},
                       {"reached", reached_}};
    for (const auto &[mode, name] : ModeNames)
        if (mode == Mode)
            lesson.insert("mode", QLatin1String(name));
    QJsonArray predictions;
    // A cell without a prediction is stored as null rather than left out, so that the position in
    // the array remains the cell's index.
    for (const std::optional<std::int32_t> &p : Prediction)
        predictions.append(p ? QJsonValue(*p) : QJsonValue());
    lesson.insert("predictions", predictions);
    // A verdict that a prediction edited after the run took away.
    if ((Mode == RunMode::Ended || Mode == RunMode::Stopped) && VerdictText().isEmpty() &&
        std::any_of(Prediction.begin(), Prediction.end(), [](const auto &p) { return p.has_value(); }))
        lesson.insert("cleared", true);

    QJsonObject answers;
    QJsonArray judged;
    // Goes through the whole run and not just the steps taken, since a row may be typed ahead of
    // its step and rows beyond the current step remain after Back.
    for (int step = 1; step <= Steps(); ++step) {
        const TraceGuess *typed = Exercise.typed(step);
        if (!typed)
            continue;
        QJsonObject row;
        for (int v = 0; v < TraceVariables; ++v)
            if (const auto &value = typed->value[std::size_t(v)])
                row.insert(answerKey(v), *value);
        if (typed->screen)
            row.insert(answerKey(TraceScreen), *typed->screen);
        answers.insert(QString::number(step), row);
        if (Exercise.judged(step))
            judged.append(step);
    }
    lesson.insert("answers", answers);
    lesson.insert("judged", judged);
    return QJsonDocument(lesson).toJson(QJsonDocument::Compact);
}

bool Engine::restoreLesson(const QByteArray &doc, QString *reason)
{
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(doc, &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return refuse(reason, QStringLiteral("The lesson is damaged or cut short: %1 at byte %2")
                                  .arg(parsed.errorString())
                                  .arg(parsed.offset));
    if (!json.isObject())
        return refuse(reason, QStringLiteral("The lesson is not a JSON object"));
    const QJsonObject lesson = json.object();
    static const QStringList Keys{"version", "variant", "program",     "mode",    "step",
                                  "reached", "cleared", "predictions", "answers", "judged"};
    // Catches only surplus entries. A missing one reads as undefined and fails its own check
    // further down, except "cleared", which may be absent.
    for (const QString &key : lesson.keys())
        if (!Keys.contains(key))
            return refuse(reason, QStringLiteral("The lesson holds an unknown entry \"%1\"").arg(key));
    // An empty optional is unequal to any number, so a document with no version, or with one that
    // is not a whole number, is refused here too.
    if (const std::optional<std::int32_t> version = wholeNumber(lesson.value("version")); version != Version)
        return refuse(reason, QStringLiteral("The lesson is of version %1; this program reads version %2")
                                  .arg(lesson.value("version").toVariant().toString())
                                  .arg(Version));

    const std::optional<std::int32_t> number = wholeNumber(lesson.value("variant"));
    if (!number || *number < 0 || *number >= Variant::Count)
        return refuse(reason,
                      QStringLiteral("The lesson names no variant from 0 to %1").arg(Variant::Count - 1));
    const Variant variant = Variant::of(*number);
    if (lesson.value("program").toString() != programOf(variant))
        return refuse(
            reason,
            QStringLiteral("The lesson's program is not variant %1 as this program knows it").arg(*number));

    std::optional<RunMode> mode;
    for (const auto &[m, name] : ModeNames)
        if (lesson.value("mode").toString() == QLatin1String(name))
            mode = m;
    if (!mode)
        return refuse(reason, QStringLiteral("The lesson's run mode is none of the program's"));

    // The replay happens on this local engine, which has no display: no button or timer changes
    // while the document is still in doubt, and each early return simply drops it.
    Engine lessonRun;
    lessonRun.SetVariant(*number);
    const int steps = lessonRun.Steps();
    const std::optional<std::int32_t> step = wholeNumber(lesson.value("step"));
    const std::optional<std::int32_t> reached = wholeNumber(lesson.value("reached"));
    // Establishes 0 <= step <= reached <= steps. The replay loop below relies on the last bound,
    // since it runs until the trace is as long as "reached".
    if (!step || !reached || *step < 0 || *step > *reached || *reached > steps)
        return refuse(reason,
                      QStringLiteral("The lesson's step lies beyond the run, which has %1 steps").arg(steps));
    // Before a run nothing was reached, so the step is 0 as well. An ended run stands on its last
    // step. In the other modes a run has taken at least the step of Start and does not stand on
    // the last one, though "reached" may equal the whole run after going back.
    const bool stepFits = *mode == RunMode::BeforeRun ? *reached == 0
                          : *mode == RunMode::Ended   ? *step == steps
                                                      : *step >= 1 && *step < steps;
    if (!stepFits)
        return refuse(reason, QStringLiteral("The lesson's step %1 cannot stand in its run mode").arg(*step));

    const QJsonValue predictionsValue = lesson.value("predictions");
    const QJsonArray predictions = predictionsValue.toArray();
    if (!predictionsValue.isArray() || predictions.size() != Variant::Cells)
        return refuse(reason, QStringLiteral("The lesson's predictions are not one for each of the %1 cells")
                                  .arg(Variant::Cells));
    for (int j = 0; j < Variant::Cells; ++j) {
        if (predictions[j].isNull())
            continue;
        const std::optional<std::int32_t> value = wholeNumber(predictions[j]);
        if (!value)
            return refuse(reason, QStringLiteral("The prediction of A[%1] is no whole number").arg(j));
        // Predictions are set while the local engine is still between runs, because they must
        // stand before the replay reaches the end that judges them.
        lessonRun.SetPrediction(j, value);
    }
    const QJsonValue cleared = lesson.value("cleared");
    if (!cleared.isUndefined() && !cleared.isBool())
        return refuse(reason, QStringLiteral("The lesson's entry \"cleared\" is not true or false"));

    // The rows typed, by step, and the steps that judged theirs.
    const QJsonValue answersValue = lesson.value("answers");
    const QJsonValue judgedValue = lesson.value("judged");
    if (!answersValue.isObject() || !judgedValue.isArray())
        return refuse(reason, QStringLiteral("The lesson's answers are damaged"));
    const QJsonObject answers = answersValue.toObject();
    QMap<int, QList<std::pair<int, QString>>> rows;
    for (auto row = answers.begin(); row != answers.end(); ++row) {
        bool isNumber = false;
        const int at = row.key().toInt(&isNumber);
        // Converting the number back to text admits one spelling per step: "07" parses as 7 but is
        // refused, so two keys cannot fill the same row.
        if (!isNumber || QString::number(at) != row.key() || at < 1 || at > steps)
            return refuse(
                reason,
                QStringLiteral("The lesson has an answer for step %1, which the run has not").arg(row.key()));
        // The open row is the one below the furthest step reached; no row below it was ever open.
        if (at > *reached + 1)
            return refuse(
                reason,
                QStringLiteral("The lesson has an answer for step %1, which the run never reached").arg(at));
        if (!row.value().isObject() || row.value().toObject().isEmpty())
            return refuse(reason, QStringLiteral("The answer for step %1 is damaged").arg(at));
        const QJsonObject cells = row.value().toObject();
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const int answer = answerOfKey(cell.key());
            if (answer < 0)
                return refuse(
                    reason,
                    QStringLiteral("The answer for step %1 names no cell \"%2\"").arg(at).arg(cell.key()));
            QString text;
            if (answer == TraceScreen) {
                text = cell.value().toString();
                if (!cell.value().isString() || text.trimmed().isEmpty())
                    return refuse(reason,
                                  QStringLiteral("The screen's answer for step %1 is no text").arg(at));
            } else {
                const std::optional<std::int32_t> value = wholeNumber(cell.value());
                if (!value)
                    return refuse(reason, QStringLiteral("The answer for step %1 in %2 is no whole number")
                                              .arg(at)
                                              .arg(cell.key()));
                // TypeAnswer takes text, as if the learner had typed it, so the checked number is
                // written out again; 3.0 in the document becomes "3".
                text = QString::number(*value);
            }
            rows[at].append({answer, text});
        }
    }
    QSet<int> judged;
    for (const QJsonValue &value : judgedValue.toArray()) {
        const std::optional<std::int32_t> at = wholeNumber(value);
        // Each judged step needs a typed row and may be listed only once.
        if (!at || !rows.contains(*at) || judged.contains(*at))
            return refuse(reason, QStringLiteral("The lesson judges a step it has no answer for"));
        // With 5 steps reached, row 6 may have been typed but not judged, because judging happens
        // when the step is taken.
        if (*at > *reached)
            return refuse(reason,
                          QStringLiteral("The lesson judges step %1, which the run never reached").arg(*at));
        judged.insert(*at);
    }
    // The first step is taken by Start, before any row is open.
    if (judged.contains(1))
        return refuse(reason, QStringLiteral("The lesson judges step 1, which no row is open for"));
    if (*mode == RunMode::BeforeRun && !rows.isEmpty())
        return refuse(reason, QStringLiteral("The lesson has answers before any run"));

    // The run again, by hand: each judged row typed before its step, which judges it as it did; the rest
    // typed afterwards, for their steps still to judge.
    const auto type = [&lessonRun, &rows](int at) {
        for (const auto &[answer, text] : rows.value(at))
            lessonRun.TypeAnswer(at, answer, text);
    };
    // Before a run there are no rows and no steps to replay; the predictions already set are all
    // there is to bring back.
    if (*mode != RunMode::BeforeRun) {
        lessonRun.bbStartClick();
        // Replays to the furthest step, not the current one, so that rows judged beyond the
        // current step are judged again. With row 3 judged, Start and one Next leave two steps in
        // the trace; row 3 is then typed, and the following Next takes step 3 and judges it.
        while (lessonRun.Trace.size() < *reached) {
            if (judged.contains(int(lessonRun.Trace.size()) + 1))
                type(int(lessonRun.Trace.size()) + 1);
            lessonRun.bbNextClick();
        }
        // These rows must wait until the replay is over; typed earlier, they would be judged by
        // steps that had not judged them in the saved lesson.
        for (auto row = rows.begin(); row != rows.end(); ++row)
            if (!judged.contains(row.key()))
                type(row.key());
        // Going back has to come before Stop or Pause, since it works only in manual mode or at
        // the end of a run.
        if (*step < *reached)
            lessonRun.GoToStep(*step);
        if (*mode == RunMode::Stopped)
            lessonRun.bbStopClick();
        else if (*mode == RunMode::Automatic)
            lessonRun.bbPauseAutoClick();
        // Comes last because ending the run is what produces the verdict; cleared any earlier, it
        // would be set again.
        if (cleared.toBool())
            lessonRun.ClearVerdict();
    }
    // The commands may refuse or end elsewhere than the document claims, so the result itself is
    // compared with it. This is the last point at which the lesson can be refused.
    if (lessonRun.Mode != *mode || int(lessonRun.Trace.size()) != *step)
        return refuse(reason,
                      QStringLiteral("The lesson cannot be reached by a run of variant %1").arg(*number));

    TakeLesson(lessonRun);
    if (reason)
        reason->clear();
    return true;
}

// Copies the lesson's state but not the display pointer, which stays this engine's own. A new
// field that belongs to the lesson must be added here, or a restore will keep its old value.
void Engine::TakeLesson(const Engine &other)
{
    A = other.A;
    x_i = other.x_i;
    x_k = other.x_k;
    NextStep = other.NextStep;
    Program = other.Program;
    Shown = other.Shown;
    Trace = other.Trace;
    Exercise = other.Exercise;
    Prediction = other.Prediction;
    Verdict = other.Verdict;
    unjudged_ = other.unjudged_;
    reached_ = other.reached_;
    steps_ = other.steps_;
    // Advanced from this engine's own count instead of copied: the other engine's number could
    // equal the current one, and a view would then not notice that its rows must start afresh.
    ++runNumber_;
    SetMode(other.Mode);
    // The buttons and the timer of the restored mode, as the command that last set each would have left it.
    const bool running = Mode == RunMode::Manual || Mode == RunMode::Automatic;
    // The replaying engine had no display to tell, so the timer and buttons are set here from the
    // mode alone. A lesson saved in automatic mode starts ticking again at this call.
    SetTimerEnabled(Mode == RunMode::Automatic);
    SetEnabled(RunButton::Start, !running);
    SetEnabled(RunButton::Next, Mode == RunMode::Manual);
    SetEnabled(RunButton::Stop, running);
    SetEnabled(RunButton::Auto, !running);
    SetEnabled(RunButton::PauseAuto, running);
}
