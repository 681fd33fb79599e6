// SPDX-License-Identifier: MIT
// The screen of the demonstrated program: a list of lines with an optional empty row below them, shown in
// mOut.

#include "window/Unit1.h"

void TForm1::ScreenClear()
{
    ScreenLines.clear();
    ScreenTrailingBreak = false;
    ShowScreen(ScreenCaret::Top);
}

void TForm1::ScreenWrite(const QString &text)
{
    if (text.isEmpty())
        return;
    if (ScreenLines.isEmpty())
        ScreenLines.append(text);
    else
        ScreenLines.last() += text;
    // The caret goes to the end of the line just written, above the empty row of a trailing break.
    ShowScreen(ScreenCaret::EndOfLastLine);
}

void TForm1::ScreenAddLine(const QString &text)
{
    const bool continuesRow = !ScreenLines.isEmpty() && !ScreenTrailingBreak && !text.isEmpty();
    ScreenLines.append(text);
    ScreenTrailingBreak = !continuesRow;
    ShowScreen(ScreenCaret::EndOfText);
}

void TForm1::ScreenNewLine()
{
    ScreenAddLine(QString());
    ScreenAddLine(QString());
}

QString TForm1::ScreenText() const
{
    QString shown = ScreenLines.join(QLatin1Char('\n'));
    if (ScreenTrailingBreak)
        shown += QLatin1Char('\n');
    return shown;
}

// Mirrors the model into mOut and puts the caret where the last operation leaves it.
void TForm1::ShowScreen(ScreenCaret caret)
{
    const QString shown = ScreenText();
    const int endOfLastLine = int(shown.size()) - int(ScreenTrailingBreak);
    mOut->showText(shown, caret == ScreenCaret::Top             ? 0
                          : caret == ScreenCaret::EndOfLastLine ? endOfLastLine
                                                                : int(shown.size()));
}
