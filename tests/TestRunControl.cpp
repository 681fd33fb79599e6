// SPDX-License-Identifier: MIT
// Run control: the six buttons, their keys and the timer, pressed for real and checked against the modes they
// give.

#include "Expected.h"
#include "TestMain.h"

#include "window/Unit1.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>

namespace {

// The step states of one whole run, in the order a run performs them: 92 steps.
QList<int> runStates()
{
    // The place in this list is the number of steps already done, so the entry there is the step
    // that comes next: after one step it is 10, after two 20, after three 10 again. The random
    // test looks up the expected NextStep this way.
    QList<int> states{0};
    // Eleven rounds of two make 22 entries. The whole adds up as 1 + 22 + 1 + 22 + 2 + 20 + 1 + 22
    // + 1 = 92, so a changed bound here breaks the size check in the random test.
    for (int i = 0; i <= 10; ++i)
        states << 10 << 20;
    states << 30;
    for (int i = 0; i <= 10; ++i)
        states << 40 << 50;
    states << 60 << 70;
    // Five rounds of four steps, 20 entries; the other three loops go round eleven times with two
    // steps each.
    for (int i = 0; i <= 4; ++i)
        states << 80 << 83 << 85 << 90;
    states << 100;
    for (int i = 0; i <= 10; ++i)
        states << 110 << 120;
    // The last entry, at place 91: it is next once 91 steps are done, and performing it ends the
    // run.
    states << 170;
    return states;
}

// Object names, not captions. Their order decides the order of the captions that enabledButtons()
// returns, so expected strings such as "Next Stop Pause Back" have to follow it, and so does the
// caption list in the random test.
const QStringList ButtonNames{"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto", "bbBack"};

// What a key asks for; the button that does it decides whether anything happens.
enum class Command { NextOrStart, Back, FirstStep, Start, Auto, Pause, Stop, FocusedButton };

// One row of the key table, used in two ways: the table-driven test finds a row by its name, the
// random test picks one by number and reads from its command what the model should do.
struct Key
{
    // UTF-8, since one name is a Cyrillic letter. The test tables write several names in one
    // string with spaces between them, so a name must hold no space.
    const char *name;
    // Key and modifiers together; type() takes them apart again for QTest.
    QKeyCombination combination;
    Command command;
};

// The run keys, as a keyboard and a presentation remote send them.
const Key RunKeys[] = {
    {"PageDown", Qt::Key_PageDown, Command::NextOrStart},
    {"Right", Qt::Key_Right, Command::NextOrStart},
    {"F7", Qt::Key_F7, Command::NextOrStart},
    {"F8", Qt::Key_F8, Command::NextOrStart},
    {"PageUp", Qt::Key_PageUp, Command::Back},
    {"Left", Qt::Key_Left, Command::Back},
    {"Home", Qt::Key_Home, Command::FirstStep},
    {"F5", Qt::Key_F5, Command::Start},
    {"Shift+F5", Qt::SHIFT | Qt::Key_F5, Command::Start},
    {"F9", Qt::Key_F9, Command::Auto},
    {"Pause", Qt::Key_Pause, Command::Pause},
    {"P", Qt::Key_P, Command::Pause},
    // The P key on the Russian layout, which types "з".
    {"З", Qt::Key(RussianPKey), Command::Pause},
    {"Esc", Qt::Key_Escape, Command::Stop},
    {"Ctrl+F2", Qt::CTRL | Qt::Key_F2, Command::Stop},
    {"Return", Qt::Key_Return, Command::FocusedButton},
    {"Enter", Qt::Key_Enter, Command::FocusedButton},
    {"Space", Qt::Key_Space, Command::FocusedButton},
};

// Where the keyboard's focus is when a key comes.
enum Place { OnButton, TabStrip, ScreenBox, PredictionBox, Listing };
// The values of Place start at 0 and serve as places in PlaceNames, so the enum and the list of
// names must keep the same order.
const Place Places[] = {OnButton, TabStrip, ScreenBox, PredictionBox, Listing};
const char *const PlaceNames[] = {"focus on a button", "focus on the tab strip", "focus in the screen box",
                                  "focus in a prediction box", "focus on the listing tab"};

// Finds a key by the name a test table uses. An unknown name is a mistake in the table, not in the
// program, so qFatal ends the whole test run; as qFatal does not return, no return has to follow
// it.
const Key &keyNamed(const QString &name)
{
    for (const Key &key : RunKeys)
        if (name == QString::fromUtf8(key.name))
            return key;
    qFatal("no key %s", qPrintable(name));
}

} // namespace

// The tests here build a form of their own and drive it through the helpers below: press() clicks,
// type() sends keys, tick() stands in for the timer. They then read back the buttons, the focus,
// the step label and the engine's fields. Qt Test calls a function ending in _data first and runs
// the test of the same name once for each row it added.
class TestRunControl : public QObject
{
    Q_OBJECT

