// SPDX-License-Identifier: MIT
// The lesson on paper: one A4 worksheet per variant, and the answer key after them, as one PDF.
#pragma once

#include <QString>

class QIODevice;

namespace Sheets {

// Writes the worksheets of variants `from` to `to` as a PDF into a device open for writing, and after them,
// with `answerKey`, the key: each variant's final array, its two printed rows and its filled trace. The text
// is real text in the program's own faces, embedded; everything is drawn as vectors. Needs a QGuiApplication
// with the program's fonts installed (Fonts::install). Returns whether the writer finished the PDF; what the
// device did with its bytes is the device's to say, as a file's error.
bool write(QIODevice &device, int from, int to, bool answerKey);

// The same into a file, which it replaces. Returns an empty string, or the system's reason why the file could
// not be written, in one line.
QString write(const QString &fileName, int from, int to, bool answerKey);

// The pages that write() makes: one sheet per variant, then the key's, each variant's answers whole on one
// page.
struct Pages
{
    int sheets = 0;
    int key = 0;
    int total() const { return sheets + key; }
};
Pages pages(int from, int to, bool answerKey);

} // namespace Sheets
