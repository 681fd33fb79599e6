// SPDX-License-Identifier: MIT
// The pupils' variants: variant 0 is the designed program, in the window's own run too; every variant keeps
// its values in the boxes and its partner in the array; the answers differ, and neighbours' are unrelated;
// the same numbers on every platform.

#include "Expected.h"
#include "TestMain.h"

#include "RunModel.h"
#include "engine/Variant.h"
#include "toolkit/Fonts.h"
#include "window/Unit1.h"

#include <QAbstractTextDocumentLayout>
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

    // Two pupils with different numbers never have the same program, and at least thirty answers differ.
    void shouldGiveEveryNumberItsOwnProgram()
    {
        QSet<QString> programs;
        for (int n = 0; n < Variant::Count; ++n)
            programs.insert(Variant::of(n).listing().join(QLatin1Char('\n')));
        QCOMPARE(programs.size(), Variant::Count);
    }
    void shouldGiveAtLeastThirtyDifferentAnswers()
    {
        QSet<QString> answers;
        for (int n = 0; n < Variant::Count; ++n)
            answers.insert(shown(Variant::of(n).answer()));
        qInfo("%d different answers among %d variants", int(answers.size()), Variant::Count);
        QVERIFY(answers.size() >= 30);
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
        QTest::newRow("variant 1, the shortest run") << 1 << "2*i-7"
                                                     << "i+8" << 1 << 3 << "9 11 -3 -1 1 3 5 7 -7 -5 13";
        QTest::newRow("variant 7, a falling fill") << 7 << "90-9*i"
                                                   << "i+1" << 3 << 3 << "81 72 63 54 90 45 36 27 18 9 0";
        QTest::newRow("variant 42") << 42 << "2*i-7"
                                    << "10-i" << 2 << 3 << "13 11 9 -1 1 3 5 7 -3 -5 -7";
        QTest::newRow("variant 77, mod") << 77 << "(3*i+5) mod 11"
                                         << "8-i" << 3 << 3 << "7 4 1 9 6 3 0 8 5 10 2";
        QTest::newRow("variant 99, the last") << 99 << "(i+7) mod 11"
                                              << "i+4" << 4 << 3 << "0 1 2 3 4 8 9 10 7 5 6";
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