    static TBitBtn *button(TForm1 &f, const QString &caption)
    {
        // The comparison takes the whole caption as it stands, so the tests are tied to the exact
        // texts on the buttons. The result of findChild is used without a check: all the names in
        // ButtonNames must exist in the form.
        for (const QString &name : ButtonNames)
            if (auto *b = f.findChild<TBitBtn *>(name); b->text() == caption)
                return b;
        qFatal("no button %s", qPrintable(caption));
    }
    // The enabled buttons, by the captions the learner reads, e.g. "Start Auto".
    static QString enabledButtons(TForm1 &f)
    {
        // Collects in the order of ButtonNames, whatever order the buttons were enabled in, so two
        // equal sets of buttons give equal strings.
        QStringList on;
        for (const QString &name : ButtonNames) {
            auto *b = f.findChild<TBitBtn *>(name);
            if (b->isEnabled())
                on << b->text();
        }
        return on.join(QLatin1Char(' '));
    }
    // Asks the form for its focus child, not the application for its focus widget, so the answer
    // concerns this window alone.
    static QString focused(TForm1 &f) { return nameOf(f.focusWidget()); }
    // A button by its caption, any other widget by its name.
    static QString nameOf(const QWidget *w)
    {
        // qobject_cast gives null both for a null pointer and for a widget of another class; the
        // second condition tells the two apart, so a form without a focus gives "nothing" instead
        // of a crash.
        const auto *b = qobject_cast<const TBitBtn *>(w);
        return b ? b->text() : w ? w->objectName() : QStringLiteral("nothing");
    }
    // Gives the focus to a place as the learner does, by Tab or a click; a button keeps the focus that the
    // last command left it.
    static QWidget *focusOn(TForm1 &f, Place place)
    {
        // Returns the widget that has the focus afterwards, so a caller can send keys to it and
        // later see whether it kept the focus.
        switch (place) {
        case OnButton:
            break;
        case TabStrip:
            f.PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
            break;
        case ScreenBox:
            f.mOut->setFocus(Qt::TabFocusReason);
            break;
        case PredictionBox:
            QTest::mouseClick(f.ZA[0], Qt::LeftButton);
            break;
        case Listing:
            // The second tab has to be opened first: a widget on a hidden page does not get the
            // focus at once. As a side effect the current page is now 1, which callers that
            // compare the page must take into account.
            QTest::mouseClick(f.PageControl1->tabBar(), Qt::LeftButton, {},
                              f.PageControl1->tabBar()->tabRect(1).center());
            f.Memo1->setFocus(Qt::TabFocusReason);
            break;
        }
        return f.focusWidget();
    }
    static void press(TForm1 &f, const QString &caption)
    {
        // The click is sent whether or not the button is enabled. Rows that press a disabled
        // button count on this: the click has to arrive and change nothing.
        QTest::mouseClick(button(f, caption), Qt::LeftButton);
    }
    // A key as the keyboard sends it to the widget with the focus, shortcuts first.
    static void type(TForm1 &f, const Key &key)
    {
        // The focus widget is looked up anew for each key, so a sequence of keys follows the focus
        // when a command moves it. The Russian letter goes through a helper of its own; other keys
        // are split into key and modifiers.
        if (key.combination.key() == RussianPKey)
            typeRussianP(f);
        else
            QTest::keyClick(f.focusWidget(), key.combination.key(), key.combination.keyboardModifiers());
    }
    // A tick as the timer delivers it; only a running timer ticks.
    static void tick(TForm1 &f)
    {
        // Emits the timer's signal directly, so the step is made before this returns and no test
        // has to wait a period. While the timer is off nothing happens, which lets the random test
        // send ticks in any mode.
        if (f.Timer1->Enabled())
            emit f.Timer1->OnTimer(f.Timer1);
    }
private slots:
    void shouldSetTheButtonsAndTheModeForEachCommand_data()
    {
        // Captions to click one after the other, with spaces between them; an empty string clicks
        // nothing.
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("timer");
        // The state of the step that would come next, not of the one just done; 0 when no run is
        // under way.
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("count");
        // Written in the order of ButtonNames. Back is last there, so the set with Back can be
        // made by adding it at the end.
        const QString idle = "Start Auto", manual = "Next Stop Pause", automatic = "Stop Pause";
        const QString back = manual + " Back";
        QTest::newRow("start-up: idle") << "" << idle << false << false << 0 << "";
        // Start itself performs step 0, so one step is done and NextStep is already 10. Back stays
        // off, because the first step of a run cannot be undone.
        QTest::newRow("Start: manual, step 0 done, nothing to go back to")
            << "Start" << manual << false << false << 10 << "Шаг 1 из 92";
        QTest::newRow("Next: one more step, one to go back to")
            << "Start Next" << back << false << false << 20 << "Шаг 2 из 92";
        QTest::newRow("Back: the step undone, Back off again")
            << "Start Next Back" << manual << false << false << 10 << "Шаг 1 из 92";
        // The steps done go 1, 2, 3, 2, 1. At 1 the next step is 10 again and Back is off, the
        // same as right after Start.
        QTest::newRow("Back twice after two Nexts")
            << "Start Next Next Back Back" << manual << false << false << 10 << "Шаг 1 из 92";
        QTest::newRow("Next after Back performs the step again")
            << "Start Next Back Next" << back << false << false << 20 << "Шаг 2 из 92";
        QTest::newRow("Auto: automatic, step 0 done")
            << "Auto" << automatic << true << true << 10 << "Шаг 1 из 92";
        QTest::newRow("Pause while automatic: manual")
            << "Auto Pause" << manual << false << false << 10 << "Шаг 1 из 92";
        // Pause changes who drives the run and performs no step: with two steps done the next one
        // stays 20. Back goes off although there is a step to go back to, since automatic mode
        // offers Stop and Pause only.
        QTest::newRow("Pause while manual: automatic, no step, no Back")
            << "Start Next Pause" << automatic << true << true << 20 << "Шаг 2 из 92";
        QTest::newRow("Pause twice: manual again, no step, Back again")
            << "Start Next Pause Pause" << back << false << false << 20 << "Шаг 2 из 92";
        QTest::newRow("Next after Pause goes on from there")
            << "Auto Pause Next" << back << false << false << 20 << "Шаг 2 из 92";
        QTest::newRow("Stop in manual mode: idle") << "Start Next Stop" << idle << false << false << 0 << "";
        QTest::newRow("Stop in automatic mode: idle") << "Auto Stop" << idle << false << false << 0 << "";
        QTest::newRow("Start after Stop begins at step 0, nothing behind")
            << "Start Next Next Stop Start" << manual << false << false << 10 << "Шаг 1 из 92";
        QTest::newRow("Auto after Stop begins at step 0")
            << "Start Next Stop Auto" << automatic << true << true << 10 << "Шаг 1 из 92";
        // The clicks on disabled buttons must leave no trace at all, so the row expects the same
        // values as the start-up row.
        QTest::newRow("disabled in idle mode: Next, Stop, Pause, Back")
            << "Next Stop Pause Back" << idle << false << false << 0 << "";
        QTest::newRow("disabled in manual mode: Start, Auto")
            << "Start Start Auto" << manual << false << false << 10 << "Шаг 1 из 92";
        QTest::newRow("disabled right after Start: Back")
            << "Start Back" << manual << false << false << 10 << "Шаг 1 из 92";
        // Next and Back would show in the count if they got through: one step is done after Auto,
        // and it must still be one after four more clicks.
        QTest::newRow("disabled in automatic mode: Start, Next, Auto, Back")
            << "Auto Start Next Auto Back" << automatic << true << true << 10 << "Шаг 1 из 92";
    }
    void shouldSetTheButtonsAndTheModeForEachCommand()
    {
        QFETCH(QString, presses);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Skipping empty parts matters for the start-up row: splitting "" would otherwise give one
        // empty caption, and button() would end the test run because no button has it.
        for (const QString &caption : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            press(f, caption);
        QTEST(enabledButtons(f), "enabled");
        QTEST(f.engine_.Auto, "automatic");
        QTEST(f.Timer1->Enabled(), "timer");
        // QTEST compares with the value stored in the column, which is an int, so the field is
        // made an int as well.
        QTEST(int(f.engine_.NextStep), "next");
        QTEST(f.lbStep->Caption(), "count");
    }

    // Start performs the first of the 92 steps, so 91 Nexts are needed for the rest. The test
    // halts one short of the end, to see that the run is still an ordinary manual one there.
    void shouldEndAManualRunAfterStartAnd91Nexts()
    {
        TForm1 f;
        press(f, "Start");
        for (int n = 1; n <= 90; ++n)
            press(f, "Next");
        // 1 step by Start and 90 by Next make 91 steps, so only the final step, 170, remains.
        QCOMPARE(f.engine_.NextStep, 170);
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 91 из 92"));
        QCOMPARE(enabledButtons(f), QStringLiteral("Next Stop Pause Back"));
        press(f, "Next");
        // The run stays on show at its last step, and Back leads into it again.
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto Back"));
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 92 из 92"));
        QCOMPARE(f.engine_.Shown.screenLines.last(), Expected::EndMessage);
        QCOMPARE(f.engine_.Mode, RunMode::Ended);
        // Going back from the end undoes the last step and also leaves the Ended mode, so Next and
        // Stop come on again and Start and Auto go off.
        press(f, "Back");
        QCOMPARE(f.engine_.Mode, RunMode::Manual);
        QCOMPARE(enabledButtons(f), QStringLiteral("Next Stop Pause Back"));
    }

    void shouldEndTheRunOnTheTickAfterPauseWhenOnlyTheFinalStepRemains()
    {
        TForm1 f;
        press(f, "Start");
        for (int n = 1; n <= 90; ++n)
            press(f, "Next");
        // Taken before Pause, so that the two comparisons below can tell apart what Pause does (no
        // new line) and what the tick does (exactly one line more, the end message).
        const QStringList screen = f.engine_.Shown.screenLines;
        press(f, "Pause");
        QCOMPARE(f.engine_.NextStep, 170);
        QCOMPARE(f.engine_.Shown.screenLines, screen);
        QVERIFY(f.Timer1->Enabled());
        // The one step left is performed by the tick, not by a click: the end of the run must then
        // stop the timer and clear the automatic flag by itself, or the timer would go on ticking
        // after the run.
        tick(f);
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto Back"));
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(!f.engine_.Auto);
        QCOMPARE(f.engine_.Shown.screenLines, screen + QStringList{Expected::EndMessage});
    }

    void shouldStepByTheRealTimerInAutomaticMode()
    {
        TForm1 f;
        f.show();
        press(f, "Auto");
        // Auto performs step 0 at once, without waiting for a tick, so the next step is 10 before
        // the timer has fired.
        QCOMPARE(f.engine_.NextStep, 10);
        // More than half a second must still be left. The first tick therefore cannot have caused
        // the 10 above, and the period is long enough for the polling below to see 20 before a
        // further tick moves on.
        QVERIFY(f.Timer1->remainingTime() > 500);
        // Runs the event loop while it polls, which the real timer needs in order to fire; a test
        // that only slept would wait in vain. It gives up after five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(f.engine_.NextStep, 20, 5000);
        QVERIFY(f.Timer1->Enabled());
        press(f, "Pause");
        QVERIFY(!f.Timer1->Enabled());
    }

    // For every step of a run: Back after it shows exactly what the window showed before it, pixels included,
    // and Next then shows exactly what the step showed. Every run starts where a whole run left the memory.
    void shouldUndoEveryStepExactly()
    {
        // The window is shown and active before anything is recorded, since the records hold both
        // the focus and the pixels.
        TForm1 f;
        showActive(f);
        // Works in manual mode, where Next stays enabled until the last step is done and so ends
        // the loop. In automatic mode Next is disabled and the loop would stop at once with the
        // run unfinished.
        const auto finishRun = [&f] {
            while (f.bbNext->isEnabled())
                press(f, "Next");
        };
        // Everything the learner can observe or the program keeps, as one comparable record.
        const auto observed = [&f] {
            QStringList parts{enabledButtons(f),
                              focused(f),
                              f.lbStep->Caption(),
                              QString::number(f.engine_.NextStep),
                              QString::number(f.engine_.x_i),
                              QString::number(f.engine_.x_k),
                              f.mOut->Text(),
                              QString::number(f.mOut->textCursor().position()),
                              QString::number(f.mOut->verticalScrollBar()->value())};
            for (std::int32_t a : f.engine_.A)
                parts << QString::number(a);
            // The separator keeps neighbouring numbers apart: 1 and 12 give "1|12", 11 and 2 give
            // "11|2", while without it both would read "112".
            return parts.join(QLatin1Char('|'));
        };
        // Renders the whole window, so a difference that no field shows, such as a wrong
        // highlight, is caught too.
        const auto picture = [&f] { return f.grab().toImage(); };
        struct Seen
        {
            QString state;
            QImage image;
        };
        // This run is not recorded. It brings the form to the state after a complete run, from
        // which the recorded run and the repeated ones below all begin; recorded from a fresh
        // form, the values could differ for that reason alone.
        press(f, "Start");
        finishRun();
        QList<Seen> after; // after[k]: after Start and k Nexts
        press(f, "Start");
        after << Seen{observed(), picture()};
        // Stops before the step that ends the run. With 92 steps, k goes from 1 to 90, and the
        // list gets 91 records, for 1 to 91 steps done.
        for (int k = 1; k < Expected::StepsPerRun - 1; ++k) {
            press(f, "Next");
            after << Seen{observed(), picture()};
        }
        // One Next is left at this point. It ends the run, which enables Start again for the loop
        // below.
        finishRun();

        // Each round is a full run with one detour: k Nexts, a Back, a Next, then on to the end.
        // For k = 1 that is Start, Next, Back, compared with after[0], then Next, compared with
        // after[1]. The messages say k + 1, because Start has already performed step 1.
        for (int k = 1; k < after.size(); ++k) {
            press(f, "Start");
            for (int n = 1; n <= k; ++n)
                press(f, "Next");
            press(f, "Back");
            // The focus is where the click left it; the records were taken with it on Next.
            button(f, "Next")->setFocus();
            const QString undone = observed();
            // The text is compared first and the picture only when the text agrees. A failure
            // whose two texts are equal therefore means that only the pixels differ.
            if (undone != after[k - 1].state || picture() != after[k - 1].image)
                QFAIL(qPrintable(QStringLiteral("Back after step %1: %2, expected %3")
                                     .arg(k + 1)
                                     .arg(undone, after[k - 1].state)));
            // The focus is on Next already, as it was for the records, so nothing has to be set
            // before this comparison.
            press(f, "Next");
            if (observed() != after[k].state || picture() != after[k].image)
                QFAIL(qPrintable(QStringLiteral("Next after Back at step %1: %2, expected %3")
                                     .arg(k + 1)
                                     .arg(observed(), after[k].state)));
            // Completes the run, so that the next round finds Start enabled and the memory in the
            // same state as this one did.
            finishRun();
        }
    }

    void shouldGoBackToTheFirstStepAndNoFurther()
    {
        TForm1 f;
        press(f, "Start");
        const QString first = f.mOut->Text() + f.lbStep->Caption();
        // Ten more Backs than Nexts: the first 30 undo a step each, the other 10 meet a disabled
        // button and must change nothing.
        for (int n = 1; n <= 30; ++n)
            press(f, "Next");
        for (int n = 1; n <= 40; ++n)
            press(f, "Back");
        QCOMPARE(f.engine_.NextStep, 10);
        QCOMPARE(f.mOut->Text() + f.lbStep->Caption(), first);
        QCOMPARE(enabledButtons(f), QStringLiteral("Next Stop Pause"));
    }

    void shouldGoBackOverStepsTheTimerMade()
    {
        TForm1 f;
        // A period of 24 hours keeps the real timer from adding a step of its own, so the count
        // depends on the calls of tick() alone.
        f.Timer1->setInterval(24 * 3600 * 1000);
        press(f, "Auto");
        // Auto performs one step and the ticks three, which makes four. The two Backs below then
        // leave two steps done, with 20 as the next.
        for (int n = 1; n <= 3; ++n)
            tick(f);
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 4 из 92"));
        press(f, "Pause");
        QCOMPARE(enabledButtons(f), QStringLiteral("Next Stop Pause Back"));
        press(f, "Back");
        press(f, "Back");
        QCOMPARE(f.engine_.NextStep, 20);
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 2 из 92"));
    }

    void shouldActOnTheRunKeysWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("before"); // buttons clicked first
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("focus"); // where the keys leave the focus when they come to a button
        const QString idle = "Start Auto", manual = "Next Stop Pause", automatic = "Stop Pause";
        const QString back = manual + " Back";
        // Which places a row runs in: the caret keys stay with the text boxes, the page keys with the
        // read-only ones, and the keys of the focused button are only a button's.
        enum Reach { Everywhere, OutsideReadOnlyBoxes, OutsideTextBoxes, OnAButton };
        // One sentence of the specification. It becomes a test row for each place its reach
        // allows, with the same expectations wherever the focus was.
        struct Row
        {
            const char *sentence;
            QString before, keys, enabled, count;
            const char *focus;
            Reach reach;
        };
        // 92 presses: the first one starts the run from idle and performs step 1, the other 91 act
        // as Next.
        const QString wholeRun = QStringList(Expected::StepsPerRun, "PageDown").join(' ');
        // Start and 91 Nexts, a run to its last step by clicks. The loop below also compares a
        // row's clicks with this exact string, so rows that begin after the end must use this
        // constant.
        const QString ranToTheEnd = "Start" + QStringLiteral(" Next").repeated(Expected::StepsPerRun - 1);
        const QString ended = idle + " Back", last = "Шаг 92 из 92";
        // The texts in "before" are captions to click and those in "keys" are names from RunKeys;
        // a misspelt one ends the test run with qFatal. The focus column counts only when the
        // focus was on a button or its place was lost on the way.
        const Row rows[] = {
            {"PageDown in idle mode starts a run", "", "PageDown", manual, "Шаг 1 из 92", "Next",
             OutsideReadOnlyBoxes},
            {"F7 in idle mode starts a run", "", "F7", manual, "Шаг 1 из 92", "Next", Everywhere},
            {"PageDown, Right, F7 and F8 each perform Next", "Start", "PageDown Right F7 F8", back,
             "Шаг 5 из 92", "Next", OutsideTextBoxes},
            {"F7 and F8 each perform Next", "Start", "F7 F8", back, "Шаг 3 из 92", "Next", Everywhere},
            {"PageUp and Left each go back", "Start Next Next", "PageUp Left", manual, "Шаг 1 из 92", "Next",
             OutsideTextBoxes},
            {"Home goes to step 1", "Start Next Next Next", "Home", manual, "Шаг 1 из 92", "Next",
             OutsideTextBoxes},
            {"Home at step 1 does nothing", "Start", "Home", manual, "Шаг 1 из 92", "Next", OutsideTextBoxes},
            {"Home does nothing in automatic mode", "Start Next Next Pause", "Home", automatic, "Шаг 3 из 92",
             "Pause", OutsideTextBoxes},
            {"Home does nothing after Stop", "Start Next Next Stop", "Home", idle, "", "Start",
             OutsideTextBoxes},
            {"F5 starts and F9 is then disabled", "", "F5 F9", manual, "Шаг 1 из 92", "Next", Everywhere},
            {"Shift+F5 starts a run as F5 does", "", "Shift+F5", manual, "Шаг 1 из 92", "Next", Everywhere},
            {"Shift+F5 does nothing during a run", "Start Next", "Shift+F5", back, "Шаг 2 из 92", "Next",
             Everywhere},
            {"F9 runs automatically and F5 is then disabled", "", "F9 F5", automatic, "Шаг 1 из 92", "Pause",
             Everywhere},
            {"P pauses", "Auto", "P", manual, "Шаг 1 из 92", "Pause", Everywhere},
            {"Pause hands the run to the timer, P takes it back", "Start Next", "Pause P", back,
             "Шаг 2 из 92", "Pause", Everywhere},
            {"P on the Russian layout (З) pauses", "Auto", "З", manual, "Шаг 1 из 92", "Pause", Everywhere},
            {"Pause hands the run to the timer, P on the Russian layout (З) takes it back", "Start Next",
             "Pause З", back, "Шаг 2 из 92", "Pause", Everywhere},
            {"P on the Russian layout (З) does nothing in idle mode", "", "З", idle, "", "Start", Everywhere},
            {"Esc stops, focus to Start", "Start Next", "Esc", idle, "", "Start", Everywhere},
            {"Ctrl+F2 stops", "Auto", "Ctrl+F2", idle, "", "Start", Everywhere},
            {"keys of disabled buttons do nothing in idle mode", "", "PageUp Left Esc Ctrl+F2 P Pause", idle,
             "", "Start", OutsideTextBoxes},
            {"Esc, Ctrl+F2, Pause and P do nothing in idle mode", "", "Esc Ctrl+F2 Pause P", idle, "",
             "Start", Everywhere},
            {"Next keys and F5 do nothing in automatic mode", "Auto", "PageDown F8 F5 Shift+F5 PageUp",
             automatic, "Шаг 1 из 92", "Pause", OutsideReadOnlyBoxes},
            {"F7, F8, F5 and Shift+F5 do nothing in automatic mode", "Auto", "F7 F8 F5 Shift+F5", automatic,
             "Шаг 1 из 92", "Pause", Everywhere},
            {"Return presses the focused button", "", "Return", manual, "Шаг 1 из 92", "Next", OnAButton},
            {"Enter presses the focused button", "Start", "Enter", back, "Шаг 2 из 92", "Next", OnAButton},
            {"Space presses the focused button", "", "Space Space", back, "Шаг 2 из 92", "Next", OnAButton},
            {"a whole run by PageDown alone ends at its last step", "", wholeRun, ended, last, "Start",
             OutsideReadOnlyBoxes},
            {"a whole run by F8 alone ends at its last step", "",
             QStringList(Expected::StepsPerRun, "F8").join(' '), ended, last, "Start", Everywhere},
            {"F7 and F8 after the end do nothing", ranToTheEnd, "F7 F8", ended, last, "Start", Everywhere},
            {"PageDown after the end does nothing", ranToTheEnd, "PageDown", ended, last, "Start",
             OutsideReadOnlyBoxes},
            {"Right after the end does nothing", ranToTheEnd, "Right", ended, last, "Start",
             OutsideTextBoxes},
            {"PageUp after the end goes back into the run at step 91", ranToTheEnd, "PageUp", back,
             "Шаг 91 из 92", "Next", OutsideReadOnlyBoxes},
            {"Left after the end goes back into the run at step 91", ranToTheEnd, "Left", back,
             "Шаг 91 из 92", "Next", OutsideTextBoxes},
            {"Home after the end goes back into the run at step 1", ranToTheEnd, "Home", manual,
             "Шаг 1 из 92", "Next", OutsideTextBoxes},
            {"F5 after the end starts a new run", ranToTheEnd, "F5", manual, "Шаг 1 из 92", "Next",
             Everywhere},
            {"Shift+F5 after the end starts a new run", ranToTheEnd, "Shift+F5", manual, "Шаг 1 из 92",
             "Next", Everywhere},
            {"a run by keys alone goes on after the end by F5", "", wholeRun + " PageDown F5 PageDown", back,
             "Шаг 2 из 92", "Next", OutsideReadOnlyBoxes},
        };
        for (const Place place : Places) {
            for (const Row &row : rows) {
                // Decides which pairs of row and place make sense. "F7 and F8 each perform Next"
                // begins with a click on Start, so it runs on a button, the tab strip, the screen
                // box and the listing, but not in a prediction box: four tests. A row for the
                // focused button gives one.
                const bool readOnlyBox = place == ScreenBox || place == Listing;
                const bool textBox = readOnlyBox || place == PredictionBox;
                // The prediction boxes are there between runs only.
                if ((row.reach == OnAButton && place != OnButton) ||
                    (row.reach == OutsideTextBoxes && textBox) ||
                    (row.reach == OutsideReadOnlyBoxes && readOnlyBox) ||
                    (place == PredictionBox && !row.before.isEmpty() && row.before != ranToTheEnd))
                    continue;
                // The name joins the sentence and the place, which keeps the names of the rows
                // apart and lets a single combination be run by its name.
                QTest::addRow("%s, %s", row.sentence, PlaceNames[place])
                    << int(place) << row.before << row.keys << row.enabled << row.count << row.focus;
            }
        }
    }
    void shouldActOnTheRunKeysWhereverTheFocusIs()
    {
        QFETCH(int, place);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        TForm1 f;
        showActive(f);
        for (const QString &caption : before.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            press(f, caption);
        // The focus is placed after the clicks, because a click moves the focus to a button and
        // commands may move it on from there.
        QWidget *at = focusOn(f, Place(place));
        QVERIFY(at == f.focusWidget());
        // Read after focusOn(), which changes the page itself when the place is the listing.
        const int page = f.PageControl1->currentIndex();
        // A button counts as lost from the start, since commands move the focus between buttons;
        // the table's focus column then says where it must end.
        bool lost = place == OnButton;
        for (const QString &name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            type(f, keyNamed(name));
            // Checked after each key and remembered. A prediction box hidden by the start of a run
            // has lost the focus for good, even if a later key in the same sequence were to bring
            // it back into view.
            lost = lost || !at->isVisible() || !at->isEnabled();
        }
        QTEST(enabledButtons(f), "enabled");
        QTEST(f.lbStep->Caption(), "count");
        // The keys leave the focus where it was, unless a command hid that place or it is a button, and they
        // leave the tab that was shown.
        QCOMPARE(focused(f), lost ? focus : nameOf(at));
        QCOMPARE(f.PageControl1->currentIndex(), page);
    }

    // The read-only text boxes keep the keys that move the caret and select, by which a screen reader reads
    // them line by line, during a run in which those keys would otherwise step it.
    void shouldLeaveTheCaretKeysToTheReadOnlyTextBoxes_data()
    {
        QTest::addColumn<int>("place");
        QTest::addRow("the screen box") << int(ScreenBox);
        QTest::addRow("the listing") << int(Listing);
    }
    void shouldLeaveTheCaretKeysToTheReadOnlyTextBoxes()
    {
        QFETCH(int, place);
        TForm1 f;
        showActive(f);
        // Step 91 in manual mode is chosen so that a key which slipped through to the run would
        // show: Next would end the run, and Back would lower the count.
        press(f, "Start");
        // Four rows on the screen by now, the last one empty; Next and Back are both enabled.
        for (int n = 1; n <= 90; ++n)
            press(f, "Next");
        // The cast holds for the two places this test uses, both of which are memos; focusOn()
        // returns a plain widget and for other places it would be wrong.
        auto *box = static_cast<TMemo *>(focusOn(f, Place(place)));
        // Buttons and step count together, compared again after each key: any step made or undone
        // changes the count.
        const QString state = enabledButtons(f) + f.lbStep->Caption();
        const QKeyCombination caretKeys[] = {Qt::Key_Left,
                                             Qt::Key_Right,
                                             Qt::Key_Up,
                                             Qt::Key_Down,
                                             Qt::Key_PageUp,
                                             Qt::Key_PageDown,
                                             Qt::Key_Home,
                                             Qt::Key_End,
                                             Qt::SHIFT | Qt::Key_Left,
                                             Qt::SHIFT | Qt::Key_Right,
                                             Qt::SHIFT | Qt::Key_Up,
                                             Qt::SHIFT | Qt::Key_Down,
                                             Qt::SHIFT | Qt::Key_PageUp,
                                             Qt::SHIFT | Qt::Key_PageDown,
                                             Qt::SHIFT | Qt::Key_Home,
                                             Qt::SHIFT | Qt::Key_End};
        for (const QKeyCombination key : caretKeys) {
            // From the middle of the middle row, where every one of these keys moves the caret.
            const QTextBlock row = box->document()->findBlockByNumber(box->document()->blockCount() / 2);
            // A fresh cursor has no selection, so a selection made by the previous Shift key does
            // not carry over. Blocks count from 0: with four rows, 4 / 2 gives number 2, the third
            // row.
            QTextCursor middle(row);
            middle.setPosition(row.position() + row.length() / 2);
            box->setTextCursor(middle);
            QTest::keyClick(f.focusWidget(), key.key(), key.keyboardModifiers());
            const QTextCursor now = box->textCursor();
            // Two conditions in one: the caret has moved, and the anchor stayed at the starting
            // point exactly when Shift was held. Without Shift the anchor moves along with the
            // caret, so an unwanted selection fails as well.
            QVERIFY2(now.position() != middle.position() &&
                         (now.anchor() == middle.position()) ==
                             bool(key.keyboardModifiers() & Qt::ShiftModifier),
                     qPrintable(QKeySequence(key).toString()));
            QCOMPARE(enabledButtons(f) + f.lbStep->Caption(), state);
            QCOMPARE(f.focusWidget(), box);
        }
    }

    // The prediction box keeps every key that types or edits, Esc that undoes and Return that moves on.
    void shouldLeaveItsKeysToAPredictionBox()
    {
        TForm1 f;
        showActive(f);
        QLineEdit *box = static_cast<QLineEdit *>(focusOn(f, PredictionBox));
        // The text goes 1, 12, then with the caret moved left 132, with the minus at the front
        // -132, and after End and Backspace -13. P must neither type a letter nor pause, and Right
        // at the end must not perform a step.
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Left, Qt::Key_3, Qt::Key_Home, Qt::Key_Minus,
                                  Qt::Key_End, Qt::Key_Backspace, Qt::Key_P, Qt::Key_Right})
            QTest::keyClick(f.focusWidget(), key);
        QCOMPARE(box->text(), QStringLiteral("-13"));
        // Esc is also the key for Stop; here it has to empty the box, as it was before the typing,
        // and leave the focus in it.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QCOMPARE(f.focusWidget(), box);
        // On a button Return would press it and start a run. Here it only passes the focus to the
        // next box, which the unchanged buttons and the empty count below confirm.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(focused(f), QStringLiteral("prediction1"));
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto"));
        QCOMPARE(f.lbStep->Caption(), QString());
    }

    // With the arrows taken by the run keys, Ctrl+Tab and Ctrl+Shift+Tab are the keys that switch the tabs,
    // from the tab strip as from anywhere else.
    void shouldSwitchTheTabsByCtrlTab_data()
    {
        QTest::addColumn<int>("place");
        // The listing is left out because it lies on the second tab, while the test begins on the
        // first and expects Ctrl+Tab to lead to the second.
        for (const Place place : {OnButton, TabStrip, ScreenBox, PredictionBox})
            QTest::addRow("%s", PlaceNames[place]) << int(place);
    }
    void shouldSwitchTheTabsByCtrlTab()
    {
        QFETCH(int, place);
        TForm1 f;
        showActive(f);
        focusOn(f, Place(place));
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.PageControl1->currentIndex(), 1);
        // Qt reports Tab with Shift held as a key of its own, Key_Backtab, so this is how
        // Ctrl+Shift+Tab arrives.
        QTest::keyClick(f.focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.PageControl1->currentIndex(), 0);
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto"));
    }

    void shouldNameEveryKeyInTheTooltips()
    {
        TForm1 f;
        // The texts are written out here and not built from RunKeys, so a key added to that table
        // needs a change in both places.
        QCOMPARE(f.bbNext->toolTip(), QStringLiteral("Next (PageDown, →, F7, F8)"));
        QCOMPARE(f.bbBack->toolTip(), QStringLiteral("Back (PageUp, ←)"));
        QCOMPARE(f.bbStart->toolTip(), QStringLiteral("Start (F5, Shift+F5)"));
        QCOMPARE(f.bbStop->toolTip(), QStringLiteral("Stop (Esc, Ctrl+F2)"));
        QCOMPARE(f.bbAuto->toolTip(), QStringLiteral("Auto (F9)"));
        QCOMPARE(f.bbPauseAuto->toolTip(), QStringLiteral("Pause (Pause, P/З)"));
    }

    // Long random sequences of clicks on any button, enabled or not, of the run keys, of ticks while the
    // timer runs and of the focus moving to the tab strip, checked after every event against a reference
    // model of the run modes, the steps behind the current one and the keyboard focus.
    void shouldAgreeWithTheModelOfTheRunModes()
    {
        const QList<int> states = runStates();
        // The model uses the number of steps done as a place in this list, so its length must
        // agree with the constant before any lookup.
        QCOMPARE(states.size(), Expected::StepsPerRun);
        // An unset variable and one that is no number both read as 0, so either way the default of
        // 100000 events applies.
        const int events = qEnvironmentVariableIntValue("POLYOBMEN_RANDOM_EVENTS") > 0
                               ? qEnvironmentVariableIntValue("POLYOBMEN_RANDOM_EVENTS")
                               : 100000;
        // A fixed seed by default, so that every run checks the same sequences and a failure repeats;
        // POLYOBMEN_SEED explores others.
        const quint32 firstSeed = qEnvironmentVariableIsSet("POLYOBMEN_SEED")
                                      ? quint32(qEnvironmentVariableIntValue("POLYOBMEN_SEED"))
                                      : 1;
        const int sequences = 10;
        TForm1 f;
        showActive(f);
        // Ticks come from the test alone: no period of the real timer ends during a sequence.
        f.Timer1->setInterval(24 * 3600 * 1000);

        // The model's own modes: between runs the buttons are the same before the first run and after Stop,
        // but the form must still tell them apart; Ended: a run went through its last step by itself and
        // stays on show, with Back into it.
        enum Mode { BeforeRun, Manual, Automatic, Stopped, Ended };
        // The names stand in the order of the enum above. The range check is there for the -1 that
        // formMode() gives for a mode it does not know.
        const auto modeName = [](int mode) {
            static const char *const names[] = {"before a run", "manual", "automatic", "stopped", "ended"};
            return QLatin1String(mode >= 0 && mode < 5 ? names[mode] : "unknown");
        };
        // Translates the form's mode by name, not by number, so the two enums need not list their
        // modes in the same order. An unlisted mode becomes -1, is printed as "unknown" and so
        // shows up as a divergence.
        const auto formMode = [](RunMode mode) {
            switch (mode) {
            case RunMode::BeforeRun:
                return BeforeRun;
            case RunMode::Manual:
                return Manual;
            case RunMode::Automatic:
                return Automatic;
            case RunMode::Stopped:
                return Stopped;
            case RunMode::Ended:
                return Ended;
            }
            return Mode(-1);
        };
        const int keyCount = int(std::size(RunKeys));
        // A sequence goes on from the mode the last one left, a running run stopped.
        Mode mode = BeforeRun;
        int done = 0; // steps performed in the current run
        for (int sequence = 0; sequence < sequences; ++sequence) {
            // The sequences use consecutive seeds, by default 1 to 10.
            const quint32 seed = firstSeed + quint32(sequence);
            QRandomGenerator random(seed);
            // Form and model are stopped together, so they still agree when the sequence begins.
            // An ended run is left as it is, with its 92 steps still counted, because Back must be
            // able to lead into it.
            if (mode == Manual || mode == Automatic) {
                press(f, "Stop");
                mode = Stopped;
                done = 0;
            }
            // Start is enabled in the modes possible here, before a run, stopped or ended, so the
            // focus surely lands on it and the model can begin from a known place.
            f.bbStart->setFocus();
            QString focus = QStringLiteral("Start");
            // The tab strip keeps the focus through every command; the keys act there as on a button.
            const QString tabStrip = f.PageControl1->tabBar()->objectName();

            // The model's answer to which captions may act now, worked out from the mode and the
            // steps done without a look at the form.
            const auto enabled = [&](const QString &caption) {
                // Home has no button: it goes to step 1 wherever Back could go back.
                if (caption == "Home")
                    return (mode == Manual && done > 1) || mode == Ended;
                if (mode == BeforeRun || mode == Stopped)
                    return caption == "Start" || caption == "Auto";
                if (mode == Ended)
                    return caption == "Start" || caption == "Auto" || caption == "Back";
                if (mode == Automatic)
                    return caption == "Stop" || caption == "Pause";
                // Manual mode, the only one left by now. Back needs more than one step done,
                // because the step that Start performed cannot be undone.
                return caption == "Next" || caption == "Stop" || caption == "Pause" ||
                       (caption == "Back" && done > 1);
            };
            // What a button does, and where the focus goes when it disabled the focused button.
            const auto perform = [&](const QString &caption) {
                // A tick has no button that could be disabled, so the caller has to make sure that
                // the mode is automatic.
                if (caption != "tick" && !enabled(caption))
                    return;
                // By default the focus would go to the button of the command itself. With Pause
                // sent by key while Back has the focus, Back goes off and Pause takes the focus.
                QString successor = caption;
                if (caption == "Start" || caption == "Auto") {
                    mode = caption == "Start" ? Manual : Automatic;
                    // Start and Auto perform the first step themselves, so a run begins at one
                    // step done, not at 0.
                    done = 1;
                    successor = caption == "Start" ? "Next" : "Pause";
                } else if (caption == "Stop") {
                    mode = Stopped;
                    successor = "Start";
                } else if (caption == "Next") {
                    ++done;
                } else if (caption == "Back") {
                    // From the end this goes from 92 to 91 steps, and setting the mode to manual
                    // brings the ended run back to life.
                    --done;
                    mode = Manual;
                    successor = "Next";
                } else if (caption == "Home") {
                    done = 1;
                    mode = Manual;
                    successor = "Next";
                } else if (caption == "Pause") {
                    // A switch both ways: manual becomes automatic and the reverse, with the
                    // number of steps untouched.
                    mode = mode == Manual ? Automatic : Manual;
                } else if (caption == "tick") {
                    ++done;
                }
                // Next or a tick has just performed the 92nd step. This comes after the branches
                // so that both ways of ending share it, and it overrides the successor chosen
                // there.
                if (done == Expected::StepsPerRun && mode != Ended) {
                    mode = Ended;
                    successor = "Start";
                }
                if (mode == Stopped)
                    done = 0;
                // The focus moves only if its button has just gone off. With two steps done and
                // the focus on Back, Back leaves one step done, is disabled itself and hands the
                // focus to Next. The tab strip is no button and keeps the focus.
                if (focus != tabStrip && !enabled(focus))
                    focus = successor;
            };

            // The events are shared out evenly by whole-number division: 100000 gives 10000 to
            // each of the 10 sequences.
            for (int event = 0; event < events / sequences; ++event) {
                // Six buttons, a tick, the tab strip and 18 keys give 26 equally likely choices: 0
                // to 5 are clicks, 6 is the tick, 7 the strip, and 8 to 25 the keys.
                const int choice = random.bounded(6 + 1 + 1 + keyCount);
                QString what;
                if (choice < 6) {
                    auto *b = f.findChild<TBitBtn *>(ButtonNames[choice]);
                    what = "click " + b->text();
                    QTest::mouseClick(b, Qt::LeftButton);
                    // A click gives the focus to an enabled button only. The model must know this
                    // before perform(): clicking Start puts the focus on Start, which then goes
                    // off and passes it to Next.
                    if (enabled(b->text()))
                        focus = b->text();
                    perform(b->text());
                } else if (choice == 6) {
                    what = "tick";
                    // Sent in whatever mode the form is in. If its timer were running outside
                    // automatic mode, the form would step while the model stood still, and the
                    // comparison below would fail.
                    tick(f);
                    if (mode == Automatic)
                        perform("tick");
                } else if (choice == 7) {
                    what = "focus on the tab strip";
                    focusOn(f, TabStrip);
                    focus = tabStrip;
                } else {
                    // The keys follow the eight other choices, so 8 is the first row of RunKeys
                    // and 25 the last.
                    const Key &key = RunKeys[choice - 8];
                    what = QStringLiteral("key ") + QLatin1String(key.name);
                    type(f, key);
                    switch (key.command) {
                    case Command::NextOrStart:
                        // After the end these keys do nothing, so that pressing on does not start
                        // a new run by accident. In automatic mode they ask for Next, which
                        // perform() turns down because it is disabled.
                        if (mode != Ended)
                            perform(mode == BeforeRun || mode == Stopped ? "Start" : "Next");
                        break;
                    case Command::Back:
                        perform("Back");
                        break;
                    case Command::FirstStep:
                        perform("Home");
                        break;
                    case Command::Start:
                        perform("Start");
                        break;
                    case Command::Auto:
                        perform("Auto");
                        break;
                    case Command::Pause:
                        perform("Pause");
                        break;
                    case Command::Stop:
                        perform("Stop");
                        break;
                    case Command::FocusedButton:
                        // With the focus on the tab strip this passes the strip's name, which is
                        // no caption that enabled() accepts, so nothing happens.
                        perform(focus);
                        break;
                    }
                }

                QStringList on;
                // The same order as ButtonNames gives in enabledButtons(); otherwise equal sets
                // would compare as different.
                for (const char *caption : {"Start", "Next", "Stop", "Auto", "Pause", "Back"})
                    if (enabled(caption))
                        on << caption;
                const bool between = mode == BeforeRun || mode == Stopped;
                // The whole expected state in one line, flags as 0 or 1. With two steps done in
                // manual mode it holds next 20 and the count of step 2. The lookup in the list is
                // left out after the end, where 92 would lie beyond its last place, 91.
                const QString expected =
                    QStringLiteral("%1 | %2 | auto %3 | timer %4 | next %5 | focus %6 | %7")
                        .arg(on.join(QLatin1Char(' ')), modeName(mode))
                        .arg(mode == Automatic)
                        .arg(mode == Automatic)
                        .arg(between || mode == Ended ? 0 : states[done])
                        .arg(focus, between ? QString() : QStringLiteral("Шаг %1 из 92").arg(done));
                // The same pattern filled from the form, so that one comparison covers buttons,
                // mode, flag, timer, next step, focus and label, and a failure prints both states
                // side by side.
                const QString actual =
                    QStringLiteral("%1 | %2 | auto %3 | timer %4 | next %5 | focus %6 | %7")
                        .arg(enabledButtons(f), modeName(formMode(f.engine_.Mode)))
                        .arg(f.engine_.Auto)
                        .arg(f.Timer1->Enabled())
                        .arg(f.engine_.NextStep)
                        .arg(focused(f), f.lbStep->Caption());
                // Checked after each event, so the event named is the first to differ. The seed
                // alone fixes the choices but not the mode the sequence began in, which the one
                // before it left; starting from the same first seed repeats both.
                if (actual != expected)
                    QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): got \"%4\", model says \"%5\"")
                                         .arg(seed)
                                         .arg(event)
                                         .arg(what, actual, expected)));
            }
        }
        qInfo("%d random events in %d sequences from seed %u: no divergence", events, sequences, firstSeed);
    }
};

POLYOBMEN_TEST_MAIN(TestRunControl)
#include "TestRunControl.moc"
