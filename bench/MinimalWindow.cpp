// SPDX-License-Identifier: MIT
// The toolkit's floor: the least Qt Widgets program with a window of the program's size.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    // Plain QApplication, not the program's own: the program's preparation (style, fonts) is what is
    // measured.
    QApplication app(argc, argv);
#ifdef MINIMAL_WINDOW_FACE
    // Where the system has no fonts (a web page), the word would be empty boxes: its face is added as any Qt
    // program adds one.
    QFontDatabase::addApplicationFont(QStringLiteral(MINIMAL_WINDOW_FACE));
    QApplication::setFont(QFont(QStringLiteral("Tahoma")));
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(1056, 692);
    QLabel label(QStringLiteral("Полуобмен"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
