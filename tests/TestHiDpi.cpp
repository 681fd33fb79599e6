// SPDX-License-Identifier: MIT
// The window on a screen of twice the density: glyphs and the icon come from their finer drawings.

#include "TestMain.h"

#include "window/Unit1.h"

class TestHiDpi : public QObject
{
    Q_OBJECT

    // An image's pixels alone, in the premultiplied form that a pixmap keeps them in.
    static QImage pixels(QImage image)
    {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1.0);
        return image;
    }

private slots:
    void shouldRunAtTwiceTheDensity()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.devicePixelRatioF(), 2.0);
        QCOMPARE(f.size(), QSize(1056, 692));
    }

    void shouldDrawTheGlyphsPixelForPixelFromTheFineImages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("Start") << "bbStart"
                               << "start";
        QTest::newRow("Auto") << "bbAuto"
                              << "auto";
    }
    void shouldDrawTheGlyphsPixelForPixelFromTheFineImages()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *b = f.findChild<TBitBtn *>(button);
        QVERIFY(b->isEnabled());
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), b->size() * 2);
        const QImage fine = TBitBtn::keyedOut(QImage(QStringLiteral(":/glyphs/%1@2x.bmp").arg(file)));
        QCOMPARE(fine.size(), QSize(48, 48));
        const QPoint origin = b->glyphRect().topLeft() * 2;
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (qAlpha(fine.pixel(x, y)) == 255) {
                    ++opaque;
                    QCOMPARE(shown.pixel(origin + QPoint(x, y)), fine.pixel(x, y));
                }
        QVERIFY(opaque > 48 * 48 / 3);
    }

    void shouldGiveTheIconItsFineDrawings()
    {
        TForm1 f;
        for (int size : {16, 24, 32, 48}) {
            const QImage shown = pixels(f.windowIcon().pixmap(QSize(size, size), 2.0).toImage());
            QCOMPARE(shown.size(), QSize(size, size) * 2);
            // Drawn from an image of exactly that many device pixels, never scaled up: the size's own fine
            // drawing, or the drawing of the double size where the icon has one.
            QList<QImage> sharp{QImage(QStringLiteral(":/MAINICON/mainicon-%1@2x.png").arg(size))};
            if (QImage twice(QStringLiteral(":/MAINICON/mainicon-%1.png").arg(size * 2)); !twice.isNull())
                sharp << twice;
            bool fromSource = false;
            for (const QImage &source : sharp)
                fromSource = fromSource || shown == pixels(source);
            QVERIFY2(fromSource, qPrintable(QStringLiteral("%1 px").arg(size)));
        }
    }
};

POLYOBMEN_TEST_MAIN(TestHiDpi)
#include "TestHiDpi.moc"
