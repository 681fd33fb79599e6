// SPDX-License-Identifier: MIT
// The demonstration engine: the display operations, the screen and the step machine through a whole run.

#include "Expected.h"
#include "TestMain.h"

#include "window/Unit1.h"

using Expected::EndMessage;
using Expected::Row1;
using Expected::Row2;

// Drives a TForm1 through its click handlers and display operations, then compares what its
// widgets show and what engine_ holds with fixed expectations. The static helpers turn captions
// and colours into short texts or line numbers, so a table row can state a whole picture of the
// window. Qt Test calls each slot ending in _data first, then runs the slot of the same name once
// per row. Every test slot creates its own form, so no row depends on what an earlier one left
// behind.
class TestEngine : public QObject
{
    Q_OBJECT

    // What a value box shows: its caption and, after a colon, its role ('.' idle, 'W' written, 'R' read).
    static QString box(const TPanel *p)
    {
        // A colour outside the three roles becomes '?', which no expected text uses as a role, so
        // a wrongly painted box fails the comparison instead of passing as idle.
        const char role = p->Color() == clInfoBk   ? '.'
                          : p->Color() == clYellow ? 'W'
                          : p->Color() == clRead   ? 'R'
                                                   : '?';
        return p->Caption() + QLatin1Char(':') + QLatin1Char(role);
    }
    static QString cells(const TForm1 &f)
    {
        QStringList all;
        for (const TPanel *cell : f.ZA)
            all << box(cell);
        return all.join(QLatin1Char(' '));
    }
    // The one yellow line, 0 for none; -1 if more than one line is yellow.
    static int currentLine(const TForm1 &f)
    {
        // Line numbers are the index plus 1, which leaves 0 free for none. Once current is -1 it
        // counts as set, so a third yellow line keeps it at -1. A line that is neither yellow nor
        // white ends the search with -2.
        int current = 0;
        for (qsizetype i = 0; i < f.ACodeString.size(); ++i)
            if (f.ACodeString[i]->Color() == clYellow)
                current = current ? -1 : int(i + 1);
            else if (f.ACodeString[i]->Color() != clWhite)
                return -2;
        return current;
    }
    static QList<int> markedLines(const TForm1 &f)
    {
        QList<int> marked;
        for (qsizetype i = 0; i < f.ACodeString.size(); ++i)
            if (f.ACodeString[i]->FontColor() == clBlue)
                marked << int(i + 1);
            else if (f.ACodeString[i]->FontColor() != clBlack)
                marked << -int(i + 1);
        return marked;
    }
    // Everything that a step may change, as one comparable text.
    static QString snapshot(const TForm1 &f)
    {
        QStringList marks;
        for (int n : markedLines(f))
            marks << QString::number(n);
        // Each arg call fills the lowest markers still left, so the calls must keep the order of
        // the markers: the line as %1, five texts at once as %2 to %6, then %7 to %9. The screen
        // part comes from the engine's model, not from the text box.
        return QStringLiteral("line %1 | marks %2 | i %3 | k %4 | %5 | screen [%6] %7 | next %8 | timer %9")
            .arg(currentLine(f))
            .arg(marks.join(QLatin1Char(',')), box(f.z_i), box(f.z_k), cells(f),
                 f.engine_.Shown.screenLines.join(QLatin1Char('/')))
            .arg(f.engine_.Shown.screenTrailingBreak)
            .arg(f.engine_.NextStep)
            .arg(f.Timer1->Enabled());
    }
    static QString idleCells(const QStringList &captions)
    {
        QStringList all;
        for (const QString &c : captions)
            all << c + QStringLiteral(":.");
        return all.join(QLatin1Char(' '));
    }
    // One entry for each of the 11 cells of A; a table row replaces the front ones through mid(1)
    // or by index.
    static QStringList unknownCells() { return QStringList(11, Expected::Unknown); }
    static QStringList numbers(std::initializer_list<int> values)
    {
        QStringList all;
        for (int v : values)
            all << QString::number(v);
        return all;
    }
    // Steps a manual run from Start: step 1 is Start, each further step a Next.
    static void runSteps(TForm1 &f, int steps)
    {
        // Start itself performs step 1, so a count of 1 clicks Start alone, and 50 means Start and
        // 49 times Next.
        f.bbStartClick(nullptr);
        for (int s = 2; s <= steps; ++s)
            f.bbNextClick(nullptr);
    }

private slots:
    void shouldShowEachStepOfAWholeRun_data()
    {
        // The last column is NextStep as the step leaves it, that is, the state the following Next
        // will run. The row names give the step count and the statement just carried out.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("line");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QString>("zi");
        QTest::addColumn<QString>("zk");
        QTest::addColumn<QString>("cellsShown");
        QTest::addColumn<QStringList>("screen");
        QTest::addColumn<bool>("trailingBreak");
        QTest::addColumn<int>("next");

        // The lines marked blue while each loop runs, head and body together. The writeln between
        // the loops and the end of the program mark none.
        const QList<int> fill{6, 7}, print1{8, 9}, swap{11, 12, 13, 14, 15, 16}, print2{17, 18}, none;
        const QString unknown = idleCells(unknownCells());
        const QStringList filled = numbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // The five swaps exchange A[i] and A[i + 5] for i = 0 to 4. A[10] has no partner and keeps
        // its 10.
        const QStringList swapped = numbers({5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10});
        QStringList firstCell = unknownCells();
        firstCell[0] = QStringLiteral("0");

        QTest::newRow("1: fill loop entered") << 1 << 6 << fill << "0:W"
                                              << "?!:." << unknown << QStringList() << false << 10;
        // The body reads i to choose the cell and to get the value, so i turns to read while A[0]
        // turns to written.
        QTest::newRow("2: A[0] := 0") << 2 << 7 << fill << "0:R"
                                      << "?!:." << QStringLiteral("0:W ") + idleCells(unknownCells().mid(1))
                                      << QStringList() << false << 20;
        QTest::newRow("3: next pass, i = 1")
            << 3 << 6 << fill << "1:W"
            << "?!:." << idleCells(firstCell) << QStringList() << false << 10;
        // A pass takes two steps, the loop head and the body. Eleven passes use steps 1 to 22, so
        // step 23 is the head again, now with i = 11, and NextStep goes to 30 instead of 10.
        QTest::newRow("23: fill loop left with i = 11")
            << 23 << 6 << fill << "11:W"
            << "?!:." << idleCells(filled) << QStringList() << false << 30;
        QTest::newRow("24: first print loop entered")
            << 24 << 8 << print1 << "0:W"
            << "?!:." << idleCells(filled) << QStringList() << false << 40;
        QTest::newRow("25: write(A[0]:3)") << 25 << 9 << print1 << "0:."
                                           << "?!:." << QStringLiteral("0:R ") + idleCells(filled.mid(1))
                                           << QStringList{"  0"} << false << 50;
        // The print loop also has eleven passes of two steps: 24 + 22 = 46. The head with i = 11
        // writes nothing, so the row stays as step 45 left it.
        QTest::newRow("46: first row complete")
            << 46 << 8 << print1 << "11:W"
            << "?!:." << idleCells(filled) << QStringList{Row1} << false << 60;
        // The new line after an open row adds two empty entries and sets the trailing break. The
        // next print fills the last entry, which leaves one blank row between the two printed
        // rows.
        QTest::newRow("47: writeln") << 47 << 10 << none << "11:."
                                     << "?!:." << idleCells(filled) << QStringList{Row1, "", ""} << true
                                     << 70;
        QTest::newRow("48: swap loop entered")
            << 48 << 11 << swap << "0:W"
            << "?!:." << idleCells(filled) << QStringList{Row1, "", ""} << true << 80;
        QTest::newRow("49: k := A[0]") << 49 << 13 << swap << "0:."
                                       << "0:W" << QStringLiteral("0:R ") + idleCells(filled.mid(1))
                                       << QStringList{Row1, "", ""} << true << 83;
        // A[0] now holds 5 as well, and the old 0 survives only in k, saved there by step 49. That
        // is why k must be loaded before this assignment.
        QTest::newRow("50: A[0] := A[5]")
            << 50 << 14 << swap << "0:."
            << "0:." << QStringLiteral("5:W 1:. 2:. 3:. 4:. 5:R 6:. 7:. 8:. 9:. 10:.")
            << QStringList{Row1, "", ""} << true << 85;
        QTest::newRow("51: A[5] := k")
            << 51 << 15 << swap << "0:."
            << "0:R" << QStringLiteral("5:. 1:. 2:. 3:. 4:. 0:W 6:. 7:. 8:. 9:. 10:.")
            << QStringList{Row1, "", ""} << true << 90;
        QTest::newRow("52: next swap, i = 1")
            << 52 << 11 << swap << "1:W"
            << "0:." << QStringLiteral("5:. 1:. 2:. 3:. 4:. 0:. 6:. 7:. 8:. 9:. 10:.")
            << QStringList{Row1, "", ""} << true << 80;
        // A swap pass takes four steps: the head and three assignments. Five passes use steps 48
        // to 67, so step 68 is the head with i = 5. k still shows 4, the value of A[4] that the
        // last swap saved.
        QTest::newRow("68: swap loop left with i = 5")
            << 68 << 11 << swap << "5:W"
            << "4:." << idleCells(swapped) << QStringList{Row1, "", ""} << true << 100;
        QTest::newRow("69: second print loop entered")
            << 69 << 17 << print2 << "0:W"
            << "4:." << idleCells(swapped) << QStringList{Row1, "", ""} << true << 110;
        // The text goes into the third screen entry, the empty one that writeln left open, and the
        // trailing break stays set.
        QTest::newRow("70: write(A[0]:3) on the second row")
            << 70 << 18 << print2 << "0:."
            << "4:." << QStringLiteral("5:R ") + idleCells(swapped.mid(1)) << QStringList{Row1, "", "  5"}
            << true << 120;
        // Eleven passes of two steps again: 69 + 22 = 91.
        QTest::newRow("91: second row complete")
            << 91 << 17 << print2 << "11:W"
            << "4:." << idleCells(swapped) << QStringList{Row1, "", Row2} << true << 170;
        // The boxes return to unknown at the end, although the engine's own variables keep their
        // values; shouldLeaveMemoryAsTheProgramComputedIt checks those.
        QTest::newRow("92: end of the program")
            << 92 << 0 << none << "?!:."
            << "?!:." << unknown << QStringList{Row1, "", Row2, EndMessage} << true << 0;
    }
    void shouldShowEachStepOfAWholeRun()
    {
        QFETCH(int, step);
        TForm1 f;
        runSteps(f, step);
        QTEST(currentLine(f), "line");
        QTEST(markedLines(f), "marked");
        QTEST(box(f.z_i), "zi");
        QTEST(box(f.z_k), "zk");
        QTEST(cells(f), "cellsShown");
        QTEST(f.engine_.Shown.screenLines, "screen");
        QTEST(f.engine_.Shown.screenTrailingBreak, "trailingBreak");
        QTEST(int(f.engine_.NextStep), "next");
        // Stepping by hand must not start the timer, or steps would follow that nobody clicked.
        QVERIFY(!f.Timer1->Enabled());
    }

