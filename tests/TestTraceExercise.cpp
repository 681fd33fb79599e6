// SPDX-License-Identifier: MIT
// The tracing exercise's rules without a window: what counts as an answer, when a step judges it, and what
// the count holds after steps taken again, by hand or by the timer.

#include "TestMain.h"

#include "engine/TraceExercise.h"

#include <QStringList>

namespace {

// The records of the steps the rows below trace: step 2 runs A[i] := i with i = 0, step 25 prints A[0], step
// 47 is writeln. Any other step is one that the rows only type into.
StepRecord record(int step)
{
    // Starts from a default record, and each case below sets just the fields its step touches. The
    // rows about untouched cells rely on this: step 2 never sets printed, so an answer typed for
    // the screen there has nothing to match.
    StepRecord r;
    r.step = step;
    switch (step) {
    // One variable is read and another written, both with the value 0. A row can therefore type
    // the same 0 under either and show that the verdict depends on the use as well as the number.
    case 2:
        r.ran = 7;
        r.i = {0, BoxUse::Read};
        r.A[0] = {0, BoxUse::Written};
        break;
    case 25:
        r.ran = 9;
        r.A[0] = {0, BoxUse::Read};
        // The two leading spaces matter: rows type "0 " or "0" against this text and expect it to
        // be right, and the spoken form is expected without them.
        r.printed = QStringLiteral("  0");
        break;
    case 47:
        r.ran = 10;
        r.printed = QStringLiteral("\n");
        break;
    // Steps such as 12 get no special fields. Their record carries a step number and otherwise
    // stays as it was constructed.
    default:
        break;
    }
    return r;
}

// A cell of a row by its column's header, as the test's rows name it.
int answerNamed(const QString &name)
{
    // The screen is matched apart from the variables because the loop below looks through variable
    // names and nothing else.
    if (name == QStringLiteral("Экран"))
        return TraceScreen;
    // The index found here is the cell number handed to type(), verdict() and the spoken texts, so
    // it must follow the same order as traceVariableName().
    for (int v = 0; v < TraceVariables; ++v)
        if (traceVariableName(v) == name)
            return v;
    // qFatal ends the program, so a misspelt column in a row stops the run at once instead of
    // quietly testing some other cell. It also means that no return value is needed here.
    qFatal("no cell %s", qPrintable(name));
}

QString answerName(int answer)
{
    // The inverse of answerNamed(): the screen has its own index, which must not reach
    // traceVariableName().
    return answer == TraceScreen ? QStringLiteral("Экран") : traceVariableName(answer);
}

// What was typed for a step: "A[0]=5 Экран='  0'", or "nothing".
QString typedFor(const TraceExercise &exercise, int step)
{
    // A null pointer means that the exercise holds nothing for this step. The rows where only
    // blanks or letters were typed expect this result, not an empty guess.
    const TraceGuess *typed = exercise.typed(step);
    if (!typed)
        return QStringLiteral("nothing");
    QStringList said;
    for (int v = 0; v < TraceVariables; ++v)
        if (const auto &value = typed->value[std::size_t(v)])
            said << QStringLiteral("%1=%2").arg(traceVariableName(v)).arg(*value);
    if (typed->screen)
        said << QStringLiteral("Экран='%1'").arg(*typed->screen);
    return said.join(QLatin1Char(' '));
}

// What the step judged: "A[0] right, Экран wrong", or nothing.
QString verdictsOf(const TraceExercise &exercise, int step)
{
    QStringList said;
    // Goes through the cells in index order and skips those without a verdict. The expected texts
    // depend on that order, as in "A[0] right, Экран wrong".
    for (int answer = 0; answer < TraceAnswers; ++answer)
        if (const TraceVerdict verdict = exercise.verdict(step, answer); verdict != TraceVerdict::None)
            said << answerName(answer) + (verdict == TraceVerdict::Right ? " right" : " wrong");
    return said.join(QStringLiteral(", "));
}

// Runs the test's actions on an exercise: "type 2 A[0]:5" types 5 into A[0] of step 2's row (everything
// after the colon, spaces kept); "take 2 by hand" and "take 2 by the timer" take step 2; "clear" starts a new
// run.
void perform(TraceExercise &exercise, const QStringList &actions)
{
    for (const QString &action : actions) {
        const QString verb = action.section(QLatin1Char(' '), 0, 0);
        // For "clear" there is no second word, so the conversion gives 0, which that branch
        // doesn't use.
        const int at = action.section(QLatin1Char(' '), 1, 1).toInt();
        if (verb == QLatin1String("type")) {
            // Takes everything from the third word on, then cuts at the first colon: "type 2 A[0]:
            // 0 " gives "A[0]: 0 " and then "A[0]".
            const QString cell = action.section(QLatin1Char(' '), 2).section(QLatin1Char(':'), 0, 0);
            // The text is cut from the whole action at its first colon, not from the split words,
            // so leading and trailing spaces reach type() unchanged: "type 2 A[0]: 0 " passes " 0
            // ".
            exercise.type(at, answerNamed(cell), action.section(QLatin1Char(':'), 1));
        } else if (verb == QLatin1String("take")) {
            // The flag is true for "by hand" alone. Any other ending, "by the timer" included,
            // counts as a step not taken by hand.
            exercise.take(record(at), action.endsWith(QLatin1String("by hand")));
        } else if (verb == QLatin1String("clear")) {
            exercise.clear();
        } else {
            // An unknown verb stops the program, so a mistyped action can't pass as a row that
            // does nothing.
            qFatal("no action %s", qPrintable(action));
        }
    }
}

} // namespace

