// Run control: the five buttons and the timer, pressed for real and checked against the modes they give.

#include "Expected.h"
#include "TestMain.h"

#include "window/Unit1.h"

#include <QRandomGenerator>

namespace {

// The step states of one whole run, in the order a run performs them: 92 steps.
QList<int> runStates()
{
    QList<int> states{0};
    for (int i = 0; i <= 10; ++i)
        states << 10 << 20;
    states << 30;
    for (int i = 0; i <= 10; ++i)
        states << 40 << 50;
    states << 60 << 70;
    for (int i = 0; i <= 4; ++i)
        states << 80 << 83 << 85 << 90;
    states << 100;
    for (int i = 0; i <= 10; ++i)
        states << 110 << 120;
    states << 170;
    return states;
}

const QStringList ButtonNames{"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};

} // namespace

class TestRunControl : public QObject
{
    Q_OBJECT

    // The enabled buttons, by the captions the learner reads, e.g. "Start Auto".
    static QString enabledButtons(TForm1 &f)
    {
        QStringList on;
        for (const QString &name : ButtonNames) {
            auto *button = f.findChild<TBitBtn *>(name);
            if (button->isEnabled())
                on << button->text();
        }
        return on.join(QLatin1Char(' '));
    }
    static void press(TForm1 &f, const QString &caption)
    {
        for (const QString &name : ButtonNames) {
            auto *button = f.findChild<TBitBtn *>(name);
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + caption));
    }
    // A tick as the timer delivers it; only a running timer ticks.
    static void tick(TForm1 &f)
    {
        if (f.Timer1->Enabled())
            emit f.Timer1->OnTimer(f.Timer1);
    }

private slots:
    void shouldSetTheButtonsAndTheModeForEachCommand_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<int>("next");
        const QString idle = "Start Auto", manual = "Next Stop Pause", automatic = "Stop Pause";
        QTest::newRow("start-up: idle") << "" << idle << false << false << 0;
        QTest::newRow("Start: manual, step 0 done") << "Start" << manual << false << false << 10;
        QTest::newRow("Next: one more step") << "Start Next" << manual << false << false << 20;
        QTest::newRow("Auto: automatic, step 0 done") << "Auto" << automatic << true << true << 10;
        QTest::newRow("Pause while automatic: manual") << "Auto Pause" << manual << false << false << 10;
        QTest::newRow("Pause while manual: automatic, no step")
            << "Start Next Pause" << automatic << true << true << 20;
        QTest::newRow("Pause twice: manual again, no step")
            << "Start Next Pause Pause" << manual << false << false << 20;
        QTest::newRow("Next after Pause goes on from there")
            << "Auto Pause Next" << manual << false << false << 20;
        QTest::newRow("Stop in manual mode: idle") << "Start Next Stop" << idle << false << false << 0;
        QTest::newRow("Stop in automatic mode: idle") << "Auto Stop" << idle << false << false << 0;
        QTest::newRow("Start after Stop begins at step 0")
            << "Start Next Next Stop Start" << manual << false << false << 10;
        QTest::newRow("Auto after Stop begins at step 0")
            << "Start Next Stop Auto" << automatic << true << true << 10;
        QTest::newRow("disabled in idle mode: Next, Stop, Pause")
            << "Next Stop Pause" << idle << false << false << 0;
        QTest::newRow("disabled in manual mode: Start, Auto")
            << "Start Start Auto" << manual << false << false << 10;
        QTest::newRow("disabled in automatic mode: Start, Next, Auto")
            << "Auto Start Next Auto" << automatic << true << true << 10;
    }
    void shouldSetTheButtonsAndTheModeForEachCommand()
    {
        QFETCH(QString, presses);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const QString &caption : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            press(f, caption);
        QTEST(enabledButtons(f), "enabled");
        QTEST(f.Auto, "automatic");
        QTEST(f.Timer1->Enabled(), "timer");
        QTEST(int(f.NextStep), "next");
    }

    void shouldEndAManualRunAfterStartAnd91Nexts()
    {
        TForm1 f;
        press(f, "Start");
        for (int n = 1; n <= 90; ++n)
            press(f, "Next");
        QCOMPARE(f.NextStep, 170);
        QCOMPARE(enabledButtons(f), QStringLiteral("Next Stop Pause"));
        press(f, "Next");
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto"));
        QCOMPARE(f.ScreenLines.last(), Expected::EndMessage);
    }

    void shouldEndTheRunOnTheTickAfterPauseWhenOnlyTheFinalStepRemains()
    {
        TForm1 f;
        press(f, "Start");
        for (int n = 1; n <= 90; ++n)
            press(f, "Next");
        const QStringList screen = f.ScreenLines;
        press(f, "Pause");
        QCOMPARE(f.NextStep, 170);
        QCOMPARE(f.ScreenLines, screen);
        QVERIFY(f.Timer1->Enabled());
        tick(f);
        QCOMPARE(enabledButtons(f), QStringLiteral("Start Auto"));
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(!f.Auto);
        QCOMPARE(f.ScreenLines, screen + QStringList{Expected::EndMessage});
    }

    void shouldStepByTheRealTimerInAutomaticMode()
    {
        TForm1 f;
        f.show();
        press(f, "Auto");
        QCOMPARE(f.NextStep, 10);
        QVERIFY(f.Timer1->remainingTime() > 500);
        QTRY_COMPARE_WITH_TIMEOUT(f.NextStep, 20, 5000);
        QVERIFY(f.Timer1->Enabled());
        press(f, "Pause");
        QVERIFY(!f.Timer1->Enabled());
    }

    // Long random sequences of clicks on any button, enabled or not, and of ticks while the timer runs,
    // checked after every event against a reference model of the three run modes.
    void shouldAgreeWithTheModelOfTheRunModes()
    {
        const QList<int> states = runStates();
        QCOMPARE(states.size(), 92);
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
        // Ticks come from the test alone: no period of the real timer ends during a sequence.
        f.Timer1->setInterval(24 * 3600 * 1000);

        enum Mode { Idle, Manual, Automatic };
        for (int sequence = 0; sequence < sequences; ++sequence) {
            const quint32 seed = firstSeed + quint32(sequence);
            QRandomGenerator random(seed);
            if (f.bbStop->isEnabled())
                press(f, "Stop");
            Mode mode = Idle;
            int done = 0; // steps performed in the current run
            for (int event = 0; event < events / sequences; ++event) {
                const int choice = random.bounded(6);
                const QString what = choice < 5 ? ButtonNames[choice] : QStringLiteral("tick");
                const auto step = [&] {
                    ++done;
                    if (done == 92)
                        mode = Idle;
                };
                if (choice < 5)
                    QTest::mouseClick(f.findChild<TBitBtn *>(what), Qt::LeftButton);
                else
                    tick(f);

                if (mode == Idle && (what == "bbStart" || what == "bbAuto")) {
                    mode = what == "bbStart" ? Manual : Automatic;
                    done = 1;
                } else if (mode != Idle && what == "bbStop") {
                    mode = Idle;
                } else if (mode == Manual && what == "bbNext") {
                    step();
                } else if (mode != Idle && what == "bbPauseAuto") {
                    mode = mode == Manual ? Automatic : Manual;
                } else if (mode == Automatic && what == "tick") {
                    step();
                }
                if (mode == Idle)
                    done = 0;

                const QString expected = QStringLiteral("%1 | auto %2 | timer %3 | next %4")
                                             .arg(mode == Idle     ? "Start Auto"
                                                  : mode == Manual ? "Next Stop Pause"
                                                                   : "Stop Pause")
                                             .arg(mode == Automatic)
                                             .arg(mode == Automatic)
                                             .arg(mode == Idle ? 0 : states[done]);
                const QString actual = QStringLiteral("%1 | auto %2 | timer %3 | next %4")
                                           .arg(enabledButtons(f))
                                           .arg(f.Auto)
                                           .arg(f.Timer1->Enabled())
                                           .arg(f.NextStep);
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