    void shouldLeaveMemoryAsTheProgramComputedIt()
    {
        TForm1 f;
        runSteps(f, 92);
        QCOMPARE(f.engine_.A, (std::array<std::int32_t, 11>{5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10}));
        // i is 11 from leaving the second print loop, and k is 4 from the last swap, where i was
        // 4.
        QCOMPARE(f.engine_.x_i, 11);
        QCOMPARE(f.engine_.x_k, 4);
        QVERIFY(!f.engine_.Auto);
    }

    // Both runs use one form, so whatever Start fails to reset from the first run shows up as a
    // difference. The box's text is added because snapshot covers only the model's screen.
    void shouldRepeatTheFirstRunExactlyInASecondRun()
    {
        TForm1 f;
        QStringList first, second;
        for (QStringList *run : {&first, &second}) {
            f.bbStartClick(nullptr);
            *run << snapshot(f) + f.mOut->Text();
            for (int s = 2; s <= 92; ++s) {
                f.bbNextClick(nullptr);
                *run << snapshot(f) + f.mOut->Text();
            }
        }
        QCOMPARE(second, first);
        QCOMPARE(first.size(), 92);
        // Two runs that both got stuck would still be equal; the end message proves that the run
        // reached its last step.
        QVERIFY(first.last().contains(EndMessage));
    }

