// SPDX-License-Identifier: MIT
// The code view: the listing line by line beside its numbers, built once when the window is created.

#include "TestMain.h"

#include "window/Unit1.h"

#include <QPointer>

// Builds the main form afresh in each test and holds its code column and number column to the
// listing in Memo1, row by row. Labels are checked first by their properties, then by the pixels
// that grabbed() returns. Tests that measure geometry or pixels show the form and wait for its
// exposure first, so that layout and painting have taken place. Calls that change colours or the
// current line are followed by DrawShown() before the result is read.
class TestCodeView : public QObject
{
    Q_OBJECT

    static QList<TLabel *> numberLabels(TForm1 &f) { return f.NPanel->findChildren<TLabel *>(); }

private slots:
    void shouldShowOneRowPerListingLine()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QStringList listing = f.Memo1->Lines();
        QCOMPARE(listing.size(), 19);
        QCOMPARE(f.ACodeString.size(), 19);
        // Index i stands for row i here because findChildren gives the labels in the panel's own
        // child order; number labels created in another order would fail the caption check below.
        const QList<TLabel *> numbers = numberLabels(f);
        QCOMPARE(numbers.size(), 19);
        for (int i = 0; i < 19; ++i) {
            const TLabel *code = f.ACodeString[i];
            const TLabel *number = numbers[i];
            QCOMPARE(code->parentWidget(), f.CodePanel);
            QCOMPARE(code->Caption(), listing[i]);
            QCOMPARE(code->geometry(), QRect(0, 29 * i, 340, 29));
            QCOMPARE(code->font().pixelSize(), 24);
            QVERIFY(code->font().bold());
            QVERIFY(!code->Transparent());
            QCOMPARE(number->Caption(), QString::number(i + 1));
            QCOMPARE(number->geometry(), QRect(0, 29 * i, 30, 29));
            QCOMPARE(number->font(), code->font());
            QCOMPARE(number->FontColor(), TColor(0x00E9E9E9));
            QCOMPARE(number->Alignment(), taRightJustify);
            QCOMPARE(number->Color(), clWhite);
        }
        QCOMPARE(f.ACodeString.first()->Caption(), QStringLiteral("program obrin;"));
        QCOMPARE(f.ACodeString.last()->Caption(), QStringLiteral("end."));
    }

    void shouldBindTheCellsByName()
    {
        TForm1 f;
        for (int n = 0; n <= 10; ++n)
            QCOMPARE(f.ZA[n]->objectName(), QStringLiteral("za%1").arg(n));
        QCOMPARE(f.ZA[10]->width(), 67);
        // The colour is read back through the object name, not through ZA[0], so an array entry
        // bound to another panel would be caught.
        f.PaintWritten(f.ZA[0]);
        f.DrawShown();
        QCOMPARE(f.findChild<TPanel *>(QStringLiteral("za0"))->Color(), clYellow);
    }

    void shouldStartWithTheLoopsMarkedAndNoLineCurrent()
    {
        TForm1 f;
        for (int n = 1; n <= 19; ++n) {
            // Nine lines are blue from the start: 4, 6, 7 and 11 to 16. ACodeString counts from 0,
            // hence n - 1.
            const bool marked = n == 4 || n == 6 || n == 7 || (n >= 11 && n <= 16);
            QCOMPARE(f.ACodeString[n - 1]->FontColor(), marked ? clBlue : clBlack);
            QCOMPARE(f.ACodeString[n - 1]->Color(), clWhite);
        }
        QCOMPARE(f.engine_.NextStep, 0);
    }

    void shouldDrawTheCurrentLineAcrossTheCodeColumnOnly()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.SelectLine(7);
        f.DrawShown();
        const QImage image = grabbed(&f);
        const QPoint code = f.CodePanel->mapTo(&f, QPoint(0, 0));
        const QPoint numbers = f.NPanel->mapTo(&f, QPoint(0, 0));
        const QPoint gap = f.Panel1->mapTo(&f, QPoint(0, 0));
        const int y = 29 * 6 + 1;
        const QRgb yellow = toQColor(clYellow).rgb(), white = toQColor(clWhite).rgb();
        QCOMPARE(image.pixel(code + QPoint(0, y)), yellow);
        QCOMPARE(image.pixel(code + QPoint(339, y + 27)), yellow);
        QCOMPARE(image.pixel(code + QPoint(0, y - 2)), white);
        QCOMPARE(image.pixel(code + QPoint(0, y + 28)), white);
        QCOMPARE(image.pixel(gap + QPoint(7, y)), white);
        QCOMPARE(image.pixel(numbers + QPoint(1, y)), white);
        // Line 7 is marked: blue text on the yellow bar.
        int blue = 0;
        // Smoothed edges of the letters blend into yellow, so just the pixels of pure blue are
        // counted, and a low threshold is enough to prove that the text is there.
        for (int x = 0; x < 340; ++x)
            for (int dy = 0; dy < 29; ++dy)
                blue += image.pixel(code + QPoint(x, 29 * 6 + dy)) == toQColor(clBlue).rgb();
        QVERIFY(blue > 20);
    }

    void shouldDrawTrailingBlanksAsNothing_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("trailing space") << 2 << "var";
        QTest::newRow("space and tab") << 10 << "  writeln;";
        QTest::newRow("trailing space after code") << 14 << "    A[i] := A[i+5];";
    }
    void shouldDrawTrailingBlanksAsNothing()
    {
        QFETCH(int, line);
        QFETCH(QString, trimmed);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        TLabel *label = f.ACodeString[line - 1];
        // Both pictures come from the same label, so size, font and colours are equal and a
        // difference can come from the caption alone.
        const QImage asListed = grabbed(label);
        label->setCaption(trimmed);
        QCOMPARE(grabbed(label), asListed);
    }

    void shouldRightAlignTheNumbersInTheirColumn()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        TLabel *number = numberLabels(f).at(18);
        number->setFontColor(clBlack); // the very light grey is hard to find; the place is the same
        const QImage image = grabbed(number);
        // These starting values make an empty picture fail: with no pixel drawn, rightmost stays
        // -1. The column is 30 wide, so a limit of 26 leaves at most three blank pixels (27 to 29)
        // at the right, and leftmost > 0 shows that "19" is not cut off at the left.
        int rightmost = -1, leftmost = image.width();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != toQColor(clWhite).rgb()) {
                    rightmost = qMax(rightmost, x);
                    leftmost = qMin(leftmost, x);
                }
        QVERIFY2(rightmost >= 26, qPrintable(QString::number(rightmost)));
        QVERIFY(leftmost > 0);
    }

    void shouldFreeTheLabelsWithTheForm()
    {
        auto *f = new TForm1;
        // A QPointer turns null when its object is destroyed, so it can be asked after the delete,
        // where a plain pointer would dangle.
        QPointer<TLabel> code = f->ACodeString.first();
        QPointer<TLabel> number = numberLabels(*f).first();
        delete f;
        QVERIFY(code.isNull());
        QVERIFY(number.isNull());
    }
};

POLYOBMEN_TEST_MAIN(TestCodeView)
#include "TestCodeView.moc"
