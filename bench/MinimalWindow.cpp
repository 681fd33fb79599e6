// SPDX-License-Identifier: MIT
// The toolkit's floor: the least Qt Widgets program with a window of the program's size.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    // Plain QApplication, not the program's own: the program's preparation (style, fonts) is what is
    // measured.
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(1056, 692);
    QLabel label(QStringLiteral("Полуобмен"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
