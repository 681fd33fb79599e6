// SPDX-License-Identifier: MIT
// The pupils' variants: variant 0 is the designed program, in the window's own run too; every variant keeps
// its values in the boxes and its partner in the array; the answers differ, and neighbours' are unrelated;
// the same numbers on every platform.

#include "Expected.h"
#include "TestMain.h"

#include "RunModel.h"
#include "engine/Variant.h"
#include "toolkit/Fonts.h"
#include "window/TraceBar.h"
#include "window/TracePage.h"
#include "window/Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QHash>
#include <QSet>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using Array = std::array<std::int32_t, Variant::Cells>;

QString shown(const Array &a)
{
    QStringList values;
    for (std::int32_t v : a)
        values << QString::number(v);
    return values.join(QLatin1Char(' '));
}

// A box as a row of the trace shows it: its value only where the step wrote or read it.
BoxShown asTraced(const BoxShown &box)
{
    return box.use == BoxUse::None ? BoxShown{} : box;
}

} // namespace

class TestVariant : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeTheDesignedProgramAtVariantZero()
    {
        const Variant v = Variant::of(0);
        QCOMPARE(v.listing(), Expected::Listing);
        QCOMPARE(v.rows(), (QStringList{Expected::Row1, Expected::Row2}));
        QCOMPARE(v.steps(), Expected::StepsPerRun);
        QCOMPARE(modelRun(v).size(), Expected::StepsPerRun);
        // The window shows this very text, in its code view and on its listing tab.
        TForm1 f;
        QCOMPARE(f.Memo1->Lines(), v.listing());
        for (int n = 0; n < f.ACodeString.size(); ++n)
            QCOMPARE(f.ACodeString[n]->Caption(), v.listing()[n]);
    }

    // Every step of the window's run against the pure run, as the trace tab shows them: the line, each value
    // written or read, what was printed; and what the window shows of the variant on the way: its listing,
    // its count of steps, every value whole in its cell and each printed row on one line of the screen box.
    // The sheets' trace forms come from the pure run, whose rows the Pascal compiler checks.
    void shouldRunEveryVariantAsTheWindowDoes_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 0; n < Variant::Count; ++n)
            QTest::addRow("variant %d", n) << n;
    }
    void shouldRunEveryVariantAsTheWindowDoes()
    {
        QFETCH(int, number);
        const Variant v = Variant::of(number);
        const QList<TraceStep> pure = modelRun(v);
        TForm1 f;
        QVERIFY(f.SetVariant(number));
        QCOMPARE(f.Memo1->Lines(), v.listing());
        for (int n = 0; n < f.ACodeString.size(); ++n)
            QCOMPARE(f.ACodeString[n]->Caption(), v.listing()[n]);
        f.bbStart->click();
        while (!f.RunEnded()) {
            QCOMPARE(f.lbStep->Caption(),
                     QStringLiteral("Шаг %1 из %2").arg(f.engine_.Shown.step).arg(v.steps()));
            if (f.engine_.Shown.step == Variant::FirstSwapStep || f.engine_.Shown.step == v.steps() - 1)
                for (TPanel *cell : f.ValueBoxes())
                    QVERIFY2(Fonts::textWidth(cell->font(), cell->Caption()) <= cell->width(),
                             qPrintable(cell->Caption()));
            f.bbNext->click();
        }
        QCOMPARE(f.engine_.Trace.size(), pure.size());
        for (int s = 0; s < pure.size(); ++s) {
            const StepRecord &window = f.engine_.Trace[s];
            TraceStep seen{window.step,        window.ran, asTraced(window.i),
                           asTraced(window.k), {},         window.printed};
            for (int j = 0; j < Variant::Cells; ++j)
                seen.A[j] = asTraced(window.A[j]);
            QVERIFY2(seen == pure[s],
                     qPrintable(QStringLiteral("step %1, line %2").arg(s + 1).arg(seen.line)));
        }
        QCOMPARE(shown(f.engine_.A), shown(v.answer()));
        QCOMPARE(f.mOut->toPlainText(),
                 v.rows().join(QStringLiteral("\n\n")) + "\n" + Expected::EndMessage + "\n");
        QTextDocument *screen = f.mOut->document();
        for (QTextBlock row = screen->begin(); row.isValid(); row = row.next()) {
            screen->documentLayout()->blockBoundingRect(row);
            QVERIFY2(row.layout()->lineCount() <= 1, qPrintable(row.text()));
        }
        const QList<TraceStep> swaps = swapLoopSteps(v);
        QCOMPARE(swaps.first().step, Variant::FirstSwapStep);
        QCOMPARE(swaps.size(), v.swapSteps());
        QCOMPARE(std::count_if(pure.begin(), pure.end(),
                               [](const TraceStep &s) { return s.line >= 11 && s.line <= 16; }),
                 qsizetype(v.swapSteps()));
        for (const TraceStep &s : swaps)
            QVERIFY(s.line >= 11 && s.line <= 16);
    }

    // The variant changes between runs only: before the first, after Stop and after a run that ended. A
    // change leaves nothing of the other program: no trace, no step count, no screen, no predictions; a
    // refused one leaves the run as it was, and it goes on.
    void shouldChangeTheVariantBetweenRunsOnly_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("changes");
        QTest::newRow("before any run") << "" << true;
        QTest::newRow("during a run by hand") << "Start Next" << false;
        QTest::newRow("during an automatic run") << "Auto" << false;
        QTest::newRow("paused") << "Auto Pause" << false;
        QTest::newRow("after Stop") << "Start Next Stop" << true;
        QTest::newRow("after a run that ended") << "Run" << true;
        QTest::newRow("after Back at the end") << "Run Back" << false;
    }
    void shouldChangeTheVariantBetweenRunsOnly()
    {
        QFETCH(QString, before);
        QFETCH(bool, changes);
        TForm1 f;
        showActive(f);
        QTest::mouseClick(f.ZA[3], Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.engine_.Prediction[3], std::optional<std::int32_t>(8));
        f.PageControl1->setCurrentIndex(2); // the trace tab, with the variant's box
        QSpinBox *box = f.findChild<QSpinBox *>(QStringLiteral("variant"));
        QVERIFY(box);
        for (const QString &command : before.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (command == QLatin1String("Run")) {
                f.bbStart->click();
                while (!f.RunEnded())
                    f.bbNext->click();
            } else {
                f.findChild<TBitBtn *>("bb" + (command == QLatin1String("Pause") ? "PauseAuto" : command))
                    ->click();
            }
        }
        const int step = f.engine_.Shown.step;
        QCOMPARE(box->isEnabled(), changes);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Return);
        // The window's own call, as --variant makes it, follows the same rule.
        QCOMPARE(f.SetVariant(7), changes);
        QCOMPARE(f.engine_.Program.number, changes ? 7 : 0);
        QCOMPARE(box->value(), f.engine_.Program.number);
        if (!changes) {
            QCOMPARE(f.engine_.Shown.step, step);
            QCOMPARE(f.windowTitle(), QStringLiteral("Обработка массивов. Полуобмен."));
            QCOMPARE(f.ACodeString[6]->Caption(), Expected::Listing[6]);
            return;
        }
        const Variant v = Variant::of(7);
        QCOMPARE(f.windowTitle(), QStringLiteral("Обработка массивов. Полуобмен. Вариант 7"));
        QCOMPARE(
            f.Label4->Caption(),
            QStringLiteral("Вариант 7. Задание: определить чему окажутся равны элементы этого массива."));
        QCOMPARE(f.Memo1->Lines(), v.listing());
        QCOMPARE(f.ACodeString[6]->Caption(), v.listing()[6]);
        QVERIFY(f.engine_.Trace.isEmpty());
        QCOMPARE(f.lbStep->Caption(), QString());
        QCOMPARE(f.mOut->toPlainText(), QString());
        QVERIFY(!f.bbBack->isEnabled());
        QCOMPARE(f.engine_.Prediction[3], std::nullopt);
        QCOMPARE(f.PredictionEdit[3]->text(), QString());
        QCOMPARE(f.lbVerdict->Caption(), QString());
        // The next run is the variant's, whole, and its steps are spoken with the variant's line.
        f.bbStart->click();
        f.bbNext->click();
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 2 из %1").arg(v.steps()));
        QVERIFY2(f.bbNext->accessibleDescription().startsWith("Строка 7: A[i] := " + v.fillText() + ";"),
                 qPrintable(f.bbNext->accessibleDescription()));
        QVERIFY(!box->isEnabled());
    }

    // A pupil told "type your variant and press F5" runs that variant: the number typed counts the moment any
    // run command comes, by its key or its button, before the box has been left; so does leaving the box.
    void shouldRunTheVariantTypedWhicheverCommandComes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("steps");
        QTest::newRow("F5") << ""
                            << "F5" << 1;
        QTest::newRow("F9") << ""
                            << "F9" << 1;
        QTest::newRow("PageDown") << ""
                                  << "PgDown" << 1;
        QTest::newRow("Shift+F5 after Stop") << "Stop"
                                             << "Shift+F5" << 1;
        QTest::newRow("F5 after a run that ended") << "Run"
                                                   << "F5" << 1;
        QTest::newRow("the bar's Start, clicked") << ""
                                                  << "bar Start" << 1;
        QTest::newRow("the designed Auto, clicked") << "Stop"
                                                    << "Auto" << 1;
        QTest::newRow("Tab, leaving the box") << ""
                                              << "Tab" << 0;
        QTest::newRow("Return") << ""
                                << "Return" << 0;
        QTest::newRow("PageUp after a run that ended") << "Run"
                                                       << "PgUp" << 0;
    }
    void shouldRunTheVariantTypedWhicheverCommandComes()
    {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(int, steps);
        TForm1 f;
        showActive(f);
        f.PageControl1->setCurrentIndex(2);
        QSpinBox *box = f.tracePage_->runBar()->variantBox();
        if (!before.isEmpty()) {
            f.bbStart->click();
            while (before == QLatin1String("Run") && !f.RunEnded())
                f.bbNext->click();
            if (before == QLatin1String("Stop"))
                f.bbStop->click();
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("40"));
        QCOMPARE(f.engine_.Program.number, 0);
        if (command == QLatin1String("bar Start"))
            QTest::mouseClick(f.tracePage_->runBar()->standIn(f.bbStart), Qt::LeftButton);
        else if (command == QLatin1String("Auto"))
            QTest::mouseClick(f.bbAuto, Qt::LeftButton);
        else
            QTest::keySequence(box, QKeySequence(command));
        QCOMPARE(f.engine_.Program.number, 40);
        QCOMPARE(box->value(), 40);
        QCOMPARE(f.ACodeString[6]->Caption(), Variant::of(40).listing()[6]);
        QCOMPARE(f.engine_.Trace.size(), steps);
        if (steps > 0)
            QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 1 из %1").arg(Variant::of(40).steps()));
    }

    // A number that names no variant is said beside the box, to a screen reader too, and stays as typed,
    // also on Return and on leaving the box, until it is mended; no run starts on it, with the old variant or
    // a number cut to fit. A box out of sight is no reason to refuse a command: its number is forgotten.
    void shouldSayThatANumberNamesNoVariant()
    {
        TForm1 f;
        showActive(f);
        QVERIFY(f.SetVariant(7));
        f.PageControl1->setCurrentIndex(2);
        TraceBar *bar = f.tracePage_->runBar();
        QSpinBox *box = bar->variantBox();
        QVERIFY(!bar->variantComplaint()->isVisible());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("150"));
        const QString complaint = QStringLiteral("Нет варианта 150: номера от 0 до 99");
        QCOMPARE(box->text(), QStringLiteral("150"));
        QVERIFY(bar->variantComplaint()->isVisible());
        QCOMPARE(bar->variantComplaint()->Caption(), complaint);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), complaint);
        QVERIFY(Fonts::textWidth(bar->variantComplaint()->font(), complaint) <=
                bar->variantComplaint()->width());
        for (const char *key : {"Return", "F5", "F9", "PgDown", "Tab"}) {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(QString::fromLatin1(key)));
            QVERIFY2(f.engine_.Trace.isEmpty(), key);
            QCOMPARE(f.engine_.Program.number, 7);
            QCOMPARE(box->text(), QStringLiteral("150"));
            QCOMPARE(bar->variantComplaint()->Caption(), complaint);
        }
        QTest::mouseClick(bar->standIn(f.bbStart), Qt::LeftButton);
        QVERIFY(f.engine_.Trace.isEmpty());
        QCOMPARE(QApplication::focusWidget(), box);
        // Mended, it counts, and the complaint goes.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_F5);
        QCOMPARE(f.engine_.Program.number, 15);
        QCOMPARE(f.engine_.Trace.size(), 1);
        QVERIFY(!bar->variantComplaint()->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), box->toolTip());
        // Left on the trace tab, a wrong number does not hold up the demonstration tab's Start.
        f.bbStop->click();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("100"));
        f.PageControl1->setCurrentIndex(0);
        QTest::mouseClick(f.bbStart, Qt::LeftButton);
        QCOMPARE(f.engine_.Program.number, 15);
        QCOMPARE(f.engine_.Trace.size(), 1);
        QCOMPARE(box->text(), QStringLiteral("15"));
    }

    // Both exercises judge against the variant's own run: its final array for the predictions, its steps for
    // the trace. The designed program's answers are wrong for another variant wherever the two differ.
    void shouldJudgeTheExercisesByTheVariant_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("predictedFrom");
        QTest::newRow("variant 7, its own answer") << 7 << 7;
        QTest::newRow("variant 7, the designed program's answer") << 7 << 0;
        QTest::newRow("variant 99, its own answer") << 99 << 99;
        QTest::newRow("variant 1, the answer of variant 2") << 1 << 2;
    }
    void shouldJudgeTheExercisesByTheVariant()
    {
        QFETCH(int, number);
        QFETCH(int, predictedFrom);
        const Variant v = Variant::of(number);
        const Array predicted = Variant::of(predictedFrom).answer(), answer = v.answer();
        TForm1 f;
        QVERIFY(f.SetVariant(number));
        f.MakePredictionEdits();
        for (int j = 0; j < Variant::Cells; ++j) {
            f.PredictionEdit[j]->setText(QString::number(predicted[j]));
            f.engine_.Prediction[j] = predicted[j];
        }
        // The trace: what the learner expects the first swap's k := A[i] to write into k, typed into its
        // row before the step, right for the variant.
        const QList<TraceStep> pure = modelRun(v);
        const int readK = Variant::FirstSwapStep + 1;
        f.bbStart->click();
        while (f.engine_.Shown.step < readK - 1)
            f.bbNext->click();
        QVERIFY(f.engine_.Exercise.type(readK, 1, QString::number(*pure[readK - 1].k.value)));
        f.bbNext->click();
        QCOMPARE(f.engine_.Exercise.verdict(readK, 1), TraceVerdict::Right);
        QCOMPARE(f.engine_.Exercise.scoreText(), QStringLiteral("Верно 1 из 1"));
        while (!f.RunEnded())
            f.bbNext->click();
        int right = 0;
        for (int j = 0; j < Variant::Cells; ++j) {
            right += predicted[j] == answer[j];
            QCOMPARE(f.engine_.Verdict[j],
                     predicted[j] == answer[j] ? Engine::Judgement::Right : Engine::Judgement::Wrong);
        }
        QCOMPARE(f.lbVerdict->Caption(), right == Variant::Cells
                                             ? QStringLiteral("Все ответы верны!")
                                             : QStringLiteral("Верно %1 из 11").arg(right));
        QCOMPARE(right == Variant::Cells, number == predictedFrom);
    }

    // A teacher walking past sees the variant on every tab, also in the projector view, which has no title:
    // the task line names it on the demonstration tab, the box on the trace tab, and a mark at the listing's
    // top right on the listing tab, whole, in the listing's own size, clear of its text and its scroll bar.
    void shouldShowTheVariantWhereATeacherLooks_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<bool>("projector");
        QTest::newRow("in the window") << 1.0 << false;
        QTest::newRow("in the window at 200 %") << 2.0 << false;
        QTest::newRow("in the projector view") << 1.0 << true;
    }
    void shouldShowTheVariantWhereATeacherLooks()
    {
        QFETCH(qreal, zoom);
        QFETCH(bool, projector);
        TForm1 f;
        showActive(f);
        QVERIFY(f.SetVariant(93));
        f.SetZoom(zoom);
        f.SetProjectorView(projector);
        f.PageControl1->setCurrentIndex(1);
        TLabel *mark = f.findChild<TLabel *>(QStringLiteral("variantMark"));
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->Caption(), QStringLiteral("Вариант 93"));
        QCOMPARE(mark->font().pixelSize(), f.Memo1->font().pixelSize());
        QVERIFY(Fonts::textWidth(mark->font(), mark->Caption()) <= mark->width());
        const QRect place(mark->mapTo(&f, QPoint()), mark->size());
        const QRect text(f.Memo1->viewport()->mapTo(&f, QPoint()), f.Memo1->viewport()->size());
        QVERIFY(text.contains(place));
        for (const QString &line : f.Memo1->Lines())
            QVERIFY(f.Memo1->viewport()->mapTo(&f, QPoint(Fonts::textWidth(f.Memo1->font(), line), 0)).x() <
                    place.left());
        QVERIFY(f.Label4->Caption().startsWith(QStringLiteral("Вариант 93. ")));
        QVERIFY(f.SetVariant(0));
        QVERIFY(!f.findChild<TLabel *>(QStringLiteral("variantMark")));
    }

    // Back to variant 0, the window is the designed one again, to the pixel, on every tab.
    void shouldShowTheDesignedWindowAgainAtVariantZero()
    {
        TForm1 fresh, f;
        fresh.show();
        f.show();
        QVERIFY(f.SetVariant(42));
        f.bbStart->click();
        f.bbNext->click();
        f.bbStop->click();
        QVERIFY(f.SetVariant(0));
        QCOMPARE(f.windowTitle(), fresh.windowTitle());
        for (int tab : {0, 1, 2}) {
            fresh.PageControl1->setCurrentIndex(tab);
            f.PageControl1->setCurrentIndex(tab);
            QVERIFY2(grabbed(&f) == grabbed(&fresh), qPrintable(QStringLiteral("tab %1").arg(tab)));
        }
    }

    void shouldKeepEveryVariantWithinTheRules_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 0; n < Variant::Count; ++n)
            QTest::addRow("variant %d", n) << n;
    }
    void shouldKeepEveryVariantWithinTheRules()
    {
        QFETCH(int, number);
        const Variant v = Variant::of(number);
        QCOMPARE(v.number, number);
        // Only the fill, the swap loop's bound and the partner differ from the designed listing.
        const QStringList listing = v.listing();
        QCOMPARE(listing.size(), Expected::Listing.size());
        for (int line = 1; line <= listing.size(); ++line)
            if (!QList<int>{7, 11, 14, 15}.contains(line))
                QCOMPARE(listing[line - 1], Expected::Listing[line - 1]);
        QVERIFY(v.bound >= 1 && v.bound <= 5);
        for (int i = 0; i <= v.bound; ++i) {
            QVERIFY2(v.partner(i) >= 0 && v.partner(i) <= 10, "the partner leaves the array");
            QVERIFY2(v.partner(i) != i, "A[i] swapped with itself");
        }
        // Every value has two characters at most, which a cell shows at its size, and leaves a blank before
        // it in the designed field of 3, so the rows' columns stay apart and aligned and a row of eleven
        // stays on one line of the screen box.
        QCOMPARE(v.width, 3);
        for (std::int32_t value : v.filled())
            QVERIFY2(value >= -9 && value <= 99, qPrintable(QString::number(value)));
        for (const QString &row : v.rows())
            QCOMPARE(row.size(), Variant::Cells * v.width);
        // The run's steps, as the model takes them and as the engine does, and its writes, which leave the
        // answer.
        const QList<TraceStep> run = modelRun(v);
        QVERIFY(runVariant(v) == run);
        QCOMPARE(run.size(), v.steps());
        Array memory{};
        QString screen;
        for (const TraceStep &s : run) {
            for (int j = 0; j < Variant::Cells; ++j)
                if (s.A[j].use == BoxUse::Written)
                    memory[j] = *s.A[j].value;
            screen += s.printed;
            if (s.step == 46)
                QCOMPARE(shown(memory), shown(v.filled()));
        }
        QCOMPARE(shown(memory), shown(v.answer()));
        QCOMPARE(screen, v.rows().join(QLatin1Char('\n')));
        QCOMPARE(run.last().line, 19);
        QCOMPARE(swapLoopSteps(v).size(), v.swapSteps());
    }

    // Every variant is as hard as the designed one and tests the swap: the swap loop runs five or six times,
    // never swaps two equal values (a swap that changes nothing teaches nothing), and copying the first
    // printed row as the answer gets at most three cells right. Variant 0 passes five times and scores one.
    void shouldMakeEveryVariantEquallyHard_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 0; n < Variant::Count; ++n)
            QTest::addRow("variant %d", n) << n;
    }
    void shouldMakeEveryVariantEquallyHard()
    {
        QFETCH(int, number);
        const Variant v = Variant::of(number);
        const QString what = QStringLiteral("%1 / %2, to %3").arg(v.fillText(), v.partnerText()).arg(v.bound);
        QVERIFY2(v.bound + 1 == 5 || v.bound + 1 == 6, qPrintable(what));
        Array a = v.filled();
        for (int i = 0; i <= v.bound; ++i) {
            QVERIFY2(a[i] != a[v.partner(i)], qPrintable(QStringLiteral("%1: A[%2] and A[%3] are both %4")
                                                             .arg(what)
                                                             .arg(i)
                                                             .arg(v.partner(i))
                                                             .arg(a[i])));
            std::swap(a[i], a[v.partner(i)]);
        }
        const Array first = v.filled(), answer = v.answer();
        int copied = 0;
        for (int j = 0; j < Variant::Cells; ++j)
            copied += first[j] == answer[j];
        QVERIFY2(copied <= 3,
                 qPrintable(QStringLiteral("%1: the first row scores %2").arg(what).arg(copied)));
    }

    // Two pupils with different numbers never have the same program, nor the same answer.
    void shouldGiveEveryNumberItsOwnProgram()
    {
        QSet<QString> programs;
        for (int n = 0; n < Variant::Count; ++n)
            programs.insert(Variant::of(n).listing().join(QLatin1Char('\n')));
        QCOMPARE(programs.size(), Variant::Count);
    }
    void shouldGiveEveryNumberItsOwnAnswer()
    {
        QHash<QString, int> answers;
        for (int n = 0; n < Variant::Count; ++n) {
            const QString answer = shown(Variant::of(n).answer());
            QVERIFY2(
                !answers.contains(answer),
                qPrintable(
                    QStringLiteral("variants %1 and %2: %3").arg(answers.value(answer)).arg(n).arg(answer)));
            answers.insert(answer, n);
        }
    }

    // A pupil who knows the neighbour's answer learns nothing of their own: few cells agree, and the answer
    // is neither the neighbour's shifted by a constant nor reversed; the two rows printed first differ too.
    void shouldGiveNeighboursUnrelatedAnswers()
    {
        for (int n = 0; n + 1 < Variant::Count; ++n) {
            const Variant a = Variant::of(n), b = Variant::of(n + 1);
            const Array x = a.answer(), y = b.answer();
            int same = 0;
            QSet<std::int32_t> differences;
            bool reversed = true;
            for (int j = 0; j < Variant::Cells; ++j) {
                same += x[j] == y[j];
                differences.insert(y[j] - x[j]);
                reversed = reversed && y[j] == x[10 - j];
            }
            const QString pair =
                QStringLiteral("variants %1 and %2: %3 / %4").arg(n).arg(n + 1).arg(shown(x), shown(y));
            QVERIFY2(same <= 3, qPrintable(pair));
            QVERIFY2(differences.size() > 1, qPrintable(pair));
            QVERIFY2(!reversed, qPrintable(pair));
            QVERIFY2(a.filled() != b.filled(), qPrintable(pair));
            QVERIFY2(a.fillText() != b.fillText() && a.partnerText() != b.partnerText(), qPrintable(pair));
        }
    }

    // The numbers come from integer arithmetic of fixed width alone: these variants are the same everywhere,
    // the Windows build's run under Wine included.
    void shouldGiveTheSameVariantOnEveryPlatform_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("answer");
        QTest::newRow("variant 0, the designed one") << 0 << "i"
                                                     << "i+5" << 4 << 3 << "5 6 7 8 9 0 1 2 3 4 10";
        QTest::newRow("variant 1, six passes") << 1 << "2*i-7"
                                               << "i+4" << 5 << 3 << "1 3 5 7 9 11 -3 -1 -7 -5 13";
        QTest::newRow("variant 7, a falling fill") << 7 << "90-9*i"
                                                   << "10-2*i" << 4 << 3 << "0 18 63 54 36 45 72 27 81 9 90";
        QTest::newRow("variant 42") << 42 << "2*i-7"
                                    << "i+6" << 4 << 3 << "5 7 9 11 13 3 -7 -5 -3 -1 1";
        QTest::newRow("variant 77") << 77 << "5*i"
                                    << "i+6" << 4 << 3 << "30 35 40 45 50 25 0 5 10 15 20";
        QTest::newRow("variant 99, the last") << 99 << "12-i"
                                              << "i+4" << 5 << 3 << "8 7 6 5 4 3 10 9 12 11 2";
    }
    void shouldGiveTheSameVariantOnEveryPlatform()
    {
        QFETCH(int, number);
        const Variant v = Variant::of(number);
        QTEST(v.fillText(), "fill");
        QTEST(v.partnerText(), "partner");
        QTEST(v.bound, "bound");
        QTEST(v.width, "width");
        QTEST(shown(v.answer()), "answer");
    }

    void shouldGiveVariantZeroForANumberOutOfRange()
    {
        for (int n : {-1, 100, 1000})
            QCOMPARE(Variant::of(n).listing(), Expected::Listing);
    }
};

POLYOBMEN_TEST_MAIN(TestVariant)
#include "TestVariant.moc"
