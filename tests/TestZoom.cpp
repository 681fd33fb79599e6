// SPDX-License-Identifier: MIT
// The window at other zooms: every control, font and row scaled from the designed window, text drawn at its
// new size, and the run going on through every change of zoom.

#include "Expected.h"
#include "TestMain.h"

#include "toolkit/Fonts.h"
#include "toolkit/Zoom.h"
#include "window/Unit1.h"

#include <QScreen>
#include <QTextBlock>

namespace {

// The height of the memo's rows: the distance between the tops of its first two rows.
int rowHeight(TMemo *memo)
{
    QTextCursor row(memo->document()->firstBlock());
    const int first = memo->cursorRect(row).top();
    row.movePosition(QTextCursor::NextBlock);
    return memo->cursorRect(row).top() - first;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

    // Every widget of the form that has a name of its own.
    static QList<QWidget *> namedControls(TForm1 &f)
    {
        QList<QWidget *> named;
        for (QWidget *w : f.findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                named << w;
        return named;
    }

private slots:
    void shouldScaleEveryControlFromTheDesignedWindow_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("three quarters, a netbook") << 0.75;
        QTest::newRow("one and a half") << 1.5;
        QTest::newRow("twice, a projector") << 2.0;
    }
    void shouldScaleEveryControlFromTheDesignedWindow()
    {
        QFETCH(qreal, zoom);
        TForm1 designed, zoomed;
        // Zoomed before it is first shown, as a netbook's window is.
        zoomed.SetZoom(zoom);
        for (TForm1 *f : {&designed, &zoomed}) {
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
        }
        QCOMPARE(zoomed.size(), Zoom::scaled(QRect(QPoint(), TForm1::DesignedSize), zoom).size());
        QCOMPARE(Zoom::of(&zoomed), zoom);

        // Each page's controls are measured with their page shown, as the page lays them out when shown.
        for (int page = 0; page < designed.PageControl1->count(); ++page) {
            designed.PageControl1->setCurrentIndex(page);
            zoomed.PageControl1->setCurrentIndex(page);
            QWidget *shown = designed.PageControl1->widget(page);
            const QList<QWidget *> controls = namedControls(designed);
            QVERIFY(controls.size() > 50);
            for (QWidget *d : controls) {
                if (!shown->isAncestorOf(d) &&
                    (d == shown || !d->isVisibleTo(&designed) || designed.PageControl1->indexOf(d) >= 0))
                    continue;
                auto *z = zoomed.findChild<QWidget *>(d->objectName());
                QVERIFY(z);
                const QRect want = Zoom::scaled(d->geometry(), zoom), got = z->geometry();
                const auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
                QVERIFY2(near(got.left(), want.left()) && near(got.top(), want.top()) &&
                             near(got.right(), want.right()) && near(got.bottom(), want.bottom()),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, designed times the zoom %6,%7 %8x%9")
                                        .arg(d->objectName())
                                        .arg(got.x())
                                        .arg(got.y())
                                        .arg(got.width())
                                        .arg(got.height())
                                        .arg(want.x())
                                        .arg(want.y())
                                        .arg(want.width())
                                        .arg(want.height())));
                if (d->font().pixelSize() > 0)
                    QCOMPARE(z->font().pixelSize(), qRound(d->font().pixelSize() * zoom));
            }
        }
        zoomed.PageControl1->setCurrentIndex(0);

        // The code view's rows and the memos' rows, scaled; the longest line still fits its row.
        for (qsizetype n = 0; n < zoomed.ACodeString.size(); ++n) {
            const TLabel *line = zoomed.ACodeString[n];
            QVERIFY(qAbs(line->height() - 29 * zoom) <= 1);
            QVERIFY(qAbs(line->y() - 29 * zoom * n) <= 1 + n / 2);
            QVERIFY2(Fonts::textWidth(line->font(), line->Caption()) <= line->width(),
                     qPrintable(line->Caption()));
        }
        zoomed.ScreenNewLine();
        zoomed.DrawShown();
        QVERIFY2(qAbs(rowHeight(zoomed.mOut) - 30 * zoom) <= 1,
                 qPrintable(QString::number(rowHeight(zoomed.mOut))));
        zoomed.PageControl1->setCurrentIndex(1);
        QVERIFY2(qAbs(rowHeight(zoomed.Memo1) - 29 * zoom) <= 1,
                 qPrintable(QString::number(rowHeight(zoomed.Memo1))));
    }

