// SPDX-License-Identifier: MIT
// The pupils' variants: variant 0 is the designed program, in the window's own run too; every variant keeps
// its values in the boxes and its partner in the array; the answers differ, and neighbours' are unrelated;
// the same numbers on every platform.

#include "Expected.h"
#include "TestMain.h"

#include "engine/Variant.h"
#include "engine/VariantRun.h"
#include "window/Unit1.h"

#include <QSet>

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
        QCOMPARE(runVariant(v).size(), Expected::StepsPerRun);
        // The window shows this very text, in its code view and on its listing tab.
        TForm1 f;
        QCOMPARE(f.Memo1->Lines(), v.listing());
        for (int n = 0; n < f.ACodeString.size(); ++n)
            QCOMPARE(f.ACodeString[n]->Caption(), v.listing()[n]);
    }

    // Every step of the window's run against the pure run, as the trace tab shows them: the line, each value
    // written or read, what was printed. The sheets' trace forms come from the pure run.
    void shouldRunVariantZeroAsTheWindowDoes()
    {
        const QList<TraceStep> pure = runVariant(Variant::of(0));
        TForm1 f;
        f.bbStart->click();
        while (!f.RunEnded())
            f.bbNext->click();
        QCOMPARE(f.Trace.size(), pure.size());
        for (int s = 0; s < pure.size(); ++s) {
            const StepRecord &window = f.Trace[s];
            TraceStep seen{window.step,        window.ran, asTraced(window.i),
                           asTraced(window.k), {},         window.printed};
            for (int j = 0; j < Variant::Cells; ++j)
                seen.A[j] = asTraced(window.A[j]);
            QVERIFY2(seen == pure[s],
                     qPrintable(QStringLiteral("step %1, line %2").arg(s + 1).arg(seen.line)));
        }
        const QList<TraceStep> swaps = swapLoopSteps(Variant::of(0));
        QCOMPARE(swaps.first().step, 48);
        QCOMPARE(swaps.size(), 21);
        for (const TraceStep &s : swaps)
            QVERIFY(s.line >= 11 && s.line <= 16);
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
        // Only the fill, the writes' width, the swap loop's bound and the partner differ from the designed
        // listing.
        const QStringList listing = v.listing();
        QCOMPARE(listing.size(), Expected::Listing.size());
        for (int line = 1; line <= listing.size(); ++line)
            if (!QList<int>{7, 9, 11, 14, 15, 18}.contains(line))
                QCOMPARE(listing[line - 1], Expected::Listing[line - 1]);
        QVERIFY(v.bound >= 1 && v.bound <= 5);
        for (int i = 0; i <= v.bound; ++i) {
            QVERIFY2(v.partner(i) >= 0 && v.partner(i) <= 10, "the partner leaves the array");
            QVERIFY2(v.partner(i) != i, "A[i] swapped with itself");
        }
        // Every value fits a cell and leaves a blank before it in its printed field, so the rows' columns
        // stay apart and aligned.
        for (std::int32_t value : v.filled()) {
            QVERIFY(value >= -99 && value <= 999);
            QVERIFY(QString::number(value).size() < v.width);
        }
        QVERIFY(v.width == 3 || v.width == 4);
        for (const QString &row : v.rows())
            QCOMPARE(row.size(), Variant::Cells * v.width);
        // The run's steps, counted from the step machine's states, and its writes, which leave the answer.
        const QList<TraceStep> run = runVariant(v);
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
        QTest::newRow("variant 7, a value of three digits")
            << 7 << "100-10*i"
            << "i+1" << 3 << 4 << "90 80 70 60 100 50 40 30 20 10 0";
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
