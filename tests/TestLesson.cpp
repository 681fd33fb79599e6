// SPDX-License-Identifier: MIT
// The engine without a window: a lesson saved and restored is the same lesson, whatever the learner did, and
// a document that no lesson could have written is refused whole, with the engine left as it was.

#include "engine/Engine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <numeric>

namespace {

// The buttons and the timer as the engine last set them.
class Panel : public EngineDisplay
{
public:
    // The button's numeric value is the index, so the order of RunButton must match the initial
    // values below and the digits that text() gives.
    void SetEnabled(RunButton button, bool on) override { enabled[int(button)] = on; }
    void SetTimerEnabled(bool on) override { timer = on; }

    // As the window is made: Start and Auto enabled, the timer off.
    std::array<bool, 5> enabled{true, false, false, true, false};
    bool timer = false;

    bool on(RunButton button) const { return enabled[int(button)]; }
    // Five digits in button order, then the timer if it runs. A panel no engine has touched gives
    // "10010".
    QString text() const
    {
        QString s;
        for (bool b : enabled)
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        return s + (timer ? QStringLiteral(" timer") : QString());
    }
};

// The value, or "?" where there is none, then one letter picked by the number of its use. A box
// holding 7 whose use is number 1 becomes "7w". BoxUse must stay within 0 to 2, the three letters
// of the string.
QString box(const BoxShown &b)
{
    return (b.value ? QString::number(*b.value) : QStringLiteral("?")) + QLatin1Char("-wr"[int(b.use)]);
}

// What the cells and k that a run has written so far; a run writes each before it reads or shows it, so
// what one holds before that is left from another run and no part of this lesson.
struct Written
{
    std::array<bool, Variant::Cells> cell{};
    bool k = false;