    // A zoomed label draws exactly what a label with the larger font draws: text at its new size, not a
    // picture of the small one.
    void shouldDrawTextAtItsNewSize()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.SetZoom(2.0);
        auto *caption = f.findChild<TLabel *>(QStringLiteral("Label4"));
        QWidget standIn;
        Zoom::Design standInDesign(&standIn);
        standInDesign.apply(2.0);
        auto *label = new TLabel(&standIn);
        label->setFont(caption->font());
        label->setAutoSize(false);
        label->setGeometry(QRect(QPoint(), caption->size()));
        label->setAlignment(caption->Alignment());
        label->setCaption(caption->Caption());
        QCOMPARE(caption->font().pixelSize(), 22);
        QCOMPARE(grabbed(caption), grabbed(label));
    }

    void shouldGoOnWithTheRunThroughEveryZoom()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.bbAutoClick(nullptr);
        f.Timer1Timer(f.Timer1);
        f.Timer1Timer(f.Timer1);
        const auto state = [&f] {
            return QStringList{QString::number(f.engine_.NextStep), f.mOut->Text(), f.lbStep->Caption(),
                               f.z_i->Caption(), QString::number(f.engine_.Auto)};
        };
        const QStringList before = state();
        const int remaining = f.Timer1->remainingTime();
        for (qreal zoom : {1.5, 0.75, 2.0, 1.0}) {
            f.SetZoom(zoom);
            QCOMPARE(state(), before);
            QVERIFY(f.Timer1->Enabled());
            // The period that runs is not started again.
            QVERIFY(f.Timer1->remainingTime() <= remaining);
        }
        f.SetProjectorView(true);
        QCOMPARE(state(), before);
        f.SetProjectorView(false);
        QCOMPARE(state(), before);
        QCOMPARE(f.size(), TForm1::DesignedSize);
        f.Timer1Timer(f.Timer1);
        QCOMPARE(f.lbStep->Caption(), QStringLiteral("Шаг 4 из 92"));
    }

    // Ctrl+Plus and Ctrl+Minus walk the steps, never beyond what fits the screen's free area; Ctrl+0 goes
    // back to the designed size, or to what fits.
    void shouldStepTheZoomByKeys()
    {
        TForm1 f;
        showActive(f);
        const qreal fit = f.FittingZoom(), start = qMin(1.0, fit);
        f.SetZoom(start);
        const auto press = [&](QKeyCombination key) {
            QTest::keyClick(&f, key.key(), key.keyboardModifiers());
            return f.ZoomFactor();
        };
        const qreal smaller = press(Qt::CTRL | Qt::Key_Minus);
        QVERIFY2(smaller < start, qPrintable(QString::number(smaller)));
        QCOMPARE(smaller, *std::find_if(TForm1::ZoomSteps.rbegin(), TForm1::ZoomSteps.rend(),
                                        [&](qreal z) { return z < start - 1e-9; }));
        QCOMPARE(press(Qt::CTRL | Qt::Key_Equal),
                 qMin(*std::find_if(TForm1::ZoomSteps.begin(), TForm1::ZoomSteps.end(),
                                    [&](qreal z) { return z > smaller + 1e-9; }),
                      fit));
        QCOMPARE(press(Qt::CTRL | Qt::Key_Plus) > start, fit > start);
        for (int n = 0; n < 12; ++n)
            QVERIFY(press(Qt::CTRL | Qt::Key_Plus) <= fit);
        QCOMPARE(press(Qt::CTRL | Qt::Key_0), start);
        QCOMPARE(f.size(), Zoom::scaled(QRect(QPoint(), TForm1::DesignedSize), start).size());
    }

    // In the projector view the same keys step the content's zoom, never beyond what fills the screen, with
    // the content centred; Ctrl+0 goes back to the view's own zoom, and F11 back to the window at its own.
    void shouldStepTheProjectorViewsZoomByKeys()
    {
        TForm1 f;
        showActive(f);
        f.SetZoom(0.75);
        const auto press = [&](QKeyCombination key) {
            QTest::keyClick(f.focusWidget(), key.key(), key.keyboardModifiers());
        };
        // The content's zoom, and whether the content stands at that zoom in the middle of the screen.
        const auto content = [&] {
            const qreal zoom = Zoom::of(&f);
            const QSize size = Zoom::scaled(QRect(QPoint(), TForm1::DesignedSize), zoom).size();
            const QRect centred(QPoint((f.width() - size.width()) / 2, (f.height() - size.height()) / 2),
                                size);
            return f.PageControl1->geometry() == centred ? zoom : -zoom;
        };
        press(Qt::Key_F11);
        QTRY_COMPARE(f.size(), f.screen()->geometry().size());
        const qreal own = qMin(1920.0 / 1056, 1080.0 / 692);
        QCOMPARE(content(), own);
        press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(content(), 1.5);
        press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(content(), 1.25);
        press(Qt::CTRL | Qt::Key_Equal);
        QCOMPARE(content(), 1.5);
        press(Qt::CTRL | Qt::Key_Plus);
        QCOMPARE(content(), own);
        press(Qt::CTRL | Qt::Key_Plus);
        QCOMPARE(content(), own);
        for (int n = 0; n < 12; ++n)
            press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(content(), TForm1::ZoomSteps.front());
        press(Qt::CTRL | Qt::Key_0);
        QCOMPARE(content(), own);
        // The window's own zoom waited meanwhile, and the view starts at its own zoom each time.
        press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(f.ZoomFactor(), 0.75);
        press(Qt::Key_F11);
        QTRY_COMPARE(f.size(), Zoom::scaled(QRect(QPoint(), TForm1::DesignedSize), 0.75).size());
        QCOMPARE(Zoom::of(&f), 0.75);
        press(Qt::Key_F11);
        QTRY_COMPARE(f.size(), f.screen()->geometry().size());
        QCOMPARE(content(), own);
    }

    void shouldLookAsDesignedAgainAtZoomOne()
    {
        TForm1 designed, f;
        for (TForm1 *form : {&designed, &f}) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        f.SetZoom(1.75);
        f.SetZoom(1.0);
        // Only the active window shows its focus frame.
        for (TForm1 *form : {&designed, &f})
            form->bbStart->clearFocus();
        QCOMPARE(grabbed(&f), grabbed(&designed));
    }
};

POLYOBMEN_TEST_MAIN(TestZoom)
#include "TestZoom.moc"