// Three data-driven tests that share the action scripts above. Each row builds its own
// TraceExercise and replays its script from the start, so rows don't depend on one another or on
// their order.
class TestTraceExercise : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this table by the test's name plus "_data", so the two slots must be renamed
    // together.
    void shouldJudgeFirstAnswersOnlyAndStepsTakenByHandOnly_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("step");         // the step whose row is looked at
        QTest::addColumn<QString>("typed");    // what the row holds as typed
        QTest::addColumn<QString>("verdicts"); // what the step judged of it
        QTest::addColumn<bool>("takes");       // whether the row still takes answers
        QTest::addColumn<QString>("score");

        QTest::newRow("a right value under the variable the step writes counts")
            << QStringList{"type 2 A[0]:0", "take 2 by hand"} << 2 << "A[0]=0"
            << "A[0] right" << false << "Верно 1 из 1";
        QTest::newRow("a value under a variable the step only reads is wrong")
            << QStringList{"type 2 i:0", "take 2 by hand"} << 2 << "i=0"
            << "i wrong" << false << "Верно 0 из 1";
        QTest::newRow("a text where the step prints nothing is wrong")
            << QStringList{"type 2 Экран:0", "take 2 by hand"} << 2 << "Экран='0'"
            << "Экран wrong" << false << "Верно 0 из 1";
        // Typed "0 " and printed "  0" differ in their spaces on both sides, yet they match. The
        // typed text itself stays untrimmed in the row.
        QTest::newRow("the text the step prints, spaces around it aside, is right")
            << QStringList{"type 25 Экран:0 ", "take 25 by hand"} << 25 << "Экран='0 '"
            << "Экран right" << false << "Верно 1 из 1";
        QTest::newRow("a line break typed as its sign is right where the step breaks the line")
            << QStringList{"type 47 Экран:↵", "take 47 by hand"} << 47 << "Экран='↵'"
            << "Экран right" << false << "Верно 1 из 1";
        // A blank cell is not a wrong answer: the row stays open and the score stays empty,
        // although the step was taken by hand.
        QTest::newRow("spaces alone in the screen's cell are no answer, where the step prints nothing")
            << QStringList{"type 2 Экран:   ", "take 2 by hand"} << 2 << "nothing"
            << "" << true << "";
        QTest::newRow("spaces alone in the screen's cell are no answer, where the step prints")
            << QStringList{"type 25 Экран: ", "take 25 by hand"} << 25 << "nothing"
            << "" << true << "";
        QTest::newRow("spaces alone under a variable are no answer")
            << QStringList{"type 2 A[0]:  ", "take 2 by hand"} << 2 << "nothing"
            << "" << true << "";
        QTest::newRow("spaces typed over a value take it away")
            << QStringList{"type 2 A[0]:5", "type 2 A[0]: ", "take 2 by hand"} << 2 << "nothing"
            << "" << true << "";
        QTest::newRow("a number with spaces around it is the number")
            << QStringList{"type 2 A[0]: 0 ", "take 2 by hand"} << 2 << "A[0]=0"
            << "A[0] right" << false << "Верно 1 из 1";
        QTest::newRow("letters under a variable are no answer")
            << QStringList{"type 2 A[0]:x", "take 2 by hand"} << 2 << "nothing"
            << "" << true << "";
        // The later 0 would have been right. The row keeps 5 and the score stays at 0 of 1, so
        // neither the answer nor the total changes after the judgement.
        QTest::newRow("the first answer stands: a judged row takes no other")
            << QStringList{"type 2 A[0]:5", "take 2 by hand", "type 2 A[0]:0", "take 2 by hand"} << 2
            << "A[0]=5"
            << "A[0] wrong" << false << "Верно 0 из 1";
        QTest::newRow("a step taken again keeps its verdict and counts once")
            << QStringList{"type 2 A[0]:0", "take 2 by hand", "take 2 by hand", "take 2 by hand"} << 2
            << "A[0]=0"
            << "A[0] right" << false << "Верно 1 из 1";
        QTest::newRow("a step taken by the timer judges nothing and keeps what was typed")
            << QStringList{"type 2 A[0]:5", "take 2 by the timer"} << 2 << "A[0]=5"
            << "" << true << "";
        // Shows that the timer's pass leaves the guess open: the same 5 is judged once the step is
        // taken by hand.
        QTest::newRow("taken by hand after the timer took it, the step judges what was typed")
            << QStringList{"type 2 A[0]:5", "take 2 by the timer", "take 2 by hand"} << 2 << "A[0]=5"
            << "A[0] wrong" << false << "Верно 0 из 1";
        QTest::newRow("a judged step taken again by the timer stays judged")
            << QStringList{"type 2 A[0]:5", "take 2 by hand", "take 2 by the timer"} << 2 << "A[0]=5"
            << "A[0] wrong" << false << "Верно 0 из 1";
        QTest::newRow("nothing typed, nothing judged, and the row still takes answers")
            << QStringList{"take 2 by hand"} << 2 << "nothing"
            << "" << true << "";
        QTest::newRow("what was typed for a step ahead waits for that step")
            << QStringList{"type 25 Экран:0", "take 2 by hand"} << 25 << "Экран='0'"
            << "" << true << "";
        // Three cells are judged: A[0] right and the screen wrong at step 2, then the screen right
        // at step 25. That makes 2 of 3, while the typed and verdict columns look at step 2 alone.
        QTest::newRow("the count adds up every cell of every judged step")
            << QStringList{"type 2 A[0]:0", "type 2 Экран:1", "take 2 by hand", "type 25 Экран:0",
                           "take 25 by hand"}
            << 2 << "A[0]=0 Экран='1'"
            << "A[0] right, Экран wrong" << false << "Верно 2 из 3";
        // Covers both a judged row and a guess still waiting for step 25. After clear the judged
        // row takes answers again and the score is empty.
        QTest::newRow("a new run clears what was typed and judged")
            << QStringList{"type 2 A[0]:0", "take 2 by hand", "type 25 Экран:0", "clear"} << 2 << "nothing"
            << "" << true << "";
    }
    void shouldJudgeFirstAnswersOnlyAndStepsTakenByHandOnly()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, step);
        TraceExercise exercise;
        perform(exercise, actions);
        // QTEST fetches the expected value from the column named in its second argument, which is
        // why only actions and step are fetched above.
        QTEST(typedFor(exercise, step), "typed");
        QTEST(verdictsOf(exercise, step), "verdicts");
        QTEST(exercise.takesAnswers(step), "takes");
        QTEST(exercise.scoreText(), "score");
    }

    // A screen reader hears what a sighted learner sees in a cell, named by its column: the value with what
    // the step did with it, the judgement, and the dash and "↵" in words.
    void shouldSayEachCellWithItsColumn_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("cell"); // "2:A[0]", a cell of step 2's row
        QTest::addColumn<QString>("spoken");
        // With no actions the exercise is empty, so the spoken text comes from the record alone.
        QTest::newRow("a value the step writes") << QStringList{} << "2:A[0]"
                                                 << "A[0]: записано 0";
        QTest::newRow("a value the step reads") << QStringList{} << "2:i"
                                                << "i: прочитано 0";
        QTest::newRow("a variable the step leaves alone") << QStringList{} << "2:k"
                                                          << "k: не задействовано";
        QTest::newRow("what the step prints, without the spaces before it") << QStringList{} << "25:Экран"
                                                                            << "Экран: 0";
        QTest::newRow("a line break in words") << QStringList{} << "47:Экран"
                                               << "Экран: перевод строки";
        QTest::newRow("a screen the step leaves alone") << QStringList{} << "2:Экран"
                                                        << "Экран: ничего";
        QTest::newRow("a right answer") << QStringList{"type 2 A[0]:0", "take 2 by hand"} << "2:A[0]"
                                        << "A[0]: записано 0; верно";
        // The wrong answer replaces the "записано" wording: the right value comes first, then the
        // typed one.
        QTest::newRow("a wrong answer, with the right value")
            << QStringList{"type 2 A[0]:7", "take 2 by hand"} << "2:A[0]"
            << "A[0]: неверно, 0, а не 7";
        QTest::newRow("a wrong answer where the step writes nothing, the dash in words")
            << QStringList{"type 2 i:7", "take 2 by hand"} << "2:i"
            << "i: неверно, ничего, а не 7";
        QTest::newRow("a wrong text where the step breaks the line")
            << QStringList{"type 47 Экран:0", "take 47 by hand"} << "47:Экран"
            << "Экран: неверно, перевод строки, а не 0";
        QTest::newRow("a typed line break in words")
            << QStringList{"type 25 Экран:↵", "take 25 by hand"} << "25:Экран"
            << "Экран: неверно, 0, а не перевод строки";
        // The 7 stays unjudged after the timer, so the cell reads like one where nothing was
        // typed.
        QTest::newRow("what was typed for a step the timer took is not heard in its row")
            << QStringList{"type 2 A[0]:7", "take 2 by the timer"} << "2:A[0]"
            << "A[0]: записано 0";
    }
    void shouldSayEachCellWithItsColumn()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, cell);
        TraceExercise exercise;
        perform(exercise, actions);
        // The record is built again here from the step number, so the cell can be spoken even for
        // rows whose script never took the step.
        const StepRecord step = record(cell.section(QLatin1Char(':'), 0, 0).toInt());
        QTEST(exercise.spokenCell(step, answerNamed(cell.section(QLatin1Char(':'), 1))), "spoken");
    }

    // The open row's cell: its column, what was typed, and what to type, or that the step judged the row.
    void shouldSayWhatToTypeInTheOpenRow_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("cell"); // "2:A[0]", a cell of step 2's open row
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("an empty cell under a variable")
            << QStringList{} << "12:A[2]"
            << "A[2]: пусто"
            << "A[2]: впишите, что шаг 12 запишет в A[2]; Return — Next";
        QTest::newRow("the screen's cell")
            << QStringList{} << "12:Экран"
            << "Экран: пусто"
            << "Экран: впишите, что выведет шаг 12 (Shift+Return — перевод строки); Return — Next";
        // The typed value changes what is spoken for the cell but not the prompt, since the step
        // hasn't judged the row yet.
        QTest::newRow("a typed value") << QStringList{"type 12 A[2]:5"} << "12:A[2]"
                                       << "A[2]: прогноз 5"
                                       << "A[2]: впишите, что шаг 12 запишет в A[2]; Return — Next";
        QTest::newRow("a typed line break in words")
            << QStringList{"type 47 Экран:↵"} << "47:Экран"
            << "Экран: прогноз перевод строки"
            << "Экран: впишите, что выведет шаг 47 (Shift+Return — перевод строки); Return — Next";
        // Once judged, the row still speaks the typed 7 as a prediction, but the prompt changes
        // from an invitation to type to a notice that no other answer is taken.
        QTest::newRow("the row of a step that judged it, open again after Back")
            << QStringList{"type 2 A[0]:7", "take 2 by hand"} << "2:A[0]"
            << "A[0]: прогноз 7"
            << "A[0]: шаг 2 уже проверил ответ, другого не принимает; Return — Next";
    }
    void shouldSayWhatToTypeInTheOpenRow()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, cell);
        TraceExercise exercise;
        perform(exercise, actions);
        // Just the step number is needed here: an open row is described without a StepRecord, so
        // steps that record() has no case for, such as 12, serve as well.
        const int step = cell.section(QLatin1Char(':'), 0, 0).toInt();
        const int answer = answerNamed(cell.section(QLatin1Char(':'), 1));
        QTEST(exercise.spokenOpenCell(step, answer), "spoken");
        QTEST(exercise.openCellPrompt(step, answer), "prompt");
    }
};

POLYOBMEN_TEST_MAIN(TestTraceExercise)
#include "TestTraceExercise.moc"
