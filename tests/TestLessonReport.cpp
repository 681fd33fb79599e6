// SPDX-License-Identifier: MIT
// What a learning system is told of a lesson: each judged answer of the trace and of the predictions with the
// right one beside it, once, and the count, against the variant's own run.

#include "TestMain.h"

#include "engine/LessonReport.h"
#include "engine/VariantRun.h"
#include "window/TraceBar.h"
#include "window/TracePage.h"
#include "window/Unit1.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>

namespace {

// The window's record of a step of the variant's run, as far as the exercise judges it.
StepRecord recordOf(const TraceStep &step)
{
    // The run list and the exercise use different types for a step, so the fields are copied one
    // by one: line becomes ran, and the rest keep their names. Other fields of the record stay as
    // its constructor left them.
    StepRecord r;
    r.step = step.step;
    r.ran = step.line;
    r.i = step.i;
    r.k = step.k;
    r.A = step.A;
    r.printed = step.printed;
    return r;
}

// A column by its header: "i", "k", "A[0]" ... or "Экран".
int column(const QString &name)
{
    // Asking traceAnswerName for each number in turn keeps the tests on the names the exercise
    // itself uses, so they hold no column numbers of their own.
    for (int answer = 0; answer < TraceAnswers; ++answer)
        if (traceAnswerName(answer) == name)
            return answer;
    // No match gives -1, which is no column's number, since those run from 0 to TraceAnswers - 1.
    return -1;
}

using Predictions = std::array<std::optional<std::int32_t>, Variant::Cells>;

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first supplies the
// rows for its namesake. Every test builds its own exercise or window, so none depends on the
// order they run in.
class TestLessonReport : public QObject
{
    Q_OBJECT

private slots:
    void shouldTellEachJudgedCellWithTheRightAnswer_data();
    void shouldTellEachJudgedCellWithTheRightAnswer();
    void shouldTellAJudgedRowOnceAndAnUnjudgedOneNever();
    void shouldTellThePredictionsTheEndJudged();
    void shouldGiveTheSystemOneObjectWithEveryFact();
    void shouldShowTheLearnerBesideTheVariant();
    void shouldKeepTheVariantALearningSystemGave();
    void shouldBringBackTheLastSittingOrSayWhyNot();
};

void TestLessonReport::shouldTellEachJudgedCellWithTheRightAnswer_data()
{
    // The first four columns are the input and the last five the expected LessonAnswer. QFETCH and
    // QTEST find them by name and type, while the rows below fill them by position, so a new
    // column changes every row.
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("right");
    // Variant 0: step 2 runs A[i] := i with i = 0, step 25 prints A[0], step 47 is writeln, step 50 swaps
    // A[0] := A[5].
    QTest::newRow("a value written, right") << 0 << 2 << "A[0]"
                                            << "0"
                                            << "step2_A0" << true << "0"
                                            << "0" << true;
    // Step 50 stores A[5] in A[0], so the right answer is 5. The typed 0 must still come back as
    // the response, beside the 5 and marked wrong.
    QTest::newRow("a value written, wrong") << 0 << 50 << "A[0]"
                                            << "0"
                                            << "step50_A0" << true << "0"
                                            << "5" << false;
    // A dash stands as the right answer where the step gives the column no value. Step 2 reads i
    // and does not write it, so even a number typed there is wrong.
    QTest::newRow("a value under a variable only read") << 0 << 2 << "i"
                                                        << "7"
                                                        << "step2_i" << true << "7"
                                                        << "—" << false;
    // The response is told without the spaces around it, and is judged that way: " 0 " becomes "0"
    // and is right. Screen answers are text, so numeric is false even for a digit.
    QTest::newRow("the printed text, spaces aside") << 0 << 25 << "Экран"
                                                    << " 0 "
                                                    << "step25_screen" << false << "0"
                                                    << "0" << true;
    QTest::newRow("a line break typed, as the trace shows it") << 0 << 47 << "Экран"
                                                               << "↵"
                                                               << "step47_screen" << false << "↵"
                                                               << "↵" << true;
    QTest::newRow("text where the step prints nothing") << 0 << 2 << "Экран"
                                                        << "0"
                                                        << "step2_screen" << false << "0"
                                                        << "—" << false;
    // The expected values come from variant 7 itself, so the row holds whatever its fill gives for
    // cell 0. It would fail if the report took the right answer from variant 0.
    QTest::newRow("another variant's own value")
        << 7 << 2 << "A[0]"
        << "0"
        << "step2_A0" << true << "0" << QString::number(Variant::of(7).fill(0))
        << (Variant::of(7).fill(0) == 0);
}

void TestLessonReport::shouldTellEachJudgedCellWithTheRightAnswer()
{
    QFETCH(int, variant);
    QFETCH(int, step);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    const Variant program = Variant::of(variant);
    const QList<TraceStep> run = runVariant(program);
    TraceExercise exercise;
    // The local string hides the function of the same name, hence the leading colons. The answer
    // has to be typed before the step is taken, because taking the step is what judges it.
    QVERIFY(exercise.type(step, ::column(column), typed));
    // Steps count from 1 and the list from 0, so step 50 is run[49]. The true marks a step taken
    // by hand, which is judged.
    exercise.take(recordOf(run[step - 1]), true);

    // The empty braces are an array without a single prediction, so the one answer expected below
    // can come from the trace alone.
    const LessonReport report = reportLesson(program, exercise, {});
    QCOMPARE(report.answers.size(), 1);
    const LessonAnswer &told = report.answers[0];
    QTEST(told.id, "id");
    QTEST(told.numeric, "numeric");
    QTEST(told.response, "response");
    QTEST(told.correct, "correct");
    QTEST(told.right, "right");
    QCOMPARE(report.score, exercise.score());
    QCOMPARE(report.variant, variant);
    QCOMPARE(report.steps, program.steps());
}

void TestLessonReport::shouldTellAJudgedRowOnceAndAnUnjudgedOneNever()
{
    const Variant program = Variant::of(0);
    const QList<TraceStep> run = runVariant(program);
    TraceExercise exercise;
    // Step 2 by hand, right and wrong; step 4 typed but taken by the timer; step 2 taken again after a Back.
    exercise.type(2, column("A[0]"), "0");
    exercise.type(2, column("i"), "3");
    exercise.type(4, column("A[1]"), "1");
    exercise.take(recordOf(run[1]), true);
    // False means the timer took the step. The 1 typed for step 4 is then not judged, and no id
    // starting with step4 may appear below.
    exercise.take(recordOf(run[3]), false);
    // Step 2 is already judged, so this 9 must change nothing. Were it judged again, A[0] would
    // turn wrong or be told twice.
    exercise.type(2, column("A[0]"), "9");
    exercise.take(recordOf(run[1]), true);

    const LessonReport report = reportLesson(program, exercise, {});
    QStringList ids;
    for (const LessonAnswer &told : report.answers)
        ids << told.id + (told.right ? "+" : "-");
    // The answers follow the order of the columns and not of the typing: i comes before A[0],
    // though A[0] was typed first. The plus on A[0] shows that the first 0 still counts and not
    // the later 9.
    QCOMPARE(ids, QStringList({"step2_i-", "step2_A0+"}));
    // The score is right answers, then judged ones: A[0] right and i wrong make 1 of 2.
    QCOMPARE(report.score, (TraceExercise::Score{1, 2}));
}

void TestLessonReport::shouldTellThePredictionsTheEndJudged()
{
    const Variant program = Variant::of(3);
    const auto answer = program.answer();
    // Cells left without a value were not predicted and must give no answer, so two filled cells
    // make exactly two answers, in cell order.
    Predictions judged;
    judged[3] = answer[3];
    // One more than the real value is wrong whatever variant 3 computes, so the test needs no
    // number of its own.
    judged[10] = answer[10] + 1;
    const LessonReport report = reportLesson(program, TraceExercise(), judged);
    QCOMPARE(report.answers.size(), 2);
    QCOMPARE(report.answers[0],
             (LessonAnswer{"final_A3", true, QString::number(answer[3]), QString::number(answer[3]), true}));
    QCOMPARE(report.answers[1], (LessonAnswer{"final_A10", true, QString::number(answer[10] + 1),
                                              QString::number(answer[10]), false}));
    // The count is the trace's, as the window shows it; the predictions have their own line.
    QCOMPARE(report.score, (TraceExercise::Score{0, 0}));
}

void TestLessonReport::shouldGiveTheSystemOneObjectWithEveryFact()
{
    const Variant program = Variant::of(0);
    TraceExercise exercise;
    exercise.type(25, TraceScreen, "0");
    exercise.take(recordOf(runVariant(program)[24]), true);
    LessonReport report = reportLesson(program, exercise, {});
    // reportLesson gets the program, the exercise and the predictions, none of which holds the
    // learner, the run or the place in it. These are filled in afterwards, with values unlike the
    // defaults, so that a lost field shows.
    report.learner = QStringLiteral("Иван Петров");
    report.run = 2;
    report.step = 30;
    report.ended = true;

    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(report.toJson(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json["learner"].toString(), QStringLiteral("Иван Петров"));
    // A missing key would read as 0 by default, the same as variant 0. The default of -1 tells the
    // two apart.
    QCOMPARE(json["variant"].toInt(-1), 0);
    QCOMPARE(json["run"].toInt(), 2);
    QCOMPARE(json["step"].toInt(), 30);
    QCOMPARE(json["steps"].toInt(), 92);
    QCOMPARE(json["ended"].toBool(), true);
    QCOMPARE(json["right"].toInt(), 1);
    QCOMPARE(json["judged"].toInt(), 1);
    QCOMPARE(json["answers"].toArray().size(), 1);
    const QJsonObject told = json["answers"].toArray()[0].toObject();
    QCOMPARE(told["id"].toString(), QStringLiteral("step25_screen"));
    QCOMPARE(told["type"].toString(), QStringLiteral("fill-in"));
    QCOMPARE(told["response"].toString(), QStringLiteral("0"));
    QCOMPARE(told["correct"].toString(), QStringLiteral("0"));
    QCOMPARE(told["right"].toBool(false), true);
}

void TestLessonReport::shouldShowTheLearnerBesideTheVariant()
{
    TForm1 form;
    // Both texts are kept before a learner is set, so that the test can check what is added to
    // them and that they come back unchanged.
    const QString title = form.windowTitle(), task = form.Label4->Caption();
    form.SetLearner(QStringLiteral("  Иван   Петров "));
    QCOMPARE(form.Label4->Caption(), QStringLiteral("Иван Петров, вариант 0. ") + task);
    QCOMPARE(form.windowTitle(), title + QStringLiteral(" Иван Петров, вариант 0"));
    form.SetVariant(7);
    QCOMPARE(form.Label4->Caption(), QStringLiteral("Иван Петров, вариант 7. ") + task);
    // Without a learner and with variant 0 nothing is added, and both texts must return exactly to
    // what they were, with no stray space or comma.
    form.SetLearner(QString());
    form.SetVariant(0);
    QCOMPARE(form.Label4->Caption(), task);
    QCOMPARE(form.windowTitle(), title);
}

void TestLessonReport::shouldKeepTheVariantALearningSystemGave()
{
    TForm1 form;
    form.PageControl1->setCurrentWidget(form.traceSheet_);
    QSpinBox *box = form.tracePage_->runBar()->variantBox();
    QVERIFY(form.SetVariant(12));
    QVERIFY(box->isEnabled());
    // From here on the variant is fixed. The box is disabled for the learner, and SetVariant
    // refuses another number even when code calls it.
    form.GiveToLearningSystem();
    QVERIFY(!box->isEnabled());
    QVERIFY(!form.SetVariant(13));
    QCOMPARE(form.engine().Program.number, 12);
    // A run and its end open the choice to nobody.
    form.bbStart->click();
    form.bbStop->click();
    QVERIFY(!box->isEnabled());
    // Asking for the variant already set succeeds although the choice is closed, so a caller that
    // repeats the same number is not told of a failure.
    QVERIFY(form.SetVariant(12));
}

void TestLessonReport::shouldBringBackTheLastSittingOrSayWhyNot()
{
    TForm1 left;
    left.SetVariant(5);
    left.bbStartClick(nullptr);
    // Start runs step 1 and three Nexts follow, so the sitting is saved at step 4, the number
    // expected after the restore.
    for (int n = 0; n < 3; ++n)
        left.bbNextClick(nullptr);
    const QByteArray saved = left.saveLesson();

    TForm1 back;
    back.GiveToLearningSystem(saved);
    QCOMPARE(back.engine().Program.number, 5);
    QCOMPARE(back.engine().Shown.step, 4);
    // The restored lesson has to be the run now going on, and its variant is locked as if the
    // system had given it.
    QVERIFY(back.restoredRun_ == back.engine().RunNumber());
    QVERIFY(!back.SetVariant(6));
    const QJsonObject told = QJsonDocument::fromJson(back.reported_).object();
    QCOMPARE(told["restored"].toBool(), true);
    QCOMPARE(told["step"].toInt(), 4);
    QCOMPARE(told["lesson"].toObject(), QJsonDocument::fromJson(saved).object());

    TForm1 refused;
    // Half of the saved text is a JSON object cut short, which cannot be parsed. The window must
    // then stay before step 1 and give the reason both in its own field and in the report.
    refused.GiveToLearningSystem(saved.left(saved.size() / 2));
    QCOMPARE(refused.engine().Shown.step, 0);
    QVERIFY(!refused.restoreRefused_.isEmpty());
    QCOMPARE(QJsonDocument::fromJson(refused.reported_).object()["restoreRefused"].toString(),
             refused.restoreRefused_);
    // The key has to be absent and not merely false, so that a refused restore cannot be read as
    // one that was done.
    QVERIFY(!QJsonDocument::fromJson(refused.reported_).object().contains("restored"));
}

// The moc file has to be included after the class, because its Q_OBJECT stands in this source file
// and not in a header.
QTEST_MAIN(TestLessonReport)
#include "TestLessonReport.moc"