    void shouldIgnoreAStepStateThatDoesNotExist_data()
    {
        QTest::addColumn<int>("state");
        // The values lie below, between and beyond the real states; 84 and 86 sit on either side
        // of the real state 85.
        for (int state : {-10, -1, 1, 5, 84, 86, 130, 160, 171, 180, 1000})
            QTest::addRow("state %d", state) << state;
    }
    void shouldIgnoreAStepStateThatDoesNotExist()
    {
        QFETCH(int, state);
        TForm1 f;
        // Step 50 is in the middle of a swap, with a current line, marks, a read and a written
        // cell and text on the screen, so an unwanted reset or repaint would be visible.
        runSteps(f, 50);
        f.engine_.Auto = true; // would arm the timer after any real step
        f.engine_.NextStep = state;
        // Taken after NextStep is changed, so the comparison also shows that DoStep leaves the
        // unknown state itself untouched.
        const QString before = snapshot(f);
        const auto memory = f.engine_.A;
        f.engine_.DoStep();
        QCOMPARE(snapshot(f), before);
        QCOMPARE(f.engine_.A, memory);
        QVERIFY(!f.Timer1->Enabled());
    }

    void shouldMarkExactlyTheLinesOfTheSet_data()
    {
        QTest::addColumn<LineSet>("set");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("a loop after the start-up marks") << SetOf({6, 7}) << QList<int>{6, 7};
        QTest::newRow("the empty set unmarks all") << LineSet() << QList<int>{};
        QTest::newRow("numbers beyond the listing do nothing") << SetOf({0, 19, 20, 255}) << QList<int>{19};
    }
    void shouldMarkExactlyTheLinesOfTheSet()
    {
        QFETCH(LineSet, set);
        TForm1 f;
        // A new form already has marks. Checking them first gives the empty set something to
        // remove, so that row cannot pass by accident.
        QCOMPARE(markedLines(f), (QList<int>{4, 6, 7, 11, 12, 13, 14, 15, 16}));
        f.MarkLines(set);
        // The helpers read the widgets, not the model, so the operation is followed by DrawShown
        // before anything is compared.
        f.DrawShown();
        QTEST(markedLines(f), "marked");
    }

