// SPDX-License-Identifier: MIT
// The trace tab: the run as a table, checked against the test's own model of the program; the current step
// marked and in view; a click on a row that goes to its step; the tracing exercise; the tab at every zoom and
// to assistive technology.

#include "Expected.h"
#include "TestMain.h"

#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"
#include "window/TraceModel.h"
#include "window/TracePage.h"
#include "window/TraceTable.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QScrollBar>

namespace {

// One step of the demonstrated program as the test works it out: the line it runs, the variables it writes
// and reads with their values, and what it prints.
struct ModelStep
{
    int line = 0;
    QMap<QString, int> written, read;
    QString printed;
};

// The Pascal program run by hand. A for loop's line runs once on entry, setting its variable, and once after
// each pass of the body, adding one and leaving the loop past its end; the step that leaves shows the value
// that ended it. An index is no value read: A[i] := i reads i, write(A[i]:3) reads only A[i].
QList<ModelStep> programModel()
{
    QList<ModelStep> steps;
    int A[11] = {};
    int i = 0, k = 0;
    const auto cell = [](int j) { return QStringLiteral("A[%1]").arg(j); };
    const auto forLoop = [&](int line, int from, int to, const std::function<void()> &body) {
        i = from;
        steps.append({line, {{"i", i}}, {}, {}});
        for (;;) {
            body();
            ++i;
            steps.append({line, {{"i", i}}, {}, {}});
            if (i > to)
                break;
        }
    };
    forLoop(6, 0, 10, [&] {
        A[i] = i;
        steps.append({7, {{cell(i), A[i]}}, {{"i", i}}, {}});
    });
    forLoop(8, 0, 10, [&] {
        steps.append({9, {}, {{cell(i), A[i]}}, QString::number(A[i]).rightJustified(3)});
    });
    steps.append({10, {}, {}, QStringLiteral("\n")});
    forLoop(11, 0, 4, [&] {
        k = A[i];
        steps.append({13, {{"k", k}}, {{cell(i), A[i]}}, {}});
        A[i] = A[i + 5];
        steps.append({14, {{cell(i), A[i]}}, {{cell(i + 5), A[i + 5]}}, {}});
        A[i + 5] = k;
        steps.append({15, {{cell(i + 5), k}}, {{"k", k}}, {}});
    });
    forLoop(17, 0, 10, [&] {
        steps.append({18, {}, {{cell(i), A[i]}}, QString::number(A[i]).rightJustified(3)});
    });
    steps.append({19, {}, {}, {}});
    return steps;
}

const QStringList Headers{"Шаг",  "Строка", "i",    "k",    "A[0]", "A[1]", "A[2]",  "A[3]",
                          "A[4]", "A[5]",   "A[6]", "A[7]", "A[8]", "A[9]", "A[10]", "Экран"};

} // namespace

class TestTrace : public QObject
{
    Q_OBJECT

    static TracePage *openTrace(TForm1 &f)
    {
        f.PageControl1->setCurrentWidget(f.traceSheet_);
        return f.tracePage_;
    }

    // A window shown with its trace tab, `taken` steps into a run stepped by hand.
    static void runTo(TForm1 &f, int taken)
    {
        showActive(f);
        QVERIFY(openTrace(f));
        if (taken > 0)
            f.bbStart->click();
        for (int s = 1; s < taken; ++s)
            f.bbNext->click();
    }

    static int column(const QString &header) { return int(Headers.indexOf(header)); }

    static QString text(TForm1 &f, int row, int col)
    {
        return f.tracePage_->table()->model()->index(row, col).data().toString();
    }

    static QColor background(TForm1 &f, int row, int col)
    {
        return f.tracePage_->table()
            ->model()
            ->index(row, col)
            .data(Qt::BackgroundRole)
            .value<QBrush>()
            .color();
    }

    // The colour the table draws inside a cell, near its top right corner, clear of its text and frame.
    static QColor drawn(TForm1 &f, int row, int col)
    {
        QTableView *table = f.tracePage_->table();
        const QRect cell = table->visualRect(table->model()->index(row, col));
        const QImage image = grabbed(table->viewport());
        return image.pixelColor(cell.topRight() + QPoint(-4, 4));
    }

