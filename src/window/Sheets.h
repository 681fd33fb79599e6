// SPDX-License-Identifier: MIT
// The lesson on paper: one A4 worksheet per variant, and the answer key after them, as one PDF.
#pragma once

#include <QString>

namespace Sheets {

// Writes the worksheets of variants `from` to `to` into a PDF file, and after them, with `answerKey`, the
// key: each variant's final array, its two printed rows and its filled trace. The text is real text in the
// program's own faces, embedded; everything is drawn as vectors. Needs a QGuiApplication with the program's
// fonts installed (Fonts::install). Returns an empty string, or what went wrong, in one line.
QString write(const QString &fileName, int from, int to, bool answerKey);

} // namespace Sheets
