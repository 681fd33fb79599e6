// SPDX-License-Identifier: MIT
// The platform seam's learning system on a desktop (see Platform.h): a program run from a desktop has none.
#include "Platform.h"

#include <QByteArray>
#include <QString>

namespace Platform {

QString learnerName()
{
    return QString();
}

QByteArray savedLesson()
{
    return QByteArray();
}

bool reportsLesson()
{
    return false;
}

void reportLesson(const QByteArray &) {}

} // namespace Platform