    static void clickCell(TForm1 &f, int row, int col)
    {
        QTableView *table = f.tracePage_->table();
        const QModelIndex cell = table->model()->index(row, col);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // Keys as the learner types them: "\t" Tab, "⇤" Shift+Tab, "⎋" Esc, "⇧" Shift+Return, "↵" Return, any
    // other character itself, each to the widget that has the focus.
    static void type(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *to = QApplication::focusWidget();
            QVERIFY(to);
            if (c == QLatin1Char('\t'))
                QTest::keyClick(to, Qt::Key_Tab);
            else if (c == QChar(0x21E4))
                QTest::keyClick(to, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (c == QChar(0x238B))
                QTest::keyClick(to, Qt::Key_Escape);
            else if (c == QChar(0x21E7))
                QTest::keyClick(to, Qt::Key_Return, Qt::ShiftModifier);
            else if (c == QChar(0x21B5))
                QTest::keyClick(to, Qt::Key_Return);
            else
                QTest::keyClick(to, c.toLatin1());
        }
    }

private slots:
    void shouldTraceEveryStepAsTheProgramRunsIt()
    {
        const QList<ModelStep> model = programModel();
        QCOMPARE(model.size(), Expected::StepsPerRun);
        TForm1 f;
        runTo(f, 0);
        QAbstractItemModel *rows = f.tracePage_->table()->model();
        QCOMPARE(rows->rowCount(), 0);
        for (int c = 0; c < Headers.size(); ++c)
            QCOMPARE(rows->headerData(c, Qt::Horizontal).toString(), Headers[c]);
        QCOMPARE(rows->columnCount(), Headers.size());

        f.bbStart->click();
        for (int s = 1; s <= Expected::StepsPerRun; ++s) {
            // The steps taken, and below them the open row of the next one until the run ends.
            QCOMPARE(rows->rowCount(), s < Expected::StepsPerRun ? s + 1 : s);
            if (s < Expected::StepsPerRun)
                f.bbNext->click();
        }
        QVERIFY(f.RunEnded());
        for (int r = 0; r < Expected::StepsPerRun; ++r) {
            const ModelStep &step = model[r];
            const QString where = QStringLiteral("step %1").arg(r + 1);
            QCOMPARE(text(f, r, column("Шаг")), QString::number(r + 1));
            QVERIFY2(text(f, r, column("Строка")) == QString::number(step.line), qPrintable(where));
            for (int c = column("i"); c < column("Экран"); ++c) {
                const QString name = Headers[c];
                const bool wrote = step.written.contains(name), read = step.read.contains(name);
                const QString want = wrote  ? QString::number(step.written[name])
                                     : read ? QString::number(step.read[name])
                                            : QString();
                QVERIFY2(
                    text(f, r, c) == want,
                    qPrintable(
                        QStringLiteral("%1, %2: %3 rather than %4").arg(where, name, text(f, r, c), want)));
                const TColor colour = wrote ? clYellow : read ? clRead : clWhite;
                QVERIFY2(background(f, r, c) == toQColor(colour), qPrintable(where + ", " + name));
            }
            QString printed = step.printed;
            printed.replace(QLatin1Char('\n'), QChar(0x21B5));
            QVERIFY2(text(f, r, column("Экран")) == printed, qPrintable(where));
        }
    }

    void shouldMarkTheCurrentStepAndKeepItInView_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("step");
        QTest::newRow("sixty steps by Next") << "Next" << 60;
        QTest::newRow("Back from step 60 to 59") << "Back" << 59;
        QTest::newRow("a click from the end on the row of step 5") << "click" << 5;
        QTest::newRow("the end of the run") << "end" << 92;
    }
    void shouldMarkTheCurrentStepAndKeepItInView()
    {
        QFETCH(QString, way);
        QFETCH(int, step);
        TForm1 f;
        runTo(f, way == "Next" ? 60 : way == "Back" ? 60 : Expected::StepsPerRun);
        if (way == "Back")
            f.bbBack->click();
        else if (way == "click")
            clickCell(f, 4, column("k"));
        QCOMPARE(f.Shown.step, step);
        QTableView *table = f.tracePage_->table();
        QCoreApplication::processEvents();
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), step - 1);
        QCOMPARE(table->model()->rowCount(), step == 92 ? 92 : step + 1);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(step - 1, 0))));
        // The row is marked as the code view marks the running line, and the listing's bar stands on its
        // line.
        QCOMPARE(drawn(f, step - 1, column("Шаг")), toQColor(clYellow));
        QCOMPARE(drawn(f, step - 2, column("Шаг")), toQColor(clWhite));
        const QImage listing = grabbed(f.tracePage_->listing());
        const int lineHeight = 30;
        if (f.Shown.line > 0)
            QCOMPARE(
                listing.pixelColor(f.tracePage_->listing()->width() - 3, (f.Shown.line - 1) * lineHeight + 3),
                toQColor(clYellow));
        QVERIFY(countColour(listing, listing.rect(), toQColor(clYellow)) > 0 || f.Shown.line == 0);
        QCOMPARE(countColour(listing, listing.rect(), toQColor(clBlue)) > 0, f.Shown.loop.any());
    }

    void shouldShowTheLastRunBetweenRunsAndNothingBeforeTheFirst()
    {
        TForm1 f;
        runTo(f, 0);
        QTableView *table = f.tracePage_->table();
        QCOMPARE(table->model()->rowCount(), 0);
        f.bbStart->click();
        for (int s = 1; s < 30; ++s)
            f.bbNext->click();
        f.bbStop->click();
        QCOMPARE(table->model()->rowCount(), 30);
        QVERIFY(!table->selectionModel()->hasSelection());
        QCOMPARE(drawn(f, 29, column("Шаг")), toQColor(clWhite));
        // The next run starts a trace of its own.
        f.bbStart->click();
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(text(f, 0, column("i")), QStringLiteral("0"));
    }

    void shouldGoToAClickedStepOnlyWhenSteppingByHand_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("stepAfter");
        QTest::newRow("in automatic mode nothing changes") << "automatic" << 11;
        QTest::newRow("after Stop nothing changes") << "stopped" << 0;
        QTest::newRow("paused, by hand, it goes to the step") << "paused" << 3;
    }
    void shouldGoToAClickedStepOnlyWhenSteppingByHand()
    {
        QFETCH(QString, mode);
        QFETCH(int, stepAfter);
        TForm1 f;
        showActive(f);
        QVERIFY(openTrace(f));
        f.bbAuto->click();
        for (int s = 1; s < 11; ++s)
            f.Timer1Timer(f.Timer1);
        if (mode == "stopped")
            f.bbStop->click();
        else if (mode == "paused")
            f.bbPauseAuto->click();
        const int rows = f.tracePage_->table()->model()->rowCount();
        clickCell(f, 2, column("i"));
        QCOMPARE(f.Shown.step, stepAfter);
        if (mode != "paused") {
            QCOMPARE(f.tracePage_->table()->model()->rowCount(), rows);
            QCOMPARE(f.Auto, mode == "automatic");
        }
    }

    void shouldJudgeWhatTheLearnerTypedForTheNextStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("spoken");
        // Step 2 runs A[i] := i with i = 0; step 25 prints A[0]; step 47 is writeln; step 50 runs
        // A[i] := A[i+5] with i = 0.
        QTest::newRow("a right value under the variable the step writes")
            << 2 << "A[0]"
            << "0" << QStringList{"A[0]=0 right"} << "Верно 1 из 1"
            << "A[0]: верно";
        QTest::newRow("a wrong value shows the right one beside it")
            << 2 << "A[0]"
            << "5" << QStringList{"A[0]=5→0 wrong"} << "Верно 0 из 1"
            << "A[0]: неверно, 0, а не 5";
        QTest::newRow("a value under a variable the step only reads is wrong")
            << 2 << "i"
            << "0" << QStringList{"i=0→— wrong"} << "Верно 0 из 1"
            << "i: неверно, шаг его не меняет, а не 0";
        QTest::newRow("the text the step prints, spaces around it aside")
            << 25 << "Экран"
            << "0" << QStringList{"Экран=  0 right"} << "Верно 1 из 1"
            << "экран: верно";
        QTest::newRow("a wrong text") << 25 << "Экран"
                                      << "1" << QStringList{"Экран=1→  0 wrong"} << "Верно 0 из 1"
                                      << "экран: неверно, 0, а не 1";
        QTest::newRow("a line break typed by Shift+Return")
            << 47 << "Экран"
            << "⇧" << QStringList{"Экран=↵ right"} << "Верно 1 из 1"
            << "экран: верно";
        QTest::newRow("text where the step prints nothing")
            << 2 << "Экран"
            << "0" << QStringList{"Экран=0→— wrong"} << "Верно 0 из 1"
            << "экран: неверно, ничего, а не 0";
        QTest::newRow("Tab goes along the row: one cell right, one wrong")
            << 50 << "A[0]"
            << "5\t\t\t\t\t7" << QStringList{"A[0]=5 right", "A[5]=7→— wrong"} << "Верно 1 из 2"
            << "A[0]: верно; A[5]: неверно, шаг его не меняет, а не 7";
        QTest::newRow("Shift+Tab goes back along the row")
            << 2 << "k"
            << "⇤7" << QStringList{"i=7→— wrong"} << "Верно 0 из 1"
            << "i: неверно, шаг его не меняет, а не 7";
        QTest::newRow("nothing typed, nothing judged") << 2 << "A[0]"
                                                       << "" << QStringList{} << ""
                                                       << "";
        QTest::newRow("Esc undoes what was typed") << 2 << "A[0]"
                                                   << "5⎋" << QStringList{} << ""
                                                   << "";
        QTest::newRow("letters are refused") << 2 << "A[0]"
                                             << "x0y" << QStringList{"A[0]=0 right"} << "Верно 1 из 1"
                                             << "A[0]: верно";
        QTest::newRow("a number beyond 32 bits is refused its last digit")
            << 2 << "A[0]"
            << "2147483648" << QStringList{"A[0]=214748364→0 wrong"} << "Верно 0 из 1"
            << "A[0]: неверно, 0, а не 214748364";
        QTest::newRow("the smallest 32-bit number is taken")
            << 2 << "A[0]"
            << "-2147483648" << QStringList{"A[0]=-2147483648→0 wrong"} << "Верно 0 из 1"
            << "A[0]: неверно, 0, а не -2147483648";
    }
    void shouldJudgeWhatTheLearnerTypedForTheNextStep()
    {
        QFETCH(int, step);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QStringList, cells);
        QFETCH(QString, score);
        QFETCH(QString, spoken);
        TForm1 plain, f;
        runTo(plain, step);
        runTo(f, step - 1);
        QTableView *table = f.tracePage_->table();
        const int row = step - 1;
        QCOMPARE(static_cast<TraceModel *>(table->model())->openRow(), row);
        clickCell(f, row, column(start));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        type(keys);
        // Return presses Next, from the box or from the table.
        type(QStringLiteral("↵"));
        QCOMPARE(f.Shown.step, step);

        QStringList judged;
        for (const QString &cell : cells) {
            const QString name = cell.section(QLatin1Char('='), 0, 0);
            const QString rest = cell.section(QLatin1Char('='), 1);
            const QString shown = rest.section(QLatin1Char(' '), 0, -2),
                          verdict = rest.section(QLatin1Char(' '), -1);
            judged << name;
            QCOMPARE(text(f, row, column(name)), shown);
            QCOMPARE(drawn(f, row, column(name)),
                     toQColor(verdict == "right" ? TraceModel::RightColor : TraceModel::WrongColor));
        }
        // Every other cell is as a run without typing draws it.
        for (int c = 0; c < Headers.size(); ++c)
            if (!judged.contains(Headers[c])) {
                QCOMPARE(text(f, row, c), text(plain, row, c));
                QCOMPARE(background(f, row, c), background(plain, row, c));
            }
        QCOMPARE(f.tracePage_->score()->Caption(), score);
        const QString description = f.bbNext->accessibleDescription();
        if (spoken.isEmpty())
            QVERIFY2(!description.contains(QStringLiteral("верно")), qPrintable(description));
        else
            QVERIFY2(description.endsWith(QStringLiteral("; ") + spoken), qPrintable(description));

        // The demonstration tab draws the plain record: the exercise leaves no mark on its code view, value
        // boxes or screen.
        for (TForm1 *w : {&f, &plain})
            w->PageControl1->setCurrentIndex(0);
        for (const char *panel : {"Panel8", "Panel2"})
            QCOMPARE(grabbed(f.findChild<QWidget *>(panel)), grabbed(plain.findChild<QWidget *>(panel)));
    }

    // A judgement stands for the run: Back, a click on an earlier row and Home keep it, and so the count;
    // taking the step again shows it judged and takes no new answer. What was typed for a step ahead comes
    // back with its row; a step the timer takes judges nothing. Only a new run clears the exercise.
    void shouldKeepEveryJudgementForTheRun_data()
    {
        // From step 1 by hand, the trace tab showing: "A[0]=5" clicks A[0] in the open row and types 5
        // ("␣" a space), "next", "back", "home", "click 1" (the row of step 1), "pause", "tick", "stop",
        // "start". Then the count, and one cell "step:column" with its text and its colour.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");
        const QString twoJudged = "A[0]=5 next next A[1]=1 next";
        QTest::newRow("Back keeps the judgements of the steps it takes back") << twoJudged + " back back"
                                                                              << "Верно 1 из 2"
                                                                              << "2:A[0]"
                                                                              << "5→0"
                                                                              << "wrong";
        QTest::newRow("a click on an earlier row keeps them") << twoJudged + " click 1"
                                                              << "Верно 1 из 2"
                                                              << "1:i"
                                                              << "0"
                                                              << "yellow";
        QTest::newRow("Home keeps them") << twoJudged + " home"
                                         << "Верно 1 из 2"
                                         << "1:i"
                                         << "0"
                                         << "yellow";
        QTest::newRow("retaken, a judged step shows its judgement again")
            << twoJudged + " back back back next next next"
            << "Верно 1 из 2"
            << "4:A[1]"
            << "1"
            << "right";
        QTest::newRow("a judged step's row takes no new answer, so a retyped one is not counted")
            << "A[0]=5 next back A[0]=0 next"
            << "Верно 0 из 1"
            << "2:A[0]"
            << "5→0"
            << "wrong";
        QTest::newRow("the open row of a judged step shows the first answer") << "A[0]=5 next back"
                                                                              << "Верно 0 из 1"
                                                                              << "2:A[0]"
                                                                              << "5"
                                                                              << "open";
        QTest::newRow("what was typed for a step ahead comes back when Next retakes the step before it")
            << "next next A[1]=7 back back next next"
            << ""
            << "4:A[1]"
            << "7"
            << "open";
        QTest::newRow("only spaces in the screen's cell are no answer") << "Экран=␣␣␣ next"
                                                                        << ""
                                                                        << "2:Экран"
                                                                        << ""
                                                                        << "white";
        QTest::newRow("a step taken by the timer judges nothing") << "A[0]=5 pause tick"
                                                                  << ""
                                                                  << "2:A[0]"
                                                                  << "0"
                                                                  << "yellow";
        QTest::newRow("what the timer passed by opens again, typed, by Back")
            << "A[0]=5 pause tick pause back"
            << ""
            << "2:A[0]"
            << "5"
            << "open";
        QTest::newRow("and Next then judges it") << "A[0]=5 pause tick pause back next"
                                                 << "Верно 0 из 1"
                                                 << "2:A[0]"
                                                 << "5→0"
                                                 << "wrong";
        QTest::newRow("Stop leaves the trace and the count on show") << "A[0]=5 next stop"
                                                                     << "Верно 0 из 1"
                                                                     << "2:A[0]"
                                                                     << "5→0"
                                                                     << "wrong";
        QTest::newRow("a new run clears them") << "A[0]=5 next stop start"
                                               << ""
                                               << "2:A[0]"
                                               << ""
                                               << "open";
    }
    void shouldKeepEveryJudgementForTheRun()
    {
        QFETCH(QString, actions);
        QFETCH(QString, cell);
        TForm1 f;
        f.Timer1->setInterval(24 * 3600 * 1000);
        runTo(f, 1);
        for (const QString &action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (action.contains(QLatin1Char('='))) {
                const int open = f.tracePage_->model()->openRow();
                QVERIFY2(open >= 0, qPrintable(action));
                clickCell(f, open, column(action.section(QLatin1Char('='), 0, 0)));
                type(action.section(QLatin1Char('='), 1).replace(QChar(0x2423), QLatin1Char(' ')));
            } else if (action == "next") {
                f.bbNext->click();
            } else if (action == "back") {
                f.bbBack->click();
            } else if (action == "home") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
                QCOMPARE(f.Shown.step, 1);
            } else if (action == "click") {
                continue;
            } else if (action.toInt() > 0) {
                clickCell(f, action.toInt() - 1, column("i"));
                QCOMPARE(f.Shown.step, action.toInt());
            } else if (action == "pause") {
                f.bbPauseAuto->click();
            } else if (action == "tick") {
                QVERIFY(f.Timer1->Enabled());
                f.Timer1Timer(f.Timer1);
            } else if (action == "stop") {
                f.bbStop->click();
            } else if (action == "start") {
                f.bbStart->click();
            } else {
                QFAIL(qPrintable(action));
            }
        }
        QTEST(f.tracePage_->score()->Caption(), "score");
        const int row = cell.section(QLatin1Char(':'), 0, 0).toInt() - 1,
                  col = column(cell.section(QLatin1Char(':'), 1));
        QVERIFY2(row < f.tracePage_->model()->rowCount(), "the row is not drawn");
        QTEST(text(f, row, col), "shown");
        QFETCH(QString, colour);
        const TColor expected = colour == "right"    ? TraceModel::RightColor
                                : colour == "wrong"  ? TraceModel::WrongColor
                                : colour == "open"   ? clCream
                                : colour == "yellow" ? clYellow
                                                     : clWhite;
        f.tracePage_->table()->scrollTo(f.tracePage_->model()->index(row, col));
        QCOMPARE(drawn(f, row, col), toQColor(expected));
    }

    void shouldFitAndScaleAtEveryZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<bool>("projector");
        QTest::addColumn<bool>("whileHidden");
        QTest::newRow("as designed") << 1.0 << false << false;
        QTest::newRow("three quarters, a netbook") << 0.75 << false << false;
        QTest::newRow("twice, a projector") << 2.0 << false << false;
        QTest::newRow("twice, zoomed while the demonstration tab showed") << 2.0 << false << true;
        QTest::newRow("the projector view") << 0.0 << true << false;
    }
    void shouldFitAndScaleAtEveryZoom()
    {
        QFETCH(qreal, zoom);
        QFETCH(bool, projector);
        QFETCH(bool, whileHidden);
        TForm1 f;
        runTo(f, 40);
        if (whileHidden)
            f.PageControl1->setCurrentIndex(0);
        if (projector)
            f.SetProjectorView(true);
        else
            f.SetZoom(zoom);
        if (whileHidden)
            openTrace(f);
        QTest::qWait(50);
        const qreal z = Zoom::of(&f);
        if (!projector)
            QCOMPARE(z, zoom);
        QTableView *table = f.tracePage_->table();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
        const auto near = [z](int got, qreal designed) { return qAbs(got - designed * z) <= 1; };
        QVERIFY(near(table->rowHeight(0), TracePage::RowHeight));
        QVERIFY(near(table->font().pixelSize(), TracePage::TableFont));
        QVERIFY(near(table->columnWidth(column("A[0]")), 44));
        QVERIFY(near(f.tracePage_->listing()->width(), TracePage::ListingWidth));
        QVERIFY(near(f.tracePage_->width(), 1048));
        // The widest value and a judged cell stand whole in their columns.
        const QFontMetrics metrics(table->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("10→10")) < table->columnWidth(column("A[10]")));
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(39, 0))));
    }

    void shouldBeATableToAssistiveTechnology()
    {
        TForm1 f;
        runTo(f, 50);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.tracePage_->table());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), Headers.size());
        QCOMPARE(cells->rowCount(), 51);
        QCOMPARE(cells->selectedRows(), QList<int>{49});
        QAccessibleInterface *written = cells->cellAt(49, column("A[0]"));
        QCOMPARE(written->text(QAccessible::Name), QStringLiteral("A[0]: записано 5"));
        QVERIFY(written->state().selected);
        QAccessibleTableCellInterface *cell = written->tableCellInterface();
        // Qt makes a header cell anew for each such call and keeps it nowhere; registered, it goes with the
        // others.
        QAccessibleInterface *columnHeader = cell->columnHeaderCells().value(0);
        QAccessibleInterface *rowHeader = cell->rowHeaderCells().value(0);
        QVERIFY(columnHeader && rowHeader);
        QAccessible::registerAccessibleInterface(columnHeader);
        QAccessible::registerAccessibleInterface(rowHeader);
        QCOMPARE(columnHeader->text(QAccessible::Name), QStringLiteral("A[0]"));
        QCOMPARE(rowHeader->text(QAccessible::Name), QStringLiteral("шаг 50"));
        QCOMPARE(cells->cellAt(48, column("A[5]"))->text(QAccessible::Name),
                 QStringLiteral("A[5]: не задействовано"));
        QCOMPARE(cells->cellAt(49, column("A[5]"))->text(QAccessible::Name),
                 QStringLiteral("A[5]: прочитано 5"));
        QCOMPARE(cells->cellAt(49, column("Строка"))->text(QAccessible::Name), QStringLiteral("строка 14"));
        QCOMPARE(cells->cellAt(50, column("A[2]"))->text(QAccessible::Name), QStringLiteral("A[2]: пусто"));
        QCOMPARE(cells->cellAt(50, column("A[2]"))->text(QAccessible::Description),
                 QStringLiteral("A[2]: впишите, что шаг 51 запишет в A[2]; Return — Next"));
        QVERIFY(!cells->cellAt(48, 0)->state().selected);
        f.bbBack->click();
        QCOMPARE(cells->selectedRows(), QList<int>{48});
    }
};

POLYOBMEN_TEST_MAIN(TestTrace)
#include "TestTrace.moc"
