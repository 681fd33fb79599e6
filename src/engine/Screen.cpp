// The screen of the demonstrated program: a list of lines with an optional empty row below them, shown in
// mOut.

#include "window/Unit1.h"

void TForm1::ScreenClear()
{
    ScreenLines.clear();
    ScreenTrailingBreak = false;
    ShowScreen(0);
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
    ShowScreen(int(ScreenLines.join(QLatin1Char('\n')).size()));
}

void TForm1::ScreenAddLine(const QString &text)
{
    const bool continuesRow = !ScreenLines.isEmpty() && !ScreenTrailingBreak && !text.isEmpty();
    ScreenLines.append(text);
    ScreenTrailingBreak = !continuesRow;
    ShowScreen(-1);
}

void TForm1::ScreenNewLine()
{
    ScreenAddLine(QString());
    ScreenAddLine(QString());
}

// Mirrors the model into mOut; a caret of -1 stands for the end of the shown text.
void TForm1::ShowScreen(int caret)
{
    QString shown = ScreenLines.join(QLatin1Char('\n'));
    if (ScreenTrailingBreak)
        shown += QLatin1Char('\n');
    mOut->showText(shown, caret < 0 ? int(shown.size()) : caret);
}