    void shouldSelectAtMostOneLine_data()
    {
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<int>("current");
        QTest::newRow("0 leaves none") << QList<int>{6, 0} << 0;
        QTest::newRow("the last line") << QList<int>{19} << 19;
        QTest::newRow("beyond the last line leaves none") << QList<int>{6, 20} << 0;
        QTest::newRow("a negative number leaves none") << QList<int>{6, -1} << 0;
        QTest::newRow("a new line replaces the old") << QList<int>{6, 9} << 9;
    }
    void shouldSelectAtMostOneLine()
    {
        QFETCH(QList<int>, calls);
        TForm1 f;
        for (int n : calls)
            f.SelectLine(n);
        f.DrawShown();
        QTEST(currentLine(f), "current");
    }

    void shouldPaintBoxesOnlyAsAsked()
    {
        TForm1 f;
        f.PaintRead(f.z_k);
        // With false as the last argument only the caption changes, and the box keeps its read
        // colour. With true, as for -7 below, it is painted as written too.
        f.ShowValue(f.z_k, std::nullopt, false);
        f.DrawShown();
        QCOMPARE(box(f.z_k), QStringLiteral("?!:R"));
        // Neither 2 nor -2 changes the box: it stays as PaintRead left it.
        f.PaintBox(f.z_k, 2);
        f.PaintBox(f.z_k, -2);
        f.DrawShown();
        QCOMPARE(box(f.z_k), QStringLiteral("?!:R"));
        f.ShowValue(f.z_k, -7, true);
        f.DrawShown();
        QCOMPARE(box(f.z_k), QStringLiteral("-7:W"));

        const CellSet three = SetOf({3});
        f.PaintCellsRead(three);
        // Painting adds to what is there: cell 3 stays read while cell 5 becomes written. Only
        // ResetCells turns them back to idle.
        f.PaintCellsWritten(SetOf({5}));
        f.DrawShown();
        QCOMPARE(cells(f), QStringLiteral("?!:. ?!:. ?!:. ?!:R ?!:. ?!:W ?!:. ?!:. ?!:. ?!:. ?!:."));
        f.ResetCells();
        // The cells run from 0 to 10, so 200 matches none and only cell 8 is painted.
        f.PaintCells(SetOf({8, 200}), BoxUse::Written);
        f.DrawShown();
        QCOMPARE(cells(f), QStringLiteral("?!:. ?!:. ?!:. ?!:. ?!:. ?!:. ?!:. ?!:. ?!:W ?!:. ?!:."));

        f.PaintWritten(f.z_i);
        // ResetCells touches the cells alone. The box of i keeps its written colour, also after a
        // second DrawShown.
        f.ResetCells();
        f.DrawShown();
        QCOMPARE(cells(f), idleCells(unknownCells()));
        f.DrawShown();
        QCOMPARE(box(f.z_i), QStringLiteral("?!:W"));
    }

