// SPDX-License-Identifier: MIT
// What every offscreen test program shares: its main, with the program's own application object so that tests
// see its fonts and style, and a way to show a window as the active one.
#pragma once

#include "toolkit/TApplication.h"

#include <QTest>

// Shows a window and makes it the active one, as the window a learner works in: keys and shortcuts reach it.
inline void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

#define POLYOBMEN_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        TApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
