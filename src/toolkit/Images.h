// SPDX-License-Identifier: MIT
// The program's own images, read by Qt's built-in readers alone.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Images {

// Reads an image of a format that Qt reads itself (BMP, PNG), the one that the file's suffix names.
// QImage(file) and QIcon::addFile would first load every image format plugin installed, to ask each whether
// it reads it.
QImage read(const QString &file);

// The file beside `file` with its drawing for screens of twice the density: "@2x" before the suffix.
QString fineFile(const QString &file);

// An icon of the given files, as QIcon::addFile makes it: on a dense screen each file's fine drawing, where
// there is one, joins it as one more size.
QIcon icon(const QStringList &files);

} // namespace Images