    // Flags are only ever set here, never cleared, so records must be added in run order and each
    // one before it is turned into text. A step's own writes then count as written in that step's
    // line.
    void add(const StepRecord &r)
    {
        for (int j = 0; j < Variant::Cells; ++j)
            cell[j] = cell[j] || r.A[j].use == BoxUse::Written;
        k = k || r.k.use == BoxUse::Written;
    }
    // A cell not yet written gives "_" in place of its number, so two engines with different
    // leftovers from earlier runs still compare equal.
    QString memory(const std::array<std::int32_t, Variant::Cells> &A, std::int32_t x_k) const
    {
        QString s;
        for (int j = 0; j < Variant::Cells; ++j)
            s += (cell[j] ? QString::number(A[j]) : QStringLiteral("_")) + ',';
        return s + QStringLiteral(" k ") + (k ? QString::number(x_k) : QStringLiteral("_"));
    }
};

// Makes one comparable line out of a step. The caller must already have added r to written, or the
// step's own writes would show as "_" in the memory part.
QString record(const StepRecord &r, const Written &written)
{
    QStringList cells;
    for (const BoxShown &b : r.A)
        cells << box(b);
    return QStringLiteral(
               "%1/%2/%3 loop %4 i %5 k %6 A %7 printed '%8' screen '%9' %10 %11 memory %12 i %13 %14")
        .arg(r.step)
        .arg(r.ran)
        .arg(r.line)
        .arg(QString::fromStdString(r.loop.to_string()).count(QLatin1Char('1')))
        .arg(box(r.i), box(r.k), cells.join(QLatin1Char(',')), r.printed,
             r.screenLines.join(QLatin1Char('|')))
        .arg(r.screenTrailingBreak)
        .arg(int(r.screenCaret))
        .arg(written.memory(r.memory, r.x_k))
        .arg(r.x_i)
        .arg(r.nextStep);
}

// Everything the engine holds that a view can show or a command can read, one fact a line.
QStringList lesson(const Engine &e, const Panel &panel)
{
    QStringList facts;
    facts << QStringLiteral("variant %1 mode %2 auto %3 next %4 reached %5 buttons %6")
                 .arg(e.Program.number)
                 .arg(int(e.Mode))
                 .arg(e.Auto)
                 .arg(e.NextStep)
                 .arg(e.Reached())
                 .arg(panel.text());
    // Grows along with the trace, so each trace line hides what was unwritten at that step. After
    // the loop it covers the whole trace, and that final state is used for the engine's memory and
    // for the shown step.
    Written written;
    for (const StepRecord &r : e.Trace) {
        written.add(r);
        facts << QStringLiteral("trace ") + record(r, written);
    }
    facts << QStringLiteral("memory %1 i %2").arg(written.memory(e.A, e.x_k)).arg(e.x_i);
    facts << QStringLiteral("shown ") + record(e.Shown, written);
    QString predictions;
    for (int j = 0; j < Variant::Cells; ++j)
        predictions += (e.Prediction[j] ? QString::number(*e.Prediction[j]) : QStringLiteral("-")) + '/' +
                       QString::number(int(e.Verdict[j])) + ',';
    facts << QStringLiteral("predictions ") + predictions << QStringLiteral("verdict ") + e.VerdictText();
    // Goes one row past the last step on purpose, so that what the exercise answers for a step
    // outside the run is compared as well.
    for (int step = 1; step <= e.Steps() + 1; ++step) {
        QString row = QStringLiteral("row %1 judged %2 takes %3:")
                          .arg(step)
                          .arg(e.Exercise.judged(step))
                          .arg(e.Exercise.takesAnswers(step));
        // A row with nothing typed has no guess and adds no values; its verdicts below are still
        // listed.
        if (const TraceGuess *typed = e.Exercise.typed(step)) {
            for (const auto &v : typed->value)
                row += v ? QString::number(*v) + ',' : QStringLiteral("-,");
            // "(none)" keeps a screen answer that was never typed apart from an empty one.
            row += typed->screen.value_or(QStringLiteral("(none)"));
        }
        for (int answer = 0; answer < TraceAnswers; ++answer)
            row += QString::number(int(e.Exercise.verdict(step, answer)));
        facts << row;
    }
    facts << QStringLiteral("score ") + e.Exercise.scoreText();
    return facts;
}

// A lesson driven as a learner drives it: every command whose button is enabled, Back and jumps, a variant
// chosen between runs, predictions typed between runs and answers typed into the open row, right or wrong.
void playAtRandom(Engine &e, const Panel &panel, QRandomGenerator &random, int commands)
{
    for (int c = 0; c < commands; ++c) {
        // Three of the twelve numbers lead to Next, so a run tends to move forward. A command that
        // is not allowed now does nothing but still uses up one of the count. Some draws happen
        // only when a button is enabled, so two engines given equal generators stay in step only
        // while their states agree.
        switch (random.bounded(12)) {
        case 0:
            if (panel.on(RunButton::Start))
                e.bbStartClick();
            break;
        case 1:
            if (panel.on(RunButton::Auto) && random.bounded(3) == 0)
                e.bbAutoClick();
            break;
        case 2:
        case 3:
        case 4:
            // With Next disabled and the timer on, the tick is called by hand, as no event loop
            // runs here to fire it.
            if (panel.on(RunButton::Next))
                e.bbNextClick();
            else if (panel.timer)
                e.Timer1Timer();
            break;
        case 5:
            if (panel.on(RunButton::PauseAuto))
                e.bbPauseAutoClick();
            break;
        case 6:
            // Stop needs a second draw of one in four, about one command in 48, so that runs get
            // long enough to be worth saving.
            if (panel.on(RunButton::Stop) && random.bounded(4) == 0)
                e.bbStopClick();
            break;
        case 7:
            // The jump goes to a step from 1 up to the shown one: with step 5 shown, bounded(5)
            // gives 0 to 4 and the target is 1 to 5. The cast to void gives both arms of the
            // conditional the same type.
            if (e.MayGoBack() && e.Shown.step > 1)
                random.bounded(2) ? e.bbBackClick() : void(e.GoToStep(1 + random.bounded(e.Shown.step)));
            break;
        case 8:
            if (e.MayChangeVariant() && random.bounded(6) == 0)
                e.SetVariant(random.bounded(Variant::Count));
            break;
        case 9:
            // Three times in four a number from -9 to 99, otherwise an empty prediction, which
            // covers taking one back.
            if (e.MayChangeVariant())
                e.SetPrediction(random.bounded(Variant::Cells),
                                random.bounded(4) ? std::optional(random.bounded(-9, 100)) : std::nullopt);
            break;
        case 10:
            if (e.MayChangeVariant() && random.bounded(3) == 0)
                e.ClearVerdict();
            break;
        case 11:
            // The open row is the one after the shown step. The result of TypeAnswer is ignored,
            // since a refused answer is also a fair move. Screen answers begin with two blanks, so
            // saving must keep leading spaces.
            if (e.Mode == RunMode::Manual) {
                const int answer = random.bounded(TraceAnswers);
                const QString text = answer == TraceScreen ? QStringLiteral("  %1").arg(random.bounded(12))
                                                           : QString::number(random.bounded(-2, 12));
                e.TypeAnswer(e.Shown.step + 1, answer, text);
            }
            break;
        }
    }
}

// A whole run by hand with every cell of every row typed right, and every prediction made: the largest
// lesson a learner can leave.
QByteArray finishedLesson(Engine &e)
{
    // The run worked out beforehand is the source of the right answers.
    const QList<StepRecord> run = Engine::RunOf(e.Program);
    for (int j = 0; j < Variant::Cells; ++j)
        e.SetPrediction(j, e.Program.answer()[j]);
    e.bbStartClick();
    while (e.Mode == RunMode::Manual) {
        // Steps count from 1 and the list from 0, so the shown step's number is the index of the
        // next one: with step 1 shown, run[1] is step 2. The loop relies on the mode leaving
        // Manual at the last step, or this index would pass the end.
        const StepRecord &next = run[e.Shown.step];
        // Only boxes the step writes are typed, and such a box must hold a value, as it is read
        // without a check.
        for (int v = 0; v < TraceVariables; ++v)
            if (const BoxShown &b = traceBox(next, v); b.use == BoxUse::Written)
                e.TypeAnswer(next.step, v, QString::number(*b.value));
        if (!next.printed.isEmpty())
            e.TypeAnswer(next.step, TraceScreen, traceScreenText(next.printed));
        e.bbNextClick();
    }
    return e.saveLesson();
}

// Parses the document, lets edit change its top object and writes it back compact. Nested objects
// come out as copies, so an edit inside one must insert it again.
QByteArray edited(const QByteArray &doc, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject o = QJsonDocument::fromJson(doc).object();
    edit(o);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs each private slot as a test, and one with a "_data" partner once per row of that
// partner. Engines and panels are local to each test, so the order of tests does not matter.
class TestLesson : public QObject
{
    Q_OBJECT

private slots:
    void shouldRunEachVariantAsItsCountOfStepsSays()
    {
        // 0 and 99 are the first and last variants, the others lie between.
        for (int n : {0, 1, 7, 42, 99}) {
            const Variant v = Variant::of(n);
            const QList<StepRecord> run = Engine::RunOf(v);
            QCOMPARE(run.size(), v.steps());
            QCOMPARE(run.last().ran, 19);
            QCOMPARE(run.last().memory, v.answer());
            QCOMPARE(run.last().screenLines.first(), v.rows().first());
            QCOMPARE(run.last().screenLines.last(), Engine::EndMessage());
        }
    }

    void shouldRestoreEveryRandomLessonAsItWasSaved()
    {
        // The fixed seed makes a failing lesson come up again on the next run.
        QRandomGenerator random(20270103);
        for (int lessonNumber = 0; lessonNumber < 300; ++lessonNumber) {
            Panel panel;
            Engine e(&panel);
            playAtRandom(e, panel, random, 1 + random.bounded(400));
            const QByteArray doc = e.saveLesson();

            Panel restoredPanel;
            Engine restored(&restoredPanel);
            QString reason;
            QVERIFY2(restored.restoreLesson(doc, &reason), qPrintable(reason + QStringLiteral(": ") + doc));
            // Facts are compared one at a time before the counts, so a failure names the first
            // fact that differs. The shorter length bounds the loop.
            const QStringList expected = lesson(e, panel), actual = lesson(restored, restoredPanel);
            for (qsizetype n = 0; n < std::min(expected.size(), actual.size()); ++n)
                QCOMPARE(actual[n], expected[n]);
            QCOMPARE(actual.size(), expected.size());
            // Saving again must give the same bytes, so nothing is lost or reordered on the way
            // through.
            QCOMPARE(restored.saveLesson(), doc);
            // The restored lesson goes on as the saved one does.
            QRandomGenerator again = random;
            // Both engines get the same draws from equal generators. A single button restored
            // wrongly would send the two apart and show in the last comparison.
            playAtRandom(e, panel, random, 30);
            playAtRandom(restored, restoredPanel, again, 30);
            QCOMPARE(lesson(restored, restoredPanel), lesson(e, panel));
        }
    }

    // The size is counted in bytes, which in UTF-8 are never fewer than the characters, so the
    // limit of 3072 leaves at least 1024 of the 4096.
    void shouldKeepAFinishedLessonSmallEnoughForALearningSystem()
    {
        Engine e;
        const QByteArray doc = finishedLesson(e);
        QCOMPARE(e.Exercise.scoreText().isEmpty(), false);
        qInfo("A finished lesson with every answer typed takes %d bytes", int(doc.size()));
        // SCORM's suspend_data holds 4,096 characters; the lesson must leave room for the system's own.
        QVERIFY2(doc.size() <= 3072, doc.constData());
    }

    void shouldRefuseEveryCutOfALessonAndKeepTheEngineAsItWas()
    {
        Engine finished;
        const QByteArray doc = finishedLesson(finished);
        Panel panel;
        Engine e(&panel);
        e.SetVariant(3);
        e.bbStartClick();
        e.bbNextClick();
        const QStringList before = lesson(e, panel);
        // Runs from the empty document to the one lacking just its last byte; the whole document
        // is left out because it is valid. The engine stands in the middle of another variant's
        // run, so a partial restore would show in the comparison after the loop.
        for (qsizetype n = 0; n < doc.size(); ++n) {
            QString reason;
            QVERIFY2(!e.restoreLesson(doc.left(n), &reason), qPrintable(QString::number(n)));
            QVERIFY(!reason.isEmpty());
        }
        QCOMPARE(lesson(e, panel), before);
    }

    // Each row breaks one rule and names a fragment of the expected reason, so a document refused
    // on other grounds fails the test. Rows start from a finished lesson or from one left in the
    // middle of a run.
    void shouldRefuseALessonNoRunCouldLeave_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("reason");
        Engine finished;
        const QByteArray doc = finishedLesson(finished);
        Engine stopped;
        stopped.SetVariant(7);
        stopped.bbStartClick();
        // Start shows step 1 and sixty more make 61 the furthest reached. Row 62 is then open for
        // an answer, and the jump leaves step 40 shown.
        for (int s = 0; s < 60; ++s)
            stopped.bbNextClick();
        stopped.TypeAnswer(62, 0, QStringLiteral("3"));
        stopped.GoToStep(40);
        const QByteArray middle = stopped.saveLesson();
        // Replaces the entry if the key exists and adds it if not, which is how the unknown entry
        // below gets in.
        const auto with = [](const QByteArray &d, const char *key, const QJsonValue &value) {
            return edited(d, [&](QJsonObject &o) { o.insert(QLatin1String(key), value); });
        };

        QTest::newRow("not JSON") << QByteArray("lesson") << "damaged";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "not a JSON object";
        QTest::newRow("another version") << with(doc, "version", 2) << "version 2";
        QTest::newRow("no version") << edited(doc, [](QJsonObject &o) { o.remove("version"); }) << "version";
        QTest::newRow("a variant past the last") << with(doc, "variant", 100) << "no variant";
        QTest::newRow("another variant than its program") << with(doc, "variant", 7) << "not variant 7";
        QTest::newRow("an unknown entry") << with(doc, "score", 92) << "unknown entry";
        QTest::newRow("an unknown mode") << with(doc, "mode", "paused") << "run mode";
        // Reached is raised together with step, so that the step is not past the furthest reached
        // and only the run's end is broken.
        QTest::newRow("a step beyond the run's end")
            << with(with(doc, "step", 93), "reached", 93) << "beyond";
        QTest::newRow("a finished run short of its end") << with(doc, "step", 50) << "cannot stand";
        QTest::newRow("a run before any step")
            << with(with(middle, "step", 0), "mode", "manual") << "cannot stand";
        QTest::newRow("a step past the furthest reached") << with(middle, "step", 70) << "beyond";
        QTest::newRow("an answer for a step never reached") << edited(middle, [](QJsonObject &o) {
            QJsonObject answers = o.value("answers").toObject();
            answers.insert("80", QJsonObject{{"i", 1}});
            o.insert("answers", answers);
        }) << "never reached";
        QTest::newRow("a judged step never reached")
            << edited(middle, [](QJsonObject &o) { o.insert("judged", QJsonArray{62}); }) << "never reached";
        // Step 30 was reached, but the only answer typed is in row 62.
        QTest::newRow("a judged step with no answer")
            << edited(middle, [](QJsonObject &o) { o.insert("judged", QJsonArray{30}); }) << "no answer";
        // Step 41 lies within the 61 reached, so the cell's name is the only thing wrong. The
        // cells end at A[10].
        QTest::newRow("a cell the trace has not") << edited(middle, [](QJsonObject &o) {
            o.insert("answers", QJsonObject{{"41", QJsonObject{{"A11", 1}}}});
        }) << "no cell";
        QTest::newRow("a screen's answer of blanks") << edited(middle, [](QJsonObject &o) {
            o.insert("answers", QJsonObject{{"41", QJsonObject{{"s", "  "}}}});
        }) << "no text";
        QTest::newRow("a value that is no whole number") << edited(middle, [](QJsonObject &o) {
            o.insert("answers", QJsonObject{{"41", QJsonObject{{"i", 1.5}}}});
        }) << "no whole number";
        QTest::newRow("ten predictions")
            << with(doc, "predictions", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << "predictions";
        // Eleven values is the right count; the last is 2 to the power 32, which cut down to 32
        // bits would pass as 0.
        QTest::newRow("a prediction beyond the integers")
            << with(doc, "predictions", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4294967296.0}) << "A[10]";
        // Mode, step and reached agree with each other here, so what remains to refuse is the
        // answer kept for row 62.
        QTest::newRow("answers before any run")
            << with(with(with(middle, "mode", "before"), "step", 0), "reached", 0) << "never reached";
    }

    void shouldRefuseALessonNoRunCouldLeave()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, reason);
        Panel panel;
        Engine e(&panel);
        // A prediction and an automatic run give the engine values, buttons and a timer that a
        // failed restore could disturb.
        e.SetPrediction(2, 5);
        e.bbAutoClick();
        const QStringList before = lesson(e, panel);
        QString why;
        QVERIFY2(!e.restoreLesson(doc, &why), doc.constData());
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(lesson(e, panel), before);
    }

    // The document holds what was typed and which steps judged it; the judgement is the engine's own.
    void shouldJudgeARestoredLessonAgainAndGiveNoSecondTry()
    {
        Engine e;
        e.bbStartClick();
        e.TypeAnswer(2, 2, QStringLiteral("7")); // A[0] of step 2 is 0
        // Next judges row 2 and Back then shows step 1 again, so the saved lesson stands before a
        // row that has already been judged.
        e.bbNextClick();
        e.bbBackClick();
        const QByteArray doc = e.saveLesson();
        QVERIFY(!doc.contains("Верно"));
        Engine restored;
        QString reason;
        QVERIFY2(restored.restoreLesson(doc, &reason), qPrintable(reason));
        QCOMPARE(restored.Exercise.verdict(2, 2), TraceVerdict::Wrong);
        QCOMPARE(restored.Exercise.scoreText(), QStringLiteral("Верно 0 из 1"));
        // A judged row takes no new answer, even the right one, and passing it again with Next
        // leaves the verdict as it was.
        QVERIFY(!restored.TypeAnswer(2, 2, QStringLiteral("0")));
        restored.bbNextClick();
        QCOMPARE(restored.Exercise.verdict(2, 2), TraceVerdict::Wrong);
    }
};

// Runs the tests under a QCoreApplication, with no display needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLesson)
#include "TestLesson.moc"
