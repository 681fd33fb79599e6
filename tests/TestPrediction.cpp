// SPDX-License-Identifier: MIT
// The exercise: the learner types predicted final values into the cells between runs, and the end of a run
// judges them.

#include "TestMain.h"

#include "window/Unit1.h"

#include <QAccessible>
#include <QToolTip>

namespace {

// The array after a whole run.
const std::array<int, 11> Final{5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10};

// Counts the focus that the watched widgets take themselves.
class FocusWatch : public QObject
{
public:
    // A filter sees the events sent to the widget it is installed on and not those of its
    // children, so a box taking the focus inside a watched cell adds nothing here.
    int focused = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a FocusIn and 0 for anything else. Returning false lets the
        // event go on to the widget, so watching does not change what happens.
        focused += event->type() == QEvent::FocusIn;
        return false;
    }
};

} // namespace

// The helpers stand before the private slots section, or Qt Test would look at them as tests. They
// drive the window by real mouse and key events and read the outcome from the engine, the labels
// and the boxes. Each test makes its own form, so predictions and verdicts never carry over.
class TestPrediction : public QObject
{
    Q_OBJECT

    // A click in the middle of cell j, on whatever the cell shows there.
    static void clickCell(TForm1 &f, int j)
    {
        // Before the first visit there is no box in the cell and childAt gives null, so the cell
        // itself is clicked. Later the box lies there and has to get the click, at the same point
        // turned into its own coordinates.
        const QPoint middle = f.ZA[j]->rect().center();
        QWidget *under = f.ZA[j]->childAt(middle);
        QWidget *target = under ? under : f.ZA[j];
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(f.ZA[j], middle));
    }
    // Clicks into cell j and types, as the learner does.
    static void typeInto(TForm1 &f, int j, const QString &keys)
    {
        clickCell(f, j);
        // The keys go to whatever has the focus after the click and not to a named box. That works
        // when the click itself makes the box, and during a run it shows that typing cannot reach
        // a cell. An empty string just enters the cell.
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // The tooltip that resting the mouse on the middle of cell j brings up, if any.
    static QString tooltipOf(TForm1 &f, int j)
    {
        // Qt has one tooltip for the whole application, so an earlier one is dismissed before this
        // cell is asked.
        QToolTip::hideText();
        const QPoint middle = f.ZA[j]->rect().center();
        QWidget *under = f.ZA[j]->childAt(middle);
        QWidget *target = under ? under : f.ZA[j];
        // Sending the help event directly saves waiting for the hover delay. It carries the point
        // twice, in the target's coordinates and on the screen, as a real one does.
        QHelpEvent rest(QEvent::ToolTip, target->mapFrom(f.ZA[j], middle), f.ZA[j]->mapToGlobal(middle));
        QApplication::sendEvent(target, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    static QString predictions(const TForm1 &f)
    {
        // This reads what the engine has taken and not the text of the boxes, so an edit that was
        // never passed on shows up as a difference. A single 8 in cell 3 reads "- - - 8 - - - - -
        // - -".
        QStringList all;
        for (const auto &p : f.engine_.Prediction)
            all << (p ? QString::number(*p) : QStringLiteral("-"));
        return all.join(QLatin1Char(' '));
    }
    // The colour of each index label, as one letter: etched, Green or Red.
    static QString indexes(const TForm1 &f)
    {
        // Disabled is looked at first, because an unjudged label is etched whatever its colour. An
        // unexpected colour gives a question mark, which no expected string contains. With cells 0
        // and 7 right and 3 wrong the result is "G..R...G...".
        QString shown;
        for (const TLabel *index : f.IndexLabel)
            shown += !index->isEnabled()             ? QLatin1Char('.')
                     : index->FontColor() == clGreen ? QLatin1Char('G')
                     : index->FontColor() == clRed   ? QLatin1Char('R')
                                                     : QLatin1Char('?');
        return shown;
    }
    static void runToTheEnd(TForm1 &f, bool automatic)
    {
        if (automatic) {
            // With a day between ticks the real timer stays out of the test, and the loop emits
            // the ticks itself. It ends when the program's last step switches the timer off.
            f.Timer1->setInterval(24 * 3600 * 1000);
            QTest::mouseClick(f.bbAuto, Qt::LeftButton);
            while (f.Timer1->Enabled())
                emit f.Timer1->OnTimer(f.Timer1);
        } else {
            QTest::mouseClick(f.bbStart, Qt::LeftButton);
            // Next is disabled when the run ends, so the loop needs no count of steps. Start has
            // already run the first one.
            while (f.bbNext->isEnabled())
                QTest::mouseClick(f.bbNext, Qt::LeftButton);
        }
    }

private slots:
    // The end of a run hands the focus from the button it disabled to Start, never through a cell, which
    // takes predictions again only then: a screen reader would speak a cell the learner did not enter.
    void shouldNeverPassTheFocusThroughACellAsARunEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Stop by a key on Stop") << "stop";
        QTest::newRow("Stop in automatic mode by a key on Pause") << "pause";
        QTest::newRow("the last Next by a key on Next") << "next";
        QTest::newRow("the last tick with the focus on Pause") << "tick";
    }
    void shouldNeverPassTheFocusThroughACellAsARunEnds()
    {
        QFETCH(QString, ending);
        TForm1 f;
        showActive(f);
        f.Timer1->setInterval(24 * 3600 * 1000);
        // The row decides the mode first: Pause can have the focus in an automatic run, and Next
        // or Stop belong to a run by hand.
        QTest::mouseClick(ending == "pause" || ending == "tick" ? f.bbAuto : f.bbStart, Qt::LeftButton);
        // For the last Next and the last tick, the first step and ninety more bring the run to
        // step 91 of 92, so that the action watched below is the one that ends it.
        if (ending == "next" || ending == "tick" || ending == "back")
            for (int s = 0; s < (ending == "back" ? 5 : 90); ++s)
                ending == "tick" ? emit f.Timer1->OnTimer(f.Timer1) : f.bbNext->click();
        QWidget *on = ending == "stop"   ? f.bbStop
                      : ending == "next" ? f.bbNext
                      : ending == "back" ? f.bbBack
                                         : f.bbPauseAuto;
        on->setFocus();
        // Without the focus on the button to begin with, the end of the run would have nothing to
        // hand over and the checks below would prove nothing.
        QVERIFY(on->hasFocus());
        QList<QWidget *> focused;
        // The watch starts after the focus is in place, so the list holds just the changes that
        // the end of the run causes. It sees passing stops too, which a look at the final focus
        // would miss.
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, &f, [&](QWidget *, QWidget *now) { focused << now; });
        if (ending == "tick")
            emit f.Timer1->OnTimer(f.Timer1);
        else if (ending == "back")
            QTest::keyClick(on, Qt::Key_F2, Qt::ControlModifier);
        else
            QTest::keyClick(ending == "pause" ? f.bbStop : on, Qt::Key_Space);
        disconnect(watch);
        // This makes sure that the run really ended, because the focus checks mean nothing if it
        // still goes on.
        QVERIFY(f.engine().MayChangeVariant());
        // A null entry means that for a moment no widget had the focus, which is allowed. A panel
        // is a cell and an in-place edit is its box, and neither may appear.
        for (QWidget *w : focused)
            QVERIFY2(!w || (!qobject_cast<TPanel *>(w) && !qobject_cast<TInplaceEdit *>(w)),
                     qPrintable(w->objectName()));
        QCOMPARE(QApplication::focusWidget(), f.bbStart);
        // No cell was entered, so the boxes must not have been made either.
        QCOMPARE(f.PredictionEdit[0], nullptr);
    }

    void shouldTakeWhatTheLearnerTypes_data()
    {
        // The text shown and the prediction taken are separate columns because they can differ: a
        // lone minus may be typed, yet it leaves an empty box and no prediction.
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("predicted");
        QTest::newRow("a number") << 3 << "8"
                                  << "8"
                                  << "- - - 8 - - - - - - -";
        QTest::newRow("a negative number") << 0 << "-12"
                                           << "-12"
                                           << "-12 - - - - - - - - - -";
        QTest::newRow("letters are ignored") << 1 << "x7y"
                                             << "7"
                                             << "- 7 - - - - - - - - -";
        QTest::newRow("a second minus is ignored") << 2 << "-4-"
                                                   << "-4"
                                                   << "- - -4 - - - - - - - -";
        QTest::newRow("a minus after a digit is ignored") << 2 << "4-"
                                                          << "4"
                                                          << "- - 4 - - - - - - - -";
        QTest::newRow("the largest integer") << 10 << "2147483647"
                                             << "2147483647"
                                             << "- - - - - - - - - - 2147483647";
        // The first ten digits make the largest 32-bit integer. The eleventh would go past it, so
        // that key is dropped and the number stays.
        QTest::newRow("a digit beyond the integer range is refused") << 10 << "21474836470"
                                                                     << "2147483647"
                                                                     << "- - - - - - - - - - 2147483647";
        // The check comes at each key: 214748364 fits, the final 8 would make one too many and is
        // refused. What remains is the nine-digit number, not the largest integer.
        QTest::newRow("one more than the largest is refused") << 9 << "2147483648"
                                                              << "214748364"
                                                              << "- - - - - - - - - 214748364 -";
        // The negative side reaches one further than the positive, so here the same final 8 is
        // accepted.
        QTest::newRow("the smallest integer") << 9 << "-2147483648"
                                              << "-2147483648"
                                              << "- - - - - - - - - -2147483648 -";
        QTest::newRow("leading zeros are written away") << 4 << "007"
                                                        << "7"
                                                        << "- - - - 7 - - - - - -";
        QTest::newRow("a lone minus is no prediction") << 5 << "-"
                                                       << ""
                                                       << "- - - - - - - - - - -";
    }
    void shouldTakeWhatTheLearnerTypes()
    {
        QFETCH(int, cell);
        QFETCH(QString, keys);
        TForm1 f;
        showActive(f);
        typeInto(f, cell, keys);
        // Return ends the edit, and the tidying of "007" or a lone minus is checked after it. The
        // box is read by its index, because the focus has moved on by then.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTEST(f.PredictionEdit[cell]->text(), "shown");
        QTEST(predictions(f), "predicted");
    }

    // Tab reaches the cells before any box is made: each cell hands the focus to its box.
    void shouldReachTheCellsByTabAndShiftTab()
    {
        TForm1 f;
        showActive(f);
        f.mOut->setFocus();
        QTest::keyClick(f.mOut, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[0]);
        // Backwards from Start the cells are entered at the end, so the box of A[10] gets the
        // focus and not that of A[0].
        f.bbStart->setFocus();
        QTest::keyClick(f.bbStart, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[10]);
        // During a run the cells take no focus: Tab from the screen goes to the buttons.
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        f.mOut->setFocus();
        QTest::keyClick(f.mOut, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.bbNext);
    }

    void shouldMoveThroughTheCellsByReturnAndTab()
    {
        TForm1 f;
        showActive(f);
        typeInto(f, 0, QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[1]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[1]);
        // No key but Return and Tab passed these on, so leaving a box by either takes its text.
        // Cell 2 was visited and left empty, and remains without a prediction.
        QCOMPARE(predictions(f), QStringLiteral("5 6 - - - - - - - - -"));
        // Return in the last cell moves on to Start.
        typeInto(f, 10, QStringLiteral("10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.bbStart);
    }

    // The first way into a cell makes the boxes and puts the focus straight into one: a cell never takes the
    // focus itself, or assistive technology would be told that the cell has it after the box.
    void shouldNeverFocusACellOnTheWayToItsBox_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Tab from the screen") << 0;
        QTest::newRow("Shift+Tab from Start") << 1;
        QTest::newRow("a click into cell 4") << 2;
    }

    void shouldNeverFocusACellOnTheWayToItsBox()
    {
        QFETCH(int, way);
        TForm1 f;
        showActive(f);
        FocusWatch cells;
        // The filters go on before the first visit, since it is the making of the boxes that could
        // let a cell take the focus for a moment.
        for (TPanel *cell : f.ZA)
            cell->installEventFilter(&cells);
        if (way == 0) {
            f.mOut->setFocus();
            QTest::keyClick(f.mOut, Qt::Key_Tab);
        } else if (way == 1) {
            f.bbStart->setFocus();
            QTest::keyClick(f.bbStart, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            clickCell(f, 4);
        }
        // Tab enters at the first cell, Shift+Tab at the last and a click at the cell clicked. The
        // count below then shows that the cell was passed over on the way.
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[way == 0 ? 0 : way == 1 ? 10 : 4]);
        QCOMPARE(cells.focused, 0);
    }

    // Tab and Shift+Tab select what the cell holds, so that typing replaces it, as in any line edit; the
    // selection comes once the focus has moved, when the event loop next runs or at the first key.
    void shouldSelectWhatACellHoldsWhenTabReachesIt_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("loopRunsFirst");
        QTest::newRow("Tab, then a key at once") << false << false;
        QTest::newRow("Tab, then a key once the event loop has run") << false << true;
        QTest::newRow("Shift+Tab, then a key at once") << true << false;
        QTest::newRow("Shift+Tab, then a key once the event loop has run") << true << true;
    }

    void shouldSelectWhatACellHoldsWhenTabReachesIt()
    {
        QFETCH(bool, backwards);
        QFETCH(bool, loopRunsFirst);
        TForm1 f;
        showActive(f);
        // Cells 1 and 3 are the neighbours of cell 2, where the move starts, so Tab and Shift+Tab
        // both arrive at a box that already holds a 7.
        for (int j : {1, 3}) {
            typeInto(f, j, QStringLiteral("7"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        clickCell(f, 2);
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        TInplaceEdit *reached = f.PredictionEdit[backwards ? 1 : 3];
        QCOMPARE(QApplication::focusWidget(), reached);
        // One case lets the delayed selection happen and looks at it. The other sends the key at
        // once, so the key itself has to find the text selected.
        if (loopRunsFirst) {
            QCoreApplication::processEvents();
            QCOMPARE(reached->selectedText(), QStringLiteral("7"));
        }
        QTest::keyClicks(reached, QStringLiteral("8"));
        // Had the 7 not been selected, the box would now hold both digits.
        QCOMPARE(reached->text(), QStringLiteral("8"));
    }

    void shouldUndoAnEditByEscAndClearByEmptyingTheCell()
    {
        TForm1 f;
        showActive(f);
        typeInto(f, 6, QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        typeInto(f, 6, QStringLiteral("23"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Esc goes back to the prediction last taken, 1, and not to an empty box. The focus stays,
        // so the learner can type again at once.
        QCOMPARE(f.PredictionEdit[6]->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), f.PredictionEdit[6]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Leaving after Esc takes the restored text, so nothing of the dropped edit may reach the
        // engine.
        QCOMPARE(f.engine_.Prediction[6], std::optional<std::int32_t>(1));
        typeInto(f, 6, QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // An emptied cell is no prediction at all. A 0 here would be judged as an answer, and 0 is
        // the right one for A[5].
        QCOMPARE(f.engine_.Prediction[6], std::nullopt);
    }

    void shouldJudgeThePredictionsAtTheEndOfARun_data()
    {
        QTest::addColumn<QStringList>("typed"); // per cell, empty for none
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("indexes");
        // The lists some and none start with eleven empty strings, one per cell, while right and
        // wrong start without entries and are filled by the loop.
        QStringList right, wrong, some(11), none(11);
        for (int j = 0; j <= 10; ++j) {
            right << QString::number(Final[j]);
            // Typing each cell's own index is right for A[10] alone, where the final value is also
            // 10. That makes 1 of 11.
            wrong << QString::number(j);
        }
        // The final A[0] is 5 and A[7] is 2, so these two are right. A[3] ends as 8, so the 3 is
        // wrong: 2 of 3.
        some[0] = "5";
        some[3] = "3";
        some[7] = "2";
        // Each set is judged after a run by hand and after an automatic one, because the last step
        // comes from a different place in each and the verdict must be the same.
        for (bool automatic : {false, true}) {
            const char *how = automatic ? "automatic" : "manual";
            QTest::addRow("all right, %s run", how) << right << automatic << "Все ответы верны!"
                                                    << "GGGGGGGGGGG";
            QTest::addRow("all wrong but the last, %s run", how) << wrong << automatic << "Верно 1 из 11"
                                                                 << "RRRRRRRRRRG";
            QTest::addRow("three predicted, %s run", how) << some << automatic << "Верно 2 из 3"
                                                          << "G..R...G...";
            // With nothing predicted the verdict stays empty instead of counting 0 of 0, and the
            // labels stay etched.
            QTest::addRow("none predicted, %s run", how) << none << automatic << ""
                                                         << "...........";
        }
    }
    void shouldJudgeThePredictionsAtTheEndOfARun()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, automatic);
        TForm1 f;
        showActive(f);
        for (int j = 0; j <= 10; ++j)
            if (!typed[j].isEmpty()) {
                // Cells without an entry are not even clicked, so in the row with none no box is
                // ever made.
                typeInto(f, j, typed[j]);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        runToTheEnd(f, automatic);
        QVERIFY(f.bbStart->isEnabled());
        QTEST(f.lbVerdict->Caption(), "verdict");
        QTEST(indexes(f), "indexes");
        // The predictions stand where they were typed, to be read against the verdict; a learner who typed
        // none never had the boxes made.
        for (int j = 0; j <= 10; ++j)
            QCOMPARE(f.PredictionEdit[j] ? f.PredictionEdit[j]->text() : QString(), typed[j]);
    }

    void shouldJudgeNothingWhenTheRunIsStopped()
    {
        TForm1 f;
        showActive(f);
        typeInto(f, 0, QStringLiteral("5"));
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        // Start and ninety Nexts reach step 91 of 92. Stopping one step short must still judge
        // nothing, although the prediction of 5 would be right.
        for (int n = 0; n < 90; ++n)
            QTest::mouseClick(f.bbNext, Qt::LeftButton);
        QTest::mouseClick(f.bbStop, Qt::LeftButton);
        QCOMPARE(f.lbVerdict->Caption(), QStringLiteral("Ответ проверяется в конце программы"));
        QCOMPARE(indexes(f), QStringLiteral("..........."));
    }

    void shouldClearTheVerdictOnAnEditOrANewRun()
    {
        TForm1 f;
        showActive(f);
        typeInto(f, 0, QStringLiteral("5"));
        runToTheEnd(f, false);
        QCOMPARE(f.lbVerdict->Caption(), QStringLiteral("Верно 1 из 1"));
        // The key alone clears the verdict, with no Return. It counted one answer, and would no
        // longer fit what the cells show.
        typeInto(f, 1, QStringLiteral("6"));
        QCOMPARE(f.lbVerdict->Caption(), QString());
        QCOMPARE(indexes(f), QStringLiteral("..........."));

        runToTheEnd(f, false);
        QCOMPARE(f.lbVerdict->Caption(), QStringLiteral("Верно 2 из 2"));
        // A new run clears the verdict at its first step, not at its end, though the predictions
        // themselves are unchanged.
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        QCOMPARE(f.lbVerdict->Caption(), QString());
        QCOMPARE(indexes(f), QStringLiteral("..........."));
    }

    void shouldShowTheProgramsValuesAndTakeNoEditDuringARun()
    {
        TForm1 f;
        showActive(f);
        typeInto(f, 0, QStringLiteral("9"));
        // Start takes the prediction as it stands, still being typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(f.engine_.Prediction[0], std::optional<std::int32_t>(9));
        QCOMPARE(QApplication::focusWidget(), f.bbNext);
        // One visit to cell 0 made the boxes of all the cells, so each pointer is valid here. They
        // are hidden and not deleted, because their text is shown again after the run.
        for (TInplaceEdit *edit : f.PredictionEdit)
            QVERIFY(!edit->isVisible());
        // With its box hidden the cell gets the click itself and must not open it again, so the 7
        // goes to whichever widget has the focus.
        clickCell(f, 0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(f.engine_.Prediction[0], std::optional<std::int32_t>(9));
        QCOMPARE(f.ZA[0]->Caption(), QStringLiteral("?!"));
    }

    void shouldTellAssistiveTechnologyThePredictionsAndTheVerdict()
    {
        TForm1 f;
        showActive(f);
        // Both lambdas ask through the accessible interface, as a screen reader does, so they
        // check what is spoken and not what is painted.
        const auto value = [](QObject *o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Value);
        };
        const auto name = [](QObject *o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
        };
        typeInto(f, 3, QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A[3] ends as 8 and A[4] as 9, so this pair gives one right answer and one wrong one to
        // be told.
        typeInto(f, 4, QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(value(f.ZA[3]), QStringLiteral("прогноз 8"));
        QCOMPARE(value(f.ZA[5]), QStringLiteral("не задано"));
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        // During the run the value belongs to the program, which has not set A[3] yet. Telling the
        // prediction here would pass it off as the program's value.
        QCOMPARE(value(f.ZA[3]), QStringLiteral("не задано"));
        runToTheEnd(f, false);
        QCOMPARE(value(f.ZA[3]), QStringLiteral("прогноз 8, верно"));
        QCOMPARE(value(f.ZA[4]), QStringLiteral("прогноз 4, неверно"));
        QCOMPARE(name(f.lbVerdict), QStringLiteral("Верно 1 из 2"));
        // The verdict names the wrong answer with the right value.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.bbStart)->text(QAccessible::Description),
                 QStringLiteral("Программа закончена...; Верно 1 из 2; A[4]: неверно, 9, а не 4"));
    }

    // Between runs a cell says that a value can be typed into it, before the learner has entered any cell and
    // after; during a run it says nothing.
    void shouldOfferThePredictionByTooltipBetweenRuns()
    {
        TForm1 f;
        showActive(f);
        const QString offer = QStringLiteral("Введите прогноз: чему будет равен A[7] в конце программы");
        QCOMPARE(tooltipOf(f, 7), offer);
        // Entering cell 2 makes the boxes, so from now on the mouse over cell 7 rests on a box and
        // not on the bare cell. Both have to give the same offer.
        typeInto(f, 2, QStringLiteral("4"));
        QCOMPARE(tooltipOf(f, 7), offer);
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        QCOMPARE(tooltipOf(f, 7), QString());
        // Stopping is enough to bring the offer back: the cells take predictions whenever no run
        // is going on, not just after a finished one.
        QTest::mouseClick(f.bbStop, Qt::LeftButton);
        QCOMPARE(tooltipOf(f, 7), offer);
    }

    // A box fills its cell in a smaller, slanted form of the cell's font at every zoom: made at the zoom the
    // window opened at (a netbook's), and zoomed after it was made.
    void shouldFitTheBoxesToTheirCellsAtEveryZoom_data()
    {
        QTest::addColumn<QList<qreal>>("zooms");
        QTest::newRow("made at 1, zoomed to 2 and back") << QList<qreal>{1.0, 2.0, 1.0};
        QTest::newRow("made at 0.81, zoomed to 1.5 and 1") << QList<qreal>{0.81, 1.5, 1.0};
        QTest::newRow("made at 1.25, zoomed to 0.75") << QList<qreal>{1.25, 0.75};
    }
    void shouldFitTheBoxesToTheirCellsAtEveryZoom()
    {
        QFETCH(QList<qreal>, zooms);
        TForm1 f;
        // The zoom is set before any box exists, so the boxes are made at this size. The first
        // pass of the loop sets it again and checks them as made.
        f.SetZoom(zooms.first());
        showActive(f);
        typeInto(f, 3, QStringLiteral("8"));
        for (qreal zoom : zooms) {
            f.SetZoom(zoom);
            for (int j = 0; j <= 10; ++j) {
                const TInplaceEdit *box = f.PredictionEdit[j];
                // A box is a child of its cell, so both rectangles are in the cell's coordinates
                // and can be compared directly.
                QCOMPARE(box->geometry(), f.ZA[j]->clientRect());
                // The multiplication comes first, as 4 / 5 in integers is 0. A cell font of 24
                // pixels gives 96 / 5, which is 19 in the box.
                QCOMPARE(box->font().pixelSize(), f.ZA[j]->font().pixelSize() * 4 / 5);
                QVERIFY(box->font().italic());
                QVERIFY(!box->font().bold());
            }
        }
    }

    // Without a prediction the cells look as designed, even after a visit; a prediction is grey and slanted,
    // unlike the program's maroon.
    void shouldLookAsDesignedWithoutAPrediction()
    {
        // One form is never typed into and serves as the picture to compare with, so no stored
        // image is needed and the result does not depend on the fonts of the machine.
        TForm1 designed, f;
        for (TForm1 *form : {&designed, &f})
            showActive(*form);
        typeInto(f, 2, QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Both windows are brought to the same state, with the focus on Start and then on nothing,
        // so that a focus frame or a text cursor does not make the pictures differ.
        f.bbStart->setFocus();
        designed.bbStart->setFocus();
        QApplication::setActiveWindow(&designed);
        f.bbStart->clearFocus();
        designed.bbStart->clearFocus();
        QCOMPARE(grabbed(f.Демонстрация), grabbed(designed.Демонстрация));

        typeInto(f, 2, QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage cell = grabbed(f.ZA[2]);
        // The glyphs' smoothed edges have other shades, so the test asks for more than a few
        // pixels of pure grey and not for an exact number.
        QVERIFY(countColour(cell, cell.rect(), toQColor(clGray)) > 20);
        // Not one pixel may have the maroon of the program's values, or a prediction could be
        // taken for a value that the program has set.
        QCOMPARE(countColour(cell, cell.rect(), toQColor(clMaroon)), 0);
        QVERIFY(grabbed(designed.ZA[2]) != cell);
    }
};

// The macro creates the application object before the test object, since no widget can be made
// without one, and returns Qt Test's result as the exit code.
POLYOBMEN_TEST_MAIN(TestPrediction)
#include "TestPrediction.moc"
