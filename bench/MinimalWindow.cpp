// SPDX-License-Identifier: MIT
// The toolkit's floor: the least Qt Widgets program with a window of the program's size.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

#ifdef __EMSCRIPTEN__
#include <QAccessible>
#endif

int main(int argc, char *argv[])
{
    // Plain QApplication, not the program's own: the program's preparation (style, fonts) is what is
    // measured. In a web page the browser runs the event loop and main returns at once, as Qt asks where C++
    // exceptions are WebAssembly's own: what the window needs outlives main, its arguments too (none there).
#ifdef __EMSCRIPTEN__
    static int count = 1;
    static char name[] = "MinimalWindow", *arguments[] = {name, nullptr};
    auto *app = new QApplication(count, arguments);
    auto *window = new QWidget;
#else
    QApplication application(argc, argv);
    QWidget windowOnStack;
    auto *app = &application;
    auto *window = &windowOnStack;
#endif
#ifdef MINIMAL_WINDOW_FACE
    // Where the system has no fonts (a web page), the word would be empty boxes: its face is added as any Qt
    // program adds one.
    QFontDatabase::addApplicationFont(QStringLiteral(MINIMAL_WINDOW_FACE));
    QApplication::setFont(QFont(QStringLiteral("Tahoma")));
#endif
    window->setWindowTitle(QStringLiteral("Minimal window"));
    window->setFixedSize(1056, 692);
    auto *label = new QLabel(QStringLiteral("Полуобмен"), window);
    label->move(20, 20);
    window->show();
#ifdef __EMSCRIPTEN__
    QAccessible::setRootObject(app);
    return 0;
#else
    return app->exec();
#endif
}
