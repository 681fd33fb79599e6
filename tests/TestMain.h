// SPDX-License-Identifier: MIT
// The main of every test program: the program's own application object, so that tests see its fonts and
// style.
#pragma once

#include "toolkit/TApplication.h"

#include <QTest>

#define POLYOBMEN_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        TApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
