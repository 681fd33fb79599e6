// SPDX-License-Identifier: MIT
// The program's arguments where the system hands them over as bytes in the locale's encoding: X11 and the
// web. Windows reads its own as Unicode (Platform_windows.cpp).
#include "Platform.h"

#include <QByteArray>
#include <QString>

namespace Platform {

QStringList arguments(int argc, char *argv[])
{
    QStringList words;
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const QString word = QString::fromLocal8Bit(given);
        words << (word.toLocal8Bit() == given ? (word.isNull() ? QStringLiteral("") : word) : QString());
    }
    return words;
}

} // namespace Platform
