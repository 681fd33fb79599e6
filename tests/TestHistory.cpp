// SPDX-License-Identifier: MIT
// Going back through a run: after Back or a jump to step k the window is what a fresh run shows after k
// steps, to the pixel, to the text, and in everything assistive technology is told of it.

#include "Expected.h"
#include "TestMain.h"

#include "window/TraceModel.h"
#include "window/TracePage.h"
#include "window/TraceTable.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// One line per accessible object, indented by its depth: role, name, description, value or text, and the
// states that a screen reader speaks.
void describeTree(QAccessibleInterface *node, int depth, QStringList &out)
{
    if (!node || !node->isValid())
        return;
    const QAccessible::State s = node->state();
    QStringList states;
    if (s.disabled)
        states << QStringLiteral("disabled");
    if (s.invisible)
        states << QStringLiteral("invisible");
    if (s.selected)
        states << QStringLiteral("selected");
    if (s.focused)
        states << QStringLiteral("focused");
    if (s.checked)
        states << QStringLiteral("checked");
    QString content;
    if (QAccessibleTextInterface *text = node->textInterface())
        content = text->text(0, text->characterCount());
    out << QStringLiteral("%1%2 \"%3\" [%4] =\"%5\" \"%6\" {%7}")
               .arg(QString(depth * 2, QLatin1Char(' ')))
               .arg(int(node->role()))
               .arg(node->text(QAccessible::Name), node->text(QAccessible::Description),
                    node->text(QAccessible::Value), content, states.join(QLatin1Char(' ')));
    for (int c = 0; c < node->childCount(); ++c)
        describeTree(node->child(c), depth + 1, out);
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

    // Everything the learner and a screen reader can observe of the window.
    struct Seen
    {
        QStringList facts;
        QImage image;
    };

    static Seen observe(TForm1 &f, bool tableAtTop = false)
    {
        // A click leaves the clicked row under the pointer rather than where a fresh run scrolls: such a
        // window is seen with its table at the top, as is the fresh one it is compared with.
        if (tableAtTop)
            f.tracePage_->table()->scrollToTop();
        // The commands leave the focus where the learner's last click put it; both sides are seen with it on
        // Next, where a run by keys keeps it, or on the trace table when the trace tab shows.
        if (f.tracePage_ && f.tracePage_->isVisible())
            f.tracePage_->table()->setFocus();
        else if (f.bbNext->isEnabled())
            f.bbNext->setFocus();
        QStringList facts;
        for (TBitBtn *b : {f.bbStart, f.bbNext, f.bbStop, f.bbAuto, f.bbPauseAuto, f.bbBack})
            facts << QStringLiteral("%1 %2").arg(b->text(), b->isEnabled() ? "on" : "off");
        facts << f.lbStep->Caption() << f.mOut->Text()
              << QStringLiteral("caret %1 scroll %2")
                     .arg(f.mOut->textCursor().position())
                     .arg(f.mOut->verticalScrollBar()->value());
        describeTree(QAccessible::queryAccessibleInterface(&f), 0, facts);
        return {facts, grabbed(&f)};
    }

    static void compareSeen(const Seen &actual, const Seen &expected)
    {
        for (qsizetype n = 0; n < std::min(actual.facts.size(), expected.facts.size()); ++n)
            QCOMPARE(actual.facts[n], expected.facts[n]);
        QCOMPARE(actual.facts.size(), expected.facts.size());
        QVERIFY2(actual.image == expected.image, "the pixels differ");
    }

    // Next clicked, or, while the trace tab hides it, pressed.
    static void steps(TForm1 &f, int n)
    {
        for (int s = 0; s < n; ++s)
            if (f.bbNext->isVisible())
                QTest::mouseClick(f.bbNext, Qt::LeftButton);
            else
                f.bbNext->click();
    }

    // The window with its trace tab shown, before the run starts.
    static void openTrace(TForm1 &f)
    {
        f.PageControl1->setCurrentWidget(f.traceSheet_);
        QVERIFY(f.tracePage_ && f.tracePage_->isVisible());
    }

    // A click on a cell of step k's row, scrolled into view first as the learner would; the row stays under
    // the pointer.
    static void clickRow(TForm1 &f, int k)
    {
        QTableView *table = f.tracePage_->table();
        const QModelIndex cell = table->model()->index(k - 1, TraceModel::FirstVariableColumn);
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(table->rowAt(at.y()), k - 1);
    }

private slots:
    void shouldShowWhatAFreshRunShowsAfterTheSameSteps_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("way");
        for (int k = 1; k < Expected::StepsPerRun - 1; ++k)
            QTest::addRow("step %d by Back from step %d", k, k + 1) << k << "Back";
        QTest::addRow("step 91 by Back from the end") << 91 << "Back from the end";
        for (int k = 1; k < Expected::StepsPerRun; ++k)
            QTest::addRow("step %d by a jump from the end", k) << k << "jump from the end";
        QTest::addRow("step 3 by a jump from step 60") << 3 << "jump from step 60";
        for (int k = 1; k < Expected::StepsPerRun; ++k)
            QTest::addRow("step %d by a click on its row from the end", k) << k << "click from the end";
        QTest::addRow("step 3 by a click on its row from step 60") << 3 << "click from step 60";
    }

    void shouldShowWhatAFreshRunShowsAfterTheSameSteps()
    {
        QFETCH(int, k);
        QFETCH(QString, way);
        const bool byClick = way.startsWith(QLatin1String("click"));
        TForm1 f;
        showActive(f);
        if (byClick) {
            openTrace(f);
            f.bbStart->click();
        } else {
            QTest::mouseClick(f.bbStart, Qt::LeftButton);
        }
        steps(f, k - 1);
        const Seen fresh = observe(f, byClick);

        if (way == "Back") {
            steps(f, 1);
            QTest::mouseClick(f.bbBack, Qt::LeftButton);
        } else if (way == "Back from the end") {
            steps(f, Expected::StepsPerRun - k);
            QVERIFY(!f.bbNext->isEnabled());
            QTest::mouseClick(f.bbBack, Qt::LeftButton);
        } else if (way == "jump from the end") {
            steps(f, Expected::StepsPerRun - k);
            f.GoToStep(k);
        } else if (way == "jump from step 60") {
            steps(f, 60 - k);
            f.GoToStep(k);
        } else if (way == "click from the end") {
            steps(f, Expected::StepsPerRun - k);
            clickRow(f, k);
        } else if (way == "click from step 60") {
            steps(f, 60 - k);
            clickRow(f, k);
        }
        QCOMPARE(f.engine_.Shown.step, k);
        compareSeen(observe(f, byClick), fresh);
        // And the run goes on from there as it went before.
        if (k < 91) {
            steps(f, 1);
            const Seen next = observe(f);
            TForm1 g;
            showActive(g);
            if (byClick) {
                openTrace(g);
                g.bbStart->click();
            } else {
                QTest::mouseClick(g.bbStart, Qt::LeftButton);
            }
            steps(g, k);
            compareSeen(next, observe(g));
        }
    }

    // A lesson saved from one window and restored into a fresh one shows the same: pixels, texts, buttons and
    // the accessible tree, on a sample of lessons played at random.
    void shouldShowARestoredLessonAsTheSavedOne()
    {
        QRandomGenerator random(2801);
        for (int sample = 0; sample < 12; ++sample) {
            TForm1 f;
            f.show();
            f.SetVariant(random.bounded(Variant::Count));
            for (int j = 0; j < 11; ++j)
                if (random.bounded(3) == 0)
                    f.engine_.SetPrediction(j, random.bounded(12));
            // Every other lesson goes through a whole run first, to the verdict and back into it.
            if (sample % 2 == 0) {
                f.bbStartClick(nullptr);
                while (!f.RunEnded())
                    f.bbNextClick(nullptr);
            }
            for (int c = random.bounded(200); c > 0; --c) {
                switch (random.bounded(6)) {
                case 0:
                    if (f.bbStart->isEnabled() && random.bounded(8) == 0)
                        f.bbStartClick(nullptr);
                    break;
                case 1:
                    if (f.bbStop->isEnabled() && random.bounded(20) == 0)
                        f.bbStopClick(nullptr);
                    break;
                case 2:
                    if (f.bbBack->isEnabled() && random.bounded(4) == 0)
                        f.bbBackClick(nullptr);
                    break;
                case 3:
                    if (f.engine_.Mode == RunMode::Manual)
                        f.engine_.TypeAnswer(f.engine_.Shown.step + 1, random.bounded(TraceAnswers),
                                             QString::number(random.bounded(11)));
                    break;
                default:
                    if (f.bbNext->isEnabled())
                        f.bbNextClick(nullptr);
                    else if (f.bbStart->isEnabled())
                        f.bbStartClick(nullptr);
                }
            }
            if (random.bounded(2))
                openTrace(f);
            const QByteArray doc = f.saveLesson();
            TForm1 restored;
            restored.show();
            if (f.tracePage_ && f.tracePage_->isVisible())
                openTrace(restored);
            QSignalSpy changed(&restored, &TForm1::lessonChanged);
            QString reason;
            QVERIFY2(restored.restoreLesson(doc, &reason), qPrintable(reason));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(restored.saveLesson(), doc);
            compareSeen(observe(restored), observe(f));
        }
    }

    // A restored lesson leaves the focus where the learner's own keys left it in the saved window, never in
    // the screen box, which keeps PageDown: the remote's Next then goes on from the restored step at once.
    void shouldFocusARestoredLessonAsTheKeysThatLedToItDid_data()
    {
        QTest::addColumn<QString>(
            "keys"); // pressed in the saved window from its start, by QKeySequence's names
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("afterPageDown"); // the step count in the restored window then
        const QString wholeRun = QStringList(Expected::StepsPerRun, QStringLiteral("PgDown")).join(' ');
        QTest::newRow("by hand at step 3") << "F5 PgDown PgDown"
                                           << "bbNext"
                                           << "Шаг 4 из 92";
        QTest::newRow("by hand, back at step 1") << "F5 PgDown PgUp"
                                                 << "bbNext"
                                                 << "Шаг 2 из 92";
        QTest::newRow("automatic") << "F9"
                                   << "bbPauseAuto"
                                   << "Шаг 1 из 92";
        QTest::newRow("stopped") << "F5 PgDown Esc"
                                 << "bbStart"
                                 << "Шаг 1 из 92";
        QTest::newRow("ended by itself") << wholeRun << "bbStart"
                                         << "Шаг 92 из 92";
        QTest::newRow("back into an ended run") << wholeRun + " PgUp"
                                                << "bbNext"
                                                << "Шаг 92 из 92";
    }
    void shouldFocusARestoredLessonAsTheKeysThatLedToItDid()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, afterPageDown);
        QByteArray doc;
        {
            TForm1 f;
            showActive(f);
            for (const QString &key : keys.split(' '))
                QTest::keyClick(f.focusWidget(), QKeySequence(key)[0].key());
            QCOMPARE(f.focusWidget()->objectName(), focus);
            doc = f.saveLesson();
        }
        TForm1 restored;
        showActive(restored);
        QString reason;
        QVERIFY2(restored.restoreLesson(doc, &reason), qPrintable(reason));
        QVERIFY(restored.focusWidget());
        QCOMPARE(restored.focusWidget()->objectName(), focus);
        QTest::keyClick(restored.focusWidget(), Qt::Key_PageDown);
        QCOMPARE(restored.lbStep->Caption(), afterPageDown);
    }

    void shouldLeaveTheWindowAsItWasOnARefusedLesson()
    {
        TForm1 f;
        f.show();
        f.bbStartClick(nullptr);
        f.bbNextClick(nullptr);
        const Seen before = observe(f);
        QSignalSpy changed(&f, &TForm1::lessonChanged);
        QString reason;
        QVERIFY(!f.restoreLesson(f.saveLesson().chopped(1), &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(changed.count(), 0);
        compareSeen(observe(f), before);
    }

    // Whatever the learner does, a change of what the lesson's snapshot holds is said: by the commands, a
    // jump, a variant chosen, a prediction typed into its cell, an answer typed into the trace.
    void shouldSayEveryChangeOfTheLesson()
    {
        TForm1 f;
        showActive(f);
        openTrace(f);
        f.PageControl1->setCurrentIndex(0);
        QSignalSpy changed(&f, &TForm1::lessonChanged);
        QRandomGenerator random(2802);
        int said = 0;
        for (int c = 0; c < 600; ++c) {
            const QByteArray before = f.saveLesson();
            changed.clear();
            switch (random.bounded(9)) {
            case 0:
                if (random.bounded(3) == 0)
                    f.bbStart->click();
                break;
            case 1:
                if (random.bounded(3) == 0)
                    f.bbAuto->click();
                break;
            case 2:
            case 3:
                f.bbNext->click();
                if (f.Timer1->Enabled())
                    f.Timer1Timer(f.Timer1);
                break;
            case 4:
                f.bbPauseAuto->click();
                break;
            case 5:
                if (random.bounded(2) == 0)
                    f.bbStop->click();
                else
                    f.GoToStep(1 + random.bounded(qMax(1, f.engine().Shown.step)));
                break;
            case 6:
                if (random.bounded(6) == 0)
                    f.SetVariant(random.bounded(Variant::Count));
                break;
            case 7:
                if (f.engine().MayChangeVariant()) {
                    QTest::mouseClick(f.ZA[random.bounded(11)], Qt::LeftButton);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(QApplication::focusWidget(), QString::number(random.bounded(12)));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                break;
            case 8:
                if (f.engine().Mode == RunMode::Manual) {
                    TraceModel *model = f.tracePage_->model();
                    model->setData(model->index(model->rowCount() - 1, TraceModel::FirstVariableColumn +
                                                                           random.bounded(TraceAnswers)),
                                   QString::number(random.bounded(11)), Qt::EditRole);
                }
                break;
            }
            if (f.saveLesson() != before) {
                QVERIFY2(changed.count() > 0,
                         qPrintable(QStringLiteral("command %1: %2").arg(c).arg(f.saveLesson())));
                ++said;
            }
        }
        QVERIFY(said > 100);
    }
};

POLYOBMEN_TEST_MAIN(TestHistory)
#include "TestHistory.moc"
