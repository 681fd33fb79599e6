// SPDX-License-Identifier: MIT
// The toolkit layer: colours, docking, fonts, memos, bitmap buttons and the timer.

#include "TestMain.h"

#include "toolkit/Fonts.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPanel.h"
#include "toolkit/TTimer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtMath>
#include <stdexcept>

// Checks the toolkit widgets and helpers against exact numbers: converted colours, docked
// geometry, text metrics, clipboard text, pixels, click counts and timer periods. Qt Test runs
// each private slot as a test. A slot ending in _data runs before its namesake and fills a table;
// the test then runs once per row, reading its columns with QFETCH by name and type. Tests build
// their own widgets, so they share no state except the application object, whose exception hook
// one test swaps and puts back, and the system clipboard.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void shouldGiveRgbOfNamedColours_data()
    {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("black") << clBlack << QColor(0, 0, 0);
        // TColor keeps red in the low byte, so a conversion that swapped red and blue would give
        // (0, 0, 128) here. Black, white and silver read the same both ways and could not show
        // such a swap.
        QTest::newRow("maroon, red in the low byte") << clMaroon << QColor(128, 0, 0);
        QTest::newRow("blue in the high byte") << clBlue << QColor(0, 0, 255);
        QTest::newRow("yellow") << clYellow << QColor(255, 255, 0);
        QTest::newRow("white") << clWhite << QColor(255, 255, 255);
        QTest::newRow("silver") << clSilver << QColor(192, 192, 192);
        QTest::newRow("cream") << clCream << QColor(255, 251, 240);
        QTest::newRow("read colour") << clRead << QColor(255, 194, 128);
    }
    void shouldGiveRgbOfNamedColours()
    {
        QFETCH(TColor, colour);
        QFETCH(QColor, rgb);
        QCOMPARE(toQColor(colour), rgb);
    }

    void shouldResolveSystemColoursThroughThePalette_data()
    {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<int>("role");
        QTest::newRow("tooltip background") << clInfoBk << int(QPalette::ToolTipBase);
        QTest::newRow("button face") << clBtnFace << int(QPalette::Button);
        QTest::newRow("window text") << clWindowText << int(QPalette::WindowText);
        QTest::newRow("window background") << clWindow << int(QPalette::Base);
        QTest::newRow("edge shadow") << clBtnShadow << int(QPalette::Dark);
        QTest::newRow("edge highlight") << clBtnHighlight << int(QPalette::Light);
    }
    void shouldResolveSystemColoursThroughThePalette()
    {
        QFETCH(TColor, colour);
        QFETCH(int, role);
        QPalette palette;
        // A distinct colour per role proves which role each system colour reads.
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            palette.setColor(QPalette::ColorRole(r), QColor(r, 100 + r, 200 - r));
        // For example, QPalette::Button is role 1, so button face must come out as (1, 101, 199);
        // a neighbouring role would differ in all three channels.
        QCOMPARE(toQColor(colour, palette), palette.color(QPalette::ColorRole(role)));
    }

    void shouldDockAlignedChildrenLikeTheDesigner()
    {
        TPanel parent;
        parent.resize(661, 595); // raised bevel: the client area starts one pixel in
        auto *top = new TLabel(&parent);
        // With auto-sizing off the label keeps the height of 23 given next, instead of taking one
        // from its font.
        top->setAutoSize(false);
        top->resize(10, 23);
        top->setAlignWithMargins(true);
        top->setMargins(QMargins(3, 1, 1, 1));
        top->setAlign(alTop);
        auto *bottom = new TPanel(&parent);
        bottom->resize(10, 266);
        bottom->setAlign(alBottom);
        auto *left = new TPanel(&parent);
        left->resize(30, 10);
        left->setAlign(alLeft);
        auto *client = new TPanel(&parent);
        client->setAlign(alClient);
        // This panel gets no alignment, so docking must neither move it nor reserve space for it,
        // even though it overlaps the docked ones.
        auto *loose = new TPanel(&parent);
        loose->setGeometry(5, 6, 7, 8);
        // The bevel leaves an area of 659 x 593 at (1, 1). The margins move the label to x = 1 + 3
        // and y = 1 + 1 and narrow it to 659 - 3 - 1 = 655.
        QCOMPARE(top->geometry(), QRect(4, 2, 655, 23));
        // The bottom panel spans the full width, and its top is 1 + 593 - 266 = 328.
        QCOMPARE(bottom->geometry(), QRect(1, 328, 659, 266));
        // The label takes 1 + 23 + 1 = 25 pixels with its margins, so the middle starts at 26 and
        // is 328 - 26 = 302 high. The left panel keeps only its width of 30.
        QCOMPARE(left->geometry(), QRect(1, 26, 30, 302));
        // The client panel gets what the others leave: x = 1 + 30 and width 659 - 30 = 629.
        QCOMPARE(client->geometry(), QRect(31, 26, 629, 302));
        QCOMPARE(loose->geometry(), QRect(5, 6, 7, 8));
    }

    void shouldStackTopLabelsInCreationOrderWhenReparented()
    {
        TPanel column;
        // Without a bevel the rows start at x = 0 and use the whole width of 340.
        column.setBevelOuter(bvNone);
        column.resize(340, 593);
        QList<TLabel *> rows;
        for (int i = 0; i < 3; ++i) {
            auto *row = new TLabel;
            row->setFontHeight(24);
            row->setFontBold(true);
            row->setAlign(alTop);
            // The parent comes last, after font and alignment, so joining the column must itself
            // trigger the docking.
            row->setParent(&column);
            rows << row;
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows[i]->geometry(), QRect(0, 29 * i, 340, 29));
        delete rows[0];
        // No events are processed after the delete, so the remaining rows must close the gap at
        // once. The list still holds the deleted pointer in rows[0], which must not be used again.
        QCOMPARE(rows[1]->y(), 0);
    }

    void shouldKeepTheOriginalLineHeights_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("lineHeight");
        QTest::newRow("Tahoma 11 px") << 11 << false << 13;
        QTest::newRow("Tahoma 19 px") << 19 << false << 23;
        // Bold must not change the line height: 19 px gives 23 in both weights.
        QTest::newRow("Tahoma 19 px bold") << 19 << true << 23;
        QTest::newRow("Tahoma 24 px bold") << 24 << true << 29;
    }
    void shouldKeepTheOriginalLineHeights()
    {
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, lineHeight);
        TLabel label;
        label.setFontName(QStringLiteral("Tahoma"));
        label.setFontHeight(pixels);
        label.setFontBold(bold);
        label.setCaption(QStringLiteral("Массив А:"));
        // The label is never resized here; it has to take its size from the font and caption by
        // itself.
        QCOMPARE(label.height(), lineHeight);
        QCOMPARE(label.width(), Fonts::textWidth(label.font(), label.Caption()));
    }

    void shouldUseTheShippedFaces()
    {
        QFont tahoma(QStringLiteral("Tahoma"));
        // QFontInfo describes the font actually found, not the one asked for, so a silent
        // substitution would show here.
        QCOMPARE(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
        tahoma.setBold(true);
        QCOMPARE(QFontInfo(tahoma).styleName(), QStringLiteral("Bold"));
        QFont courier(QStringLiteral("Courier New"));
        // A request for Courier New is expected to resolve to Liberation Mono, which must also be
        // fixed-pitch.
        QCOMPARE(QFontInfo(courier).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(QFontInfo(courier).fixedPitch());
    }

    void shouldExpandTabsToTheNextStop()
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(24);
        const int stop = 8 * QFontMetrics(f).averageCharWidth();
        QCOMPARE(Fonts::textWidth(f, QStringLiteral("\t")), stop);
        // The "a" is narrower than one stop, so its width vanishes into the tab and "b" begins
        // exactly at the stop. The fractional sum is rounded up to whole pixels.
        QCOMPARE(Fonts::textWidth(f, QStringLiteral("a\tb")),
                 qCeil(stop + QFontMetricsF(f).horizontalAdvance('b')));
    }

    void shouldKeepMemoLinesExactlyAndCopyThemWithCrLf()
    {
        TMemo memo;
        memo.setReadOnly(true);
        // The trailing space and tab are deliberate: trimming or expanding them anywhere would
        // fail the comparisons below.
        const QStringList lines{QStringLiteral("var "), QStringLiteral("  writeln; \t"),
                                QStringLiteral("end.")};
        memo.setLines(lines);
        QCOMPARE(memo.Lines(), lines);
        memo.selectAll();
        memo.copy();
        // CR LF separates the lines but does not follow the last one.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("var \r\n  writeln; \t\r\nend."));
        // Everything is still selected, so if the memo accepted keys, the first one would replace
        // the whole text.
        QTest::keyClicks(&memo, QStringLiteral("typed"));
        QTest::keyClick(&memo, Qt::Key_Delete);
        QCOMPARE(memo.Lines(), lines);
    }

    void shouldKeyOutTheBottomLeftColour()
    {
        // Any colour can be the key: the one in the bottom-left corner is.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        image.setPixel(1, 0, qRgb(255, 0, 255));
        // This differs from the key by one step of blue and must stay opaque, which proves the
        // match is exact.
        image.setPixel(2, 0, qRgb(10, 20, 31));
        const QImage out = TBitBtn::keyedOut(image);
        QCOMPARE(qAlpha(out.pixel(0, 1)), 0);
        QCOMPARE(qAlpha(out.pixel(0, 0)), 0);
        QCOMPARE(out.pixel(1, 0), qRgb(255, 0, 255));
        QCOMPARE(out.pixel(2, 0), qRgb(10, 20, 31));
    }

    void shouldLoadEveryGlyphWithTransparentBackground_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"start", "next", "back", "stop", "auto", "pause"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void shouldLoadEveryGlyphWithTransparentBackground()
    {
        QFETCH(QString, name);
        TBitBtn button;
        button.setGlyph(QStringLiteral(":/glyphs/%1.bmp").arg(name));
        for (qreal dpr : {1.0, 2.0}) {
            const QImage glyph = button.glyphPixmap(dpr).toImage();
            // The same glyph must give 24 x 24 device pixels at ratio 1 and 48 x 48 at ratio 2.
            QCOMPARE(glyph.size(), QSize(24, 24) * dpr);
            QCOMPARE(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);
            // A point inside the drawing, (12, 8) or (24, 16), must stay opaque; otherwise a fully
            // transparent image would pass.
            QCOMPARE(qAlpha(glyph.pixel(glyph.width() / 2, glyph.height() / 3)), 255);
        }
    }

    void shouldDrawBackAsTheMirrorOfNext()
    {
        for (const char *suffix : {".bmp", "@2x.bmp"}) {
            const QImage next(QStringLiteral(":/glyphs/next") + QLatin1String(suffix));
            const QImage back(QStringLiteral(":/glyphs/back") + QLatin1String(suffix));
            // Two null images compare equal, so without this check the test would pass if both
            // resources failed to load.
            QVERIFY(!next.isNull());
            QCOMPARE(back, next.mirrored(true, false));
        }
    }

    void shouldClickOnlyWhileEnabled()
    {
        TBitBtn button;
        button.resize(81, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicks(&button, &TBitBtn::OnClick);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // The signal's first argument is the button that was clicked, passed as a QObject pointer.
        QCOMPARE(clicks.first().first().value<QObject *>(), &button);
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        button.click();
        button.animateClick();
        QTest::keyClick(&button, Qt::Key_Space);
        // animateClick releases the button about 100 ms later, so a late click would arrive within
        // this wait.
        QTest::qWait(150);
        QCOMPARE(clicks.count(), 1);
    }

    void shouldReportAnErrorInAHandlerAndGoOn()
    {
        auto *app = static_cast<TApplication *>(QCoreApplication::instance());
        QStringList reports;
        // The application object outlives this test, and the replacement captures the local list
        // by reference. The old handler must therefore return before the list goes out of scope.
        const auto show = app->ShowException;
        app->ShowException = [&](const QString &message) { reports << message; };
        TBitBtn button;
        int handled = 0;
        connect(&button, &TBitBtn::OnClick, this, [&] {
            if (++handled == 1)
                throw std::runtime_error("no timer available");
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        // This comes before the comparisons because a failing QCOMPARE returns from the function
        // at once.
        app->ShowException = show;
        QCOMPARE(reports, QStringList{"no timer available"});
        // The second click still reached the handler, so the first exception neither broke the
        // connection nor stopped event delivery.
        QCOMPARE(handled, 2);
    }

    void shouldSwitchTheTimerOnlyOnAChange()
    {
        TTimer timer;
        QCOMPARE(timer.Interval(), 1000);
        QVERIFY(!timer.Enabled());
        timer.setInterval(200);
        QSignalSpy ticks(&timer, &TTimer::OnTimer);

        // Off to on starts a full period.
        timer.setEnabled(true);
        // A fresh 200 ms period should have nearly all its time left; the bound allows 50 ms for a
        // slow machine.
        QVERIFY(timer.remainingTime() > 150);
        QVERIFY(ticks.wait(1000));

        // On to on leaves the running period alone.
        QTest::qWait(100);
        const int before = timer.remainingTime();
        timer.setEnabled(true);
        // About 100 ms are left by now. A restart would lift the remaining time back towards 200
        // and fail this.
        QVERIFY(timer.remainingTime() <= before);

        // On to off cancels the period: no tick follows.
        timer.setEnabled(false);
        // Qt reports -1 as the remaining time of an inactive timer.
        QCOMPARE(timer.remainingTime(), -1);
        const int seen = ticks.count();
        // The wait covers two full periods of 200 ms, so a timer still running would be caught.
        QTest::qWait(450);
        QCOMPARE(ticks.count(), seen);
    }
};

POLYOBMEN_TEST_MAIN(TestToolkit)
#include "TestToolkit.moc"
