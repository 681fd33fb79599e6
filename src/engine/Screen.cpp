// SPDX-License-Identifier: MIT
// The screen of the demonstrated program: a list of lines with an optional empty row below them, kept in the
// shown record, and what each step sends to it.

#include "engine/Engine.h"

void Engine::ScreenClear()
{
    Shown.screenLines.clear();
    Shown.screenTrailingBreak = false;
    Shown.screenCaret = ScreenCaret::Top;
}

void Engine::ScreenWrite(const QString &text)
{
    if (text.isEmpty())
        return;
    if (Shown.screenLines.isEmpty())
        Shown.screenLines.append(text);
    else
        Shown.screenLines.last() += text;
    Shown.printed += text;
    // The caret goes to the end of the line just written, above the empty row of a trailing break.
    Shown.screenCaret = ScreenCaret::EndOfLastLine;
}

void Engine::ScreenAddLine(const QString &text)
{
    const bool continuesRow = !Shown.screenLines.isEmpty() && !Shown.screenTrailingBreak && !text.isEmpty();
    Shown.screenLines.append(text);
    Shown.screenTrailingBreak = !continuesRow;
    Shown.screenCaret = ScreenCaret::EndOfText;
}

void Engine::ScreenNewLine()
{
    ScreenAddLine(QString());
    ScreenAddLine(QString());
    Shown.printed += QLatin1Char('\n');
}

QString Engine::ScreenText() const
{
    QString shown = Shown.screenLines.join(QLatin1Char('\n'));
    if (Shown.screenTrailingBreak)
        shown += QLatin1Char('\n');
    return shown;
}
