// SPDX-License-Identifier: MIT
#include "Images.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace Images {

QImage read(const QString &file)
{
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    // With the format given and no detection, the reader asks only a plugin that names this very format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString fineFile(const QString &file)
{
    const QFileInfo info(file);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String("@2x.") + info.suffix();
}

QIcon icon(const QStringList &files)
{
    const bool dense = qApp->devicePixelRatio() > 1.0;
    QIcon icon;
    for (const QString &file : files) {
        icon.addPixmap(QPixmap::fromImage(read(file)));
        if (const QImage fine = dense ? read(fineFile(file)) : QImage(); !fine.isNull())
            icon.addPixmap(QPixmap::fromImage(fine));
    }
    return icon;
}

} // namespace Images