    void shouldEndTheScreenAsTheRunWasStopped_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("screen");
        QTest::addColumn<bool>("trailingBreak");
        const QString end = EndMessage;
        QTest::newRow("right after Start") << 1 << QStringList{end} << true;
        // The print loop starts at step 24 and writes on steps 25, 27 and 29, so three numbers
        // stand in the row. The end message follows an open row, hence no trailing break.
        QTest::newRow("after 0, 1 and 2 were written") << 29 << QStringList{"  0  1  2", end} << false;
        QTest::newRow("after row 1, before its new line") << 46 << QStringList{Row1, end} << false;
        QTest::newRow("right after the new line") << 47 << QStringList{Row1, "", "", end} << true;
        QTest::newRow("just before the second printing") << 69 << QStringList{Row1, "", "", end} << true;
        QTest::newRow("after 5 and 6 of row 2") << 72 << QStringList{Row1, "", "  5  6", end} << true;
        // Stopping here gives the same screen as step 92 of a whole run.
        QTest::newRow("when only the final step remains") << 91 << QStringList{Row1, "", Row2, end} << true;
    }
    void shouldEndTheScreenAsTheRunWasStopped()
    {
        QFETCH(int, steps);
        QFETCH(QStringList, screen);
        QFETCH(bool, trailingBreak);
        TForm1 f;
        runSteps(f, steps);
        f.bbStopClick(f.bbStop);
        QCOMPARE(f.engine_.Shown.screenLines, screen);
        QCOMPARE(f.engine_.Shown.screenTrailingBreak, trailingBreak);
        // The box shows the model's text, and a copy gives it with CR LF breaks.
        const QString shown =
            screen.join(QStringLiteral("\r\n")) + (trailingBreak ? QStringLiteral("\r\n") : QString());
        QCOMPARE(f.mOut->Text(), shown);
        // The caret counts a break as one character, while Text gives it as two, so the position
        // is worked out from the text joined with single line feeds. It stands at the very end,
        // after a trailing break if there is one.
        QCOMPARE(f.mOut->textCursor().position(),
                 int(screen.join(QLatin1Char('\n')).size()) + int(trailingBreak));
    }

    void shouldFollowTheScreenRules_data()
    {
        QTest::addColumn<QStringList>("operations"); // c: clear, n: new line, w:text write, a:text add line
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("trailingBreak");
        // After a write the caret stands behind the written text, before a trailing break; after a
        // new line or an added line it stands behind that break. So "  0", new line, "  5" gives 3
        // + 2 + 3 = 8, and with "end" added instead 3 + 3 + 3 + 1 = 10.
        QTest::addColumn<int>("caret");
        QTest::newRow("write on an empty screen starts the top row")
            << QStringList{"w:  0"} << QStringList{"  0"} << false << 3;
        QTest::newRow("add line on an empty screen")
            << QStringList{"a:end"} << QStringList{"end"} << true << 4;
        QTest::newRow("add line after an open row")
            << QStringList{"w:  0", "a:end"} << QStringList{"  0", "end"} << false << 7;
        QTest::newRow("empty add line after an open row")
            << QStringList{"w:  0", "a:"} << QStringList{"  0", ""} << true << 5;
        QTest::newRow("new line then write: one blank row")
            << QStringList{"w:  0", "n", "w:  5"} << QStringList{"  0", "", "  5"} << true << 8;
        QTest::newRow("new line then add line: two blank rows")
            << QStringList{"w:  0", "n", "a:end"} << QStringList{"  0", "", "", "end"} << true << 10;
        QTest::newRow("write after add line appends to it")
            << QStringList{"a:end", "w:  1"} << QStringList{"end  1"} << true << 6;
        QTest::newRow("an empty write changes nothing")
            << QStringList{"w:  0", "w:"} << QStringList{"  0"} << false << 3;
        QTest::newRow("new line on an empty screen") << QStringList{"n"} << QStringList{"", ""} << true << 2;
        QTest::newRow("clear removes everything")
            << QStringList{"w:  0", "a:end", "c"} << QStringList{} << false << 0;
        // The earlier added line had set the trailing break; false here shows that clearing resets
        // it along with the lines.
        QTest::newRow("clear then write starts the top row again")
            << QStringList{"a:end", "c", "w:  0"} << QStringList{"  0"} << false << 3;
    }
    void shouldFollowTheScreenRules()
    {
        QFETCH(QStringList, operations);
        TForm1 f;
        f.show();
        for (const QString &op : operations) {
            // A caret or selection the learner sets has no say in where the next output goes.
            f.mOut->selectAll();
            // The text starts after the letter and the colon. For "c" and "n" it is empty and not
            // used.
            const QString text = op.mid(2);
            switch (op.at(0).toLatin1()) {
            case 'c':
                f.ScreenClear();
                break;
            case 'n':
                f.ScreenNewLine();
                break;
            case 'w':
                f.ScreenWrite(text);
                break;
            case 'a':
                f.ScreenAddLine(text);
                break;
            }
            // Drawing after each operation, not just at the end, puts every intermediate screen
            // into the box, so the next selectAll works on real text.
            f.DrawShown();
        }
        QTEST(f.engine_.Shown.screenLines, "lines");
        QTEST(f.engine_.Shown.screenTrailingBreak, "trailingBreak");
        QFETCH(QStringList, lines);
        QFETCH(bool, trailingBreak);
        QCOMPARE(f.mOut->toPlainText(), lines.join(QLatin1Char('\n')) + (trailingBreak ? "\n" : ""));
        QTEST(f.mOut->textCursor().position(), "caret");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
POLYOBMEN_TEST_MAIN(TestEngine)
#include "TestEngine.moc"
