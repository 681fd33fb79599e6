// SPDX-License-Identifier: MIT
// What every offscreen test program shares: its main, with the program's own application object so that tests
// see its fonts and style, a way to show a window as the active one, the pixels of what a widget draws, and a
// key that only a window system can send.
#pragma once

#include "toolkit/TApplication.h"

#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// What the widget draws, in one format for every comparison.
inline QImage grabbed(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the image, inside r, have exactly the colour c.
inline int countColour(const QImage &image, const QRect &r, const QColor &c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == c.rgb();
    return n;
}

// Shows a window and makes it the active one, as the window a learner works in: keys and shortcuts reach it.
inline void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The key of P pressed on the Russian layout, as the window system hands it to the window before any widget:
// it types "з" (Qt's key for "З"), and names the key by its place in the native scan code, X11 by its keycode
// (33), Windows by its scan code (0x19); Windows' virtual key ('P') is the layout's.
inline constexpr int RussianPKey = 0x0417;
#ifdef Q_OS_WIN
inline constexpr quint32 PKeyPlace = 0x19;
#else
inline constexpr quint32 PKeyPlace = 33;
#endif
inline void typeRussianP(QWidget &window, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                         const QString &text = QStringLiteral("з"))
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, RussianPKey, modifiers, PKeyPlace, 'P', 0, text);
        QCoreApplication::sendEvent(window.windowHandle(), &key);
    }
}

#define POLYOBMEN_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        TApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
