// SPDX-License-Identifier: MIT
// The trace tab: the run as a table, checked against the test's own model of the program; the current step
// marked and in view; a click on a row that goes to its step; the tracing exercise; the tab at every zoom and
// to assistive technology.

#include "Expected.h"
#include "TestMain.h"

#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"
#include "window/TraceBar.h"
#include "window/TraceModel.h"
#include "window/TracePage.h"
#include "window/TraceTable.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolTip>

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

// What a screen reader reads of the focus: its role, name, description, value and focused state.
QStringList focusAsRead()
{
    QAccessibleInterface *focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (!focus)
        return {};
    return {QString::number(int(focus->role())), focus->text(QAccessible::Name),
            focus->text(QAccessible::Description), focus->text(QAccessible::Value),
            QString::number(focus->state().focused)};
}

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

    // The colour the model gives a cell, which the table fills it with.
    static QColor background(TForm1 &f, int row, int col)
    {
        return toQColor(f.tracePage_->model()->look(row, col).background);
    }

    // The colour the table draws inside a cell, near its top right corner, clear of its text and frame.
    static QColor drawn(TForm1 &f, int row, int col)
    {
        QTableView *table = f.tracePage_->table();
        const QRect cell = table->visualRect(table->model()->index(row, col));
        const QImage image = grabbed(table->viewport());
        return image.pixelColor(cell.topRight() + QPoint(-2, 3));
    }

    static void clickCell(TForm1 &f, int row, int col)
    {
        QTableView *table = f.tracePage_->table();
        const QModelIndex cell = table->model()->index(row, col);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // Keys as the learner types them: "\t" Tab, "⇤" Shift+Tab, "⎋" Esc, "⇧" Shift+Return, "↵" Return, "↑" and
    // "↓" the arrows, "␣" Space, "»" Ctrl+Tab, "«" Ctrl+Shift+Tab, any other character itself, each to the
    // widget that has the focus.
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
            else if (c == QChar(0x2191))
                QTest::keyClick(to, Qt::Key_Up);
            else if (c == QChar(0x2193))
                QTest::keyClick(to, Qt::Key_Down);
            else if (c == QChar(0x2423))
                QTest::keyClick(to, Qt::Key_Space);
            else if (c == QChar(0xBB))
                QTest::keyClick(to, Qt::Key_Tab, Qt::ControlModifier);
            else if (c == QChar(0xAB))
                QTest::keyClick(to, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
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
        QCOMPARE(f.engine_.Shown.step, step);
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
        // The row before, unmarked, where it is in view: a click leaves the clicked row where it was.
        if (table->viewport()->rect().contains(table->visualRect(table->model()->index(step - 2, 0))))
            QCOMPARE(drawn(f, step - 2, column("Шаг")), toQColor(clWhite));
        const QImage listing = grabbed(f.tracePage_->listing());
        const int lineHeight = 30;
        if (f.engine_.Shown.line > 0)
            QCOMPARE(listing.pixelColor(f.tracePage_->listing()->width() - 3,
                                        (f.engine_.Shown.line - 1) * lineHeight + 3),
                     toQColor(clYellow));
        QVERIFY(countColour(listing, listing.rect(), toQColor(clYellow)) > 0 || f.engine_.Shown.line == 0);
        QCOMPARE(countColour(listing, listing.rect(), toQColor(clBlue)) > 0, f.engine_.Shown.loop.any());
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
        QCOMPARE(f.engine_.Shown.step, stepAfter);
        if (mode != "paused") {
            QCOMPARE(f.tracePage_->table()->model()->rowCount(), rows);
            QCOMPARE(f.engine_.Auto, mode == "automatic");
        }
    }

    // A click far back in a long trace: the clicked row stays under the pointer, so that a second click, or
    // the second of a double-click, finds the step just reached and does nothing.
    void shouldJumpOnceAndKeepTheClickedRowUnderThePointer_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::newRow("a double-click") << "double";
        QTest::newRow("a click, a pause and a click") << "twice";
        QTest::newRow("one click") << "once";
    }
    void shouldJumpOnceAndKeepTheClickedRowUnderThePointer()
    {
        QFETCH(QString, clicks);
        TForm1 f;
        runTo(f, 60);
        QTableView *table = f.tracePage_->table();
        QCoreApplication::processEvents();
        const QModelIndex cell = table->model()->index(39, column("Строка"));
        const QPoint at = table->visualRect(cell).center();
        QVERIFY(table->viewport()->rect().contains(at));
        // Through the window, as the system delivers them: a double-click is a press, a release, a press
        // that Qt takes for a double-click, and a release.
        QWindow *window = f.windowHandle();
        const QPoint inWindow = table->viewport()->mapTo(&f, at);
        if (clicks == "double") {
            QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
            QCoreApplication::processEvents();
            if (clicks == "twice")
                QTest::mouseClick(window, Qt::LeftButton, {}, inWindow, 600);
        }
        QCoreApplication::processEvents();
        QCOMPARE(f.engine_.Shown.step, 40);
        QCOMPARE(table->rowAt(at.y()), 39);
        QCOMPARE(drawn(f, 39, column("Шаг")), toQColor(clYellow));
    }

    // The open row's typed cells, as "name=text".
    static QStringList typedInOpenRow(TForm1 &f)
    {
        const auto *trace = static_cast<const TraceModel *>(f.tracePage_->table()->model());
        QStringList typed;
        for (int c = TraceModel::FirstVariableColumn; c < TraceModel::Columns && trace->openRow() >= 0; ++c)
            if (const QString t = text(f, trace->openRow(), c); !t.isEmpty())
                typed << Headers[c] + "=" + t;
        return typed;
    }

    // What a screen reader reads of the focus after `act`, in a window 4 steps into a run on the trace tab,
    // made ready by `ready`.
    static QStringList toldWhile(const std::function<void()> &act, const std::function<void(TForm1 &)> &ready)
    {
        TForm1 f;
        runTo(f, 4);
        ready(f);
        act();
        return focusAsRead();
    }

    // The learner's keys with the table focused while the run is stepped by hand: the open row takes what
    // types in the cell it frames; Esc and Space do no harm; Ctrl+Tab and Ctrl+Shift+Tab switch the tabs.
    void shouldKeepTheKeysOfTheTableToTheOpenRowAndTheTabs_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("a digit goes into the open row's first variable")
            << "5" << 2 << 4 << QStringList{"i=5"};
        QTest::newRow("↑ and ↓ browse the rows and leave the digits to the cell framed")
            << "\t\t↑↑↓5" << 2 << 4 << QStringList{"A[0]=5"};
        QTest::newRow("a new row's typing starts at its first variable")
            << "\t\t5↵7" << 2 << 5 << QStringList{"i=7"};
        QTest::newRow("Space types nothing") << "␣" << 2 << 4 << QStringList{};
        QTest::newRow("Space and Return take the step without an answer") << "␣↵" << 2 << 5 << QStringList{};
        QTest::newRow("Esc on the table leaves the run going") << "⎋" << 2 << 4 << QStringList{};
        QTest::newRow("Esc undoes the typing, a second Esc leaves the run going")
            << "5⎋⎋" << 2 << 4 << QStringList{};
        QTest::newRow("Ctrl+Tab goes to the next tab") << "»" << 0 << 4 << QStringList{};
        QTest::newRow("Ctrl+Shift+Tab goes to the tab before") << "«" << 1 << 4 << QStringList{};
        QTest::newRow("Ctrl+Tab while typing keeps the value and goes to the next tab")
            << "7»" << 0 << 4 << QStringList{"i=7"};
        QTest::newRow("Ctrl+Shift+Tab while typing keeps the value and goes to the tab before")
            << "\t-3«" << 1 << 4 << QStringList{"k=-3"};
    }
    void shouldKeepTheKeysOfTheTableToTheOpenRowAndTheTabs()
    {
        QFETCH(QString, keys);
        QFETCH(int, tab);
        QFETCH(int, step);
        QFETCH(QStringList, typed);
        TForm1 f;
        runTo(f, 4); // the next step, for i := 0 to 10 do, writes i
        QTableView *table = f.tracePage_->table();
        table->setFocus();
        QCOMPARE(QApplication::focusWidget(), table);
        type(keys);
        QCOMPARE(f.PageControl1->currentIndex(), tab);
        QCOMPARE(f.engine_.Shown.step, step);
        QVERIFY2(f.bbStop->isEnabled(), "the run was stopped");
        QCOMPARE(typedInOpenRow(f), typed);
        // A box is open where a value is being typed, and nowhere else.
        QCOMPARE(bool(qobject_cast<QLineEdit *>(QApplication::focusWidget())), tab == 2 && !typed.isEmpty());
    }

    // A pupil who has just pressed Start or Next types the answer straight away: a digit or a minus typed on
    // the bar's buttons or the tab strip goes into the open row's framed cell, as after Tab.
    void shouldTypeADigitFromTheBarOrTheTabsIntoTheOpenCell_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("typed");
        for (const QString from : {"Next", "Back", "tabs"}) {
            QTest::addRow("0 from %s", qPrintable(from))
                << from << "0" << Qt::KeyboardModifiers() << QStringList{"i=0"};
            QTest::addRow("-3 from %s", qPrintable(from))
                << from << "-3" << Qt::KeyboardModifiers() << QStringList{"i=-3"};
        }
        QTest::newRow("-3 on the keypad from Next")
            << "Next"
            << "-3" << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringList{"i=-3"};
    }
    void shouldTypeADigitFromTheBarOrTheTabsIntoTheOpenCell()
    {
        QFETCH(QString, from);
        QFETCH(QString, keys);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, typed);
        // What a screen reader reads of the focus after Tab and those keys from Next.
        const QStringList told =
            toldWhile([&] { type(QStringLiteral("\t") + keys); },
                      [](TForm1 &f) { f.tracePage_->runBar()->standIn(f.bbNext)->setFocus(); });
        QVERIFY(!told.isEmpty());
        TForm1 *window = nullptr;
        const QStringList heard = toldWhile(
            [&] {
                for (QChar c : keys)
                    QTest::keyClick(QApplication::focusWidget(), c.toLatin1(), modifiers);
                QCOMPARE(typedInOpenRow(*window), typed);
                QCOMPARE(window->engine_.Shown.step, 4);
                QCOMPARE(window->PageControl1->currentIndex(), 2);
                auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(box);
                QCOMPARE(box->text(), keys);
            },
            [&](TForm1 &f) {
                window = &f;
                TraceBar *bar = f.tracePage_->runBar();
                QWidget *start = from == "Next"   ? static_cast<QWidget *>(bar->standIn(f.bbNext))
                                 : from == "Back" ? static_cast<QWidget *>(bar->standIn(f.bbBack))
                                                  : f.PageControl1->tabBar();
                start->setFocus();
                QCOMPARE(QApplication::focusWidget(), start);
            });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(heard, told);
    }

    // Without an open row a digit has no cell to go to: before a run, in automatic mode and after Stop it
    // changes nothing and leaves the focus where it was.
    void shouldLeaveADigitAloneWithoutAnOpenRow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("before a run") << "before";
        QTest::newRow("automatic") << "auto";
        QTest::newRow("stopped") << "stopped";
    }
    void shouldLeaveADigitAloneWithoutAnOpenRow()
    {
        QFETCH(QString, mode);
        TForm1 f;
        runTo(f, mode == "before" ? 0 : 4);
        if (mode == "auto")
            f.bbPauseAuto->click();
        else if (mode == "stopped")
            f.bbStop->click();
        const int step = f.engine_.Shown.step;
        const bool autoRun = f.engine_.Auto;
        QWidget *tabs = f.PageControl1->tabBar();
        tabs->setFocus();
        QTest::keyClick(tabs, '0');
        QTest::keyClick(tabs, '-');
        QCOMPARE(QApplication::focusWidget(), tabs);
        if (!autoRun)
            QCOMPARE(f.engine_.Shown.step, step);
        QCOMPARE(f.engine_.Auto, autoRun);
        QCOMPARE(f.PageControl1->currentIndex(), 2);
        QCOMPARE(typedInOpenRow(f), QStringList{});
    }

    // A new run opens its rows afresh: typing starts in the first variable's column, not in the column the
    // same row was left at in the run before.
    void shouldStartTypingAtTheFirstVariableInANewRun_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("A[0] at step 4") << 4 << "\t\t7" << QStringList{"A[0]=7"};
        QTest::newRow("the screen at step 1")
            << 1 << QString(13, QLatin1Char('\t')) + "7" << QStringList{"Экран=7"};
    }
    void shouldStartTypingAtTheFirstVariableInANewRun()
    {
        QFETCH(int, step);
        QFETCH(QString, keys);
        QFETCH(QStringList, typed);
        TForm1 f;
        runTo(f, step);
        QTableView *table = f.tracePage_->table();
        table->setFocus();
        type(keys);
        QCOMPARE(typedInOpenRow(f), typed);
        f.bbStop->click();
        f.bbStart->click();
        for (int s = 1; s < step; ++s)
            f.bbNext->click();
        QCOMPARE(f.engine_.Shown.step, step);
        table->setFocus();
        type(QStringLiteral("5"));
        QCOMPARE(typedInOpenRow(f), QStringList{"i=5"});
    }

    // The open row frames the cell where typing goes, in the first variable's column when the row opens and
    // wherever Tab takes it; the frame stays around the box that opens there.
    void shouldFrameTheCellWhereTypingGoes()
    {
        TForm1 f;
        runTo(f, 4);
        QTableView *table = f.tracePage_->table();
        table->setFocus();
        const int open = 4;
        const auto framed = [&](int col) {
            const QRect cell = table->visualRect(table->model()->index(open, col));
            return grabbed(table->viewport()).pixelColor(cell.left() + 1, cell.center().y()) ==
                   toQColor(clBlue);
        };
        QVERIFY(framed(column("i")));
        QVERIFY(!framed(column("k")));
        type(QStringLiteral("\t"));
        QVERIFY(!framed(column("i")));
        QVERIFY(framed(column("k")));
        type(QStringLiteral("3"));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QVERIFY(framed(column("k")));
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
        QCOMPARE(f.engine_.Shown.step, step);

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
            QVERIFY2(description.endsWith(QStringLiteral("; %1; %2").arg(spoken, score)),
                     qPrintable(description));

        // The demonstration tab draws the plain record: the exercise leaves no mark on its code view, value
        // boxes or screen.
        for (TForm1 *w : {&f, &plain})
            w->PageControl1->setCurrentIndex(0);
        for (const char *panel : {"Panel8", "Panel2"})
            QCOMPARE(grabbed(f.findChild<QWidget *>(panel)), grabbed(plain.findChild<QWidget *>(panel)));
    }

    // A cell of the open row keeps the keys that type: the P key on the Russian layout types "з" into the
    // screen's cell, where anywhere else it would hand the run to the timer.
    void shouldTypeTheRussianLetterOfThePKeyIntoTheScreensCell()
    {
        TForm1 f;
        runTo(f, 3);
        clickCell(f, 3, column("Экран"));
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(box);
        typeRussianP(f);
        QCOMPARE(box->text(), QStringLiteral("з"));
        QVERIFY(f.bbNext->isEnabled());
        QVERIFY(!f.Timer1->Enabled());
        // With the focus on the table instead, the key pauses as P does.
        f.tracePage_->table()->setFocus();
        typeRussianP(f);
        QVERIFY(f.Timer1->Enabled());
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
        QTest::newRow("the open row of a judged step shows the first answer as judged") << "A[0]=5 next back"
                                                                                        << "Верно 0 из 1"
                                                                                        << "2:A[0]"
                                                                                        << "5"
                                                                                        << "wrong";
        QTest::newRow("and takes no answer in a cell left empty, nor counts one")
            << "A[0]=5 next back A[1]=1 next"
            << "Верно 0 из 1"
            << "2:A[1]"
            << ""
            << "white";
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
                QCOMPARE(f.engine_.Shown.step, 1);
            } else if (action == "click") {
                continue;
            } else if (action.toInt() > 0) {
                clickCell(f, action.toInt() - 1, column("i"));
                QCOMPARE(f.engine_.Shown.step, action.toInt());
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
        QVERIFY(near(f.tracePage_->listing()->width(), TracePage::ListingWidth));
        QVERIFY(near(f.tracePage_->width(), 1048));
        // The back row reads the table as it reads the listing: its text is no smaller, and each header
        // stands whole in its column.
        QVERIFY2(table->font().pixelSize() >= Zoom::inset(f.tracePage_->listing(), TraceListing::FontHeight),
                 qPrintable(QString::number(table->font().pixelSize())));
        const QFontMetrics header(table->horizontalHeader()->font());
        for (int c = 0; c < Headers.size(); ++c)
            QVERIFY2(header.horizontalAdvance(Headers[c]) < table->columnWidth(c), qPrintable(Headers[c]));
        // Scrolled to its end, the view shows whole rows: none under the header at the top, none cut at the
        // bottom.
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(39, 0))));
        QVERIFY(table->verticalScrollBar()->value() > 0);
        QCOMPARE(table->rowViewportPosition(table->rowAt(0)), 0);
        QCOMPARE(table->viewport()->height() % table->rowHeight(0), 0);
        // The run bar lies below the table, its buttons at the zoom of the designed ones.
        const TBitBtn *next = f.tracePage_->runBar()->standIn(f.bbNext);
        QCOMPARE(next->size(), f.bbNext->size());
        QVERIFY(next->geometry().bottom() < f.tracePage_->height());
        QVERIFY(next->mapTo(f.tracePage_, QPoint()).y() >= table->geometry().bottom());
    }

    // A text too wide for its cell is cut there, and shown whole on hover and to a screen reader; one that
    // fits shows no tooltip.
    void shouldShowAClippedCellWholeOnHoverAndToAReader_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a long wrong answer") << 2 << "A[0]"
                                             << "-2147483648↵"
                                             << "-2147483648→0" << true << "-2147483648";
        QTest::newRow("two typed lines where nothing is printed")
            << 2 << "Экран"
            << "line one⇧line two↵"
            << "line one↵line two→—" << true << "line two";
        QTest::newRow("a short wrong answer fits") << 2 << "A[0]"
                                                   << "10↵"
                                                   << "10→0" << false << "10";
        QTest::newRow("a printed value fits") << 25 << "Экран"
                                              << "↵"
                                              << "  0" << false << "0";
    }
    void shouldShowAClippedCellWholeOnHoverAndToAReader()
    {
        QFETCH(int, step);
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, clipped);
        QFETCH(QString, heard);
        TForm1 f;
        runTo(f, step - 1);
        TraceTable *table = f.tracePage_->table();
        if (keys != QStringLiteral("↵")) {
            clickCell(f, step - 1, column(name));
            type(keys);
        } else {
            f.bbNext->click();
        }
        QCOMPARE(f.engine_.Shown.step, step);
        QCOMPARE(text(f, step - 1, column(name)), shown);
        QCOMPARE(table->clipped(step - 1, column(name)), clipped);
        const QRect cell = table->visualRect(table->model()->index(step - 1, column(name)));
        QVERIFY(table->viewport()->rect().contains(cell));
        QToolTip::hideText();
        QHelpEvent hover(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &hover);
        QCOMPARE(QToolTip::isVisible(), clipped);
        if (clipped)
            QVERIFY2(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() == shown,
                     qPrintable(QToolTip::text()));
        QToolTip::hideText();
        // A reader gets the whole of what was typed.
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(table);
        const QString spoken =
            cells->tableInterface()->cellAt(step - 1, column(name))->text(QAccessible::Name);
        QVERIFY2(spoken.contains(heard), qPrintable(spoken));
    }

    // The arrows are drawn at the text's size: the screen's line break as tall as a digit beside it.
    void shouldDrawTheLineBreakAsLargeAsTheText()
    {
        TForm1 f;
        runTo(f, 47);
        QTableView *table = f.tracePage_->table();
        const QImage image = grabbed(table->viewport());
        // The height of the ink in a cell: its rows with a pixel darker than the cell's background.
        const auto inkHeight = [&](int row) {
            const QRect cell =
                table->visualRect(table->model()->index(row, column("Экран"))).adjusted(2, 2, -3, -3);
            int top = -1, bottom = -1;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        top = top < 0 ? y : top;
                        bottom = y;
                    }
            return top < 0 ? 0 : bottom - top + 1;
        };
        QCOMPARE(text(f, 46, column("Экран")), QString(QChar(0x21B5)));
        const int digit = inkHeight(44), lineBreak = inkHeight(46);
        QVERIFY2(digit > 0 && lineBreak * 10 >= digit * 8,
                 qPrintable(QStringLiteral("%1 < %2").arg(lineBreak).arg(digit)));
    }

    // The trace tab's run bar: after every command, from either tab, its Start, Next and Back are as the
    // designed buttons are (enabled, caption, glyph, tooltip, description) and its count says what the
    // designed one says; its buttons give the same commands.
    void shouldRunFromTheTraceTabAsFromTheDemonstration_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("before a run") << QStringList{};
        QTest::newRow("Start and Next on the bar") << QStringList{"Start", "Next", "Next"};
        QTest::newRow("Back on the bar") << QStringList{"Start", "Next", "Next", "Next", "Back", "Back"};
        QTest::newRow("Auto, then Pause twice") << QStringList{"Auto", "Pause", "Next", "Pause"};
        QTest::newRow("Stop") << QStringList{"Start", "Next", "Stop"};
        QTest::newRow("to the end of the run, and Back into it")
            << QStringList{"Start", "end", "Back", "Next"};
        QTest::newRow("a jump by a click on a row") << QStringList{"Start", "Next", "Next", "Next", "click"};
        QTest::newRow("Start again after a run") << QStringList{"Start", "end", "Start"};
    }
    void shouldRunFromTheTraceTabAsFromTheDemonstration()
    {
        QFETCH(QStringList, commands);
        TForm1 f;
        runTo(f, 0);
        TraceBar *bar = f.tracePage_->runBar();
        const QList<TBitBtn *> designed{f.bbStart, f.bbNext, f.bbBack};
        const auto same = [&](const QString &after) {
            for (int n = 0; n < designed.size(); ++n) {
                const TBitBtn *button = designed[n], *standIn = bar->button(n);
                QCOMPARE(bar->standIn(button), standIn);
                QVERIFY2(standIn->isVisible(), qPrintable(after));
                QVERIFY2(standIn->isEnabled() == button->isEnabled(),
                         qPrintable(after + ": " + button->text()));
                QCOMPARE(standIn->text(), button->text());
                QCOMPARE(standIn->Glyph(), button->Glyph());
                QCOMPARE(standIn->toolTip(), button->toolTip());
                QVERIFY(!standIn->toolTip().isEmpty());
                QAccessibleInterface *spoken =
                    QAccessible::queryAccessibleInterface(const_cast<TBitBtn *>(standIn));
                QCOMPARE(spoken->role(), QAccessible::Button);
                QCOMPARE(spoken->text(QAccessible::Name), button->text());
                // A screen reader on the bar's Next hears the step as on the designed one.
                QCOMPARE(spoken->text(QAccessible::Description),
                         QAccessible::queryAccessibleInterface(const_cast<TBitBtn *>(button))
                             ->text(QAccessible::Description));
            }
            QCOMPARE(bar->count()->Caption(), f.lbStep->Caption());
        };
        same(QStringLiteral("at first"));
        int step = 0;
        for (const QString &command : commands) {
            const int before = f.engine_.Shown.step;
            if (command == "Start" || command == "Next" || command == "Back") {
                TBitBtn *button = bar->button(int(QStringList{"Start", "Next", "Back"}.indexOf(command)));
                QVERIFY2(button->isEnabled(), qPrintable(command));
                QTest::mouseClick(button, Qt::LeftButton);
                step = command == "Start" ? 1 : command == "Next" ? before + 1 : before - 1;
            } else if (command == "Auto") {
                f.bbAuto->click();
                step = 1;
            } else if (command == "Pause") {
                f.bbPauseAuto->click();
            } else if (command == "Stop") {
                f.bbStop->click();
                step = 0;
            } else if (command == "end") {
                while (bar->button(1)->isEnabled())
                    QTest::mouseClick(bar->button(1), Qt::LeftButton);
                step = Expected::StepsPerRun;
            } else if (command == "click") {
                clickCell(f, 1, column("i"));
                step = 2;
            }
            QCOMPARE(f.engine_.Shown.step, step);
            same(QStringLiteral("after ") + command);
        }
    }

    // The trace tab first opened during a run makes its bar then: its Start and Next describe the step
    // already taken, as the designed ones do.
    void shouldDescribeTheStepOnABarMadeDuringARun()
    {
        TForm1 f;
        showActive(f);
        f.bbStart->click();
        f.bbNext->click();
        QVERIFY(openTrace(f));
        QVERIFY(f.bbNext->accessibleDescription().startsWith(QStringLiteral("Строка 7:")));
        for (TBitBtn *button : {f.bbStart, f.bbNext})
            QCOMPARE(f.tracePage_->runBar()->standIn(button)->accessibleDescription(),
                     button->accessibleDescription());
    }

    // A command given on the trace tab leaves the keyboard's focus there, on the bar's button for what comes
    // next or on the table, never on a button of the hidden demonstration tab.
    void shouldKeepTheFocusOnTheTraceTab()
    {
        TForm1 f;
        runTo(f, 0);
        TraceBar *bar = f.tracePage_->runBar();
        bar->button(0)->setFocus();
        QTest::keyClick(bar->button(0), Qt::Key_Space);
        QCOMPARE(f.engine_.Shown.step, 1);
        QCOMPARE(QApplication::focusWidget(), bar->button(1));
        // Pause and Stop, as their keys give them, have no button on the bar.
        f.bbPauseAuto->click();
        QVERIFY(f.engine_.Auto);
        QCOMPARE(QApplication::focusWidget(), f.tracePage_->table());
        f.bbStop->click();
        QCOMPARE(f.engine_.Shown.step, 0);
        QCOMPARE(QApplication::focusWidget(), f.tracePage_->table());
        // Tab goes from the table to the bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar->button(0));
    }

    // The count of right answers is spoken, not only shown: after each step that judged, and at the end of
    // the run, however it ended.
    void shouldSayTheCountAtTheEndOfARun_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("the run ends by itself") << false;
        QTest::newRow("Stop ends the run") << true;
    }
    void shouldSayTheCountAtTheEndOfARun()
    {
        QFETCH(bool, stopped);
        TForm1 f;
        runTo(f, 1);
        clickCell(f, 1, column("A[0]"));
        type(QStringLiteral("5↵")); // step 2 writes 0: wrong
        QVERIFY(f.lbStep->accessibleDescription().endsWith(QStringLiteral("; Верно 0 из 1")));
        f.bbNext->click();
        QVERIFY2(!f.lbStep->accessibleDescription().contains(QStringLiteral("Верно")),
                 qPrintable(f.lbStep->accessibleDescription()));
        if (stopped)
            f.bbStop->click();
        else
            while (f.bbNext->isEnabled())
                f.bbNext->click();
        QVERIFY2(f.lbStep->accessibleDescription().endsWith(QStringLiteral("; Верно 0 из 1")),
                 qPrintable(f.lbStep->accessibleDescription()));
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
