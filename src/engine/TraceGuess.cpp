// SPDX-License-Identifier: MIT
#include "engine/TraceGuess.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The text compared: line breaks as the trace shows them, spaces at the ends left out.
QString comparable(const QString &text)
{
    // The break is converted before trimming, because trimmed() would strip a "\n" as whitespace:
    // printed "\n" becomes "↵" and still counts as text, while " 5 " becomes "5".
    return traceScreenText(text).trimmed();
}

} // namespace

QString traceVariableName(int v)
{
    // The array starts at column 2, so v = 2 gives A[0] and v = 12 gives A[10]; traceBox() must
    // keep the same mapping.
    return v == 0 ? QStringLiteral("i") : v == 1 ? QStringLiteral("k") : QStringLiteral("A[%1]").arg(v - 2);
}

const BoxShown &traceBox(const StepRecord &step, int v)
{
    // The reference points into the record and must not outlive it. Nothing checks v here: callers
    // keep it within 0 to 12.
    return v == 0 ? step.i : v == 1 ? step.k : step.A[std::size_t(v - 2)];
}

QString traceScreenText(const QString &printed)
{
    QString shown = printed;
    return shown.replace(QLatin1Char('\n'), QChar(0x21B5));
}

TraceVerdict judgeTraceValue(const TraceGuess &guess, const StepRecord &step, int v)
{
    const auto &typed = guess.value[std::size_t(v)];
    if (!typed)
        return TraceVerdict::None;
    const BoxShown &box = traceBox(step, v);
    // A matching value is not enough: if A[0] holds 5 and the step only reads it, a typed 5 is
    // wrong.
    return box.use == BoxUse::Written && box.value == typed ? TraceVerdict::Right : TraceVerdict::Wrong;
}

TraceVerdict judgeTraceScreen(const TraceGuess &guess, const StepRecord &step)
{
    const QString typed = guess.screen ? comparable(*guess.screen) : QString();
    // No answer is ever right for a step that prints nothing: a blank one gives None here, and
    // other text differs from the empty output.
    if (typed.isEmpty())
        return TraceVerdict::None;
    return typed == comparable(step.printed) ? TraceVerdict::Right : TraceVerdict::Wrong;
}

QString spokenTraceJudgement(const TraceGuess &guess, const StepRecord &step)
{
    // Judges the guess afresh from the record, so it needs no stored verdicts. Cells without a
    // guess are skipped, and with none typed the result is an empty string.
    QStringList said;
    for (int v = 0; v < TraceVariables; ++v) {
        const TraceVerdict verdict = judgeTraceValue(guess, step, v);
        if (verdict == TraceVerdict::None)
            continue;
        // Past this point the cell has a verdict, so guess.value[v] holds a value and can be
        // dereferenced below.
        const QString name = traceVariableName(v);
        const BoxShown &box = traceBox(step, v);
        if (verdict == TraceVerdict::Right)
            said << QCoreApplication::translate("Trace", "%1: верно").arg(name);
        else if (box.use == BoxUse::Written && box.value)
            said << QCoreApplication::translate("Trace", "%1: неверно, %2, а не %3")
                        .arg(name)
                        .arg(*box.value)
                        .arg(*guess.value[v]);
        else
            said << QCoreApplication::translate("Trace", "%1: неверно, шаг его не меняет, а не %2")
                        .arg(name)
                        .arg(*guess.value[v]);
    }
    if (const TraceVerdict verdict = judgeTraceScreen(guess, step); verdict == TraceVerdict::Right) {
        said << QCoreApplication::translate("Trace", "экран: верно");
    } else if (verdict == TraceVerdict::Wrong) {
        // The line break is tested first, since trimmed() would reduce it to nothing and it would
        // be announced as no output.
        const QString right =
            step.printed == QLatin1String("\n") ? QCoreApplication::translate("Trace", "перевод строки")
            : step.printed.trimmed().isEmpty() ? QCoreApplication::translate("Trace", "ничего")
                                               : step.printed.trimmed();
        // Both texts go into one arg() call, which fills the markers in a single pass, so a "%2"
        // inside the printed text is not replaced in turn.
        said << QCoreApplication::translate("Trace", "экран: неверно, %1, а не %2")
                    .arg(right, guess.screen->trimmed());
    }
    return said.join(QStringLiteral("; "));
}

QString traceAnswerName(int answer)
{
    return answer == TraceScreen ? QCoreApplication::translate("Trace", "Экран") : traceVariableName(answer);
}

QString spokenTraceText(const QString &shown)
{
    QString said = shown;
    // The spaces around the words keep them apart from their neighbours, and simplified() then
    // removes the surplus: " 5↵" becomes "5 перевод строки".
    said.replace(QChar(0x21B5), QCoreApplication::translate("Trace", " перевод строки "));
    said = said.simplified();
    return said.isEmpty() || said == QStringLiteral("—") ? QCoreApplication::translate("Trace", "ничего")
                                                         : said;
}

QString spokenTraceCell(const StepRecord &step, int answer, const TraceGuess *typed, TraceVerdict verdict)
{
    const QString name = traceAnswerName(answer);
    QString seen, right, guessed;
    if (answer == TraceScreen) {
        // The break must become "↵" before spokenTraceText(), whose simplified() would swallow a
        // raw "\n".
        seen = right = spokenTraceText(traceScreenText(step.printed));
        if (typed && typed->screen)
            guessed = spokenTraceText(*typed->screen);
    } else {
        const BoxShown &box = traceBox(step, answer);
        // A use is spoken only together with a value; a box without one is announced as not
        // involved, whatever its use.
        seen = box.use != BoxUse::None && box.value
                   ? QStringLiteral("%1 %2").arg(spokenUse(box.use)).arg(*box.value)
                   : spokenUse(BoxUse::None);
        // Unlike what is seen, the right answer counts writes only: a box read with value 1 is
        // seen as "прочитано 1", but its right answer is "ничего".
        right = box.use == BoxUse::Written && box.value ? QString::number(*box.value)
                                                        : QCoreApplication::translate("Trace", "ничего");
        if (typed && typed->value[std::size_t(answer)])
            guessed = QString::number(*typed->value[std::size_t(answer)]);
    }
    // A wrong cell shows the typed value and the right one, not what the step did.
    if (verdict == TraceVerdict::Wrong)
        return QCoreApplication::translate("Trace", "%1: неверно, %2, а не %3").arg(name, right, guessed);
    // The guess itself is not repeated here, since a right one equals what the step did.
    if (verdict == TraceVerdict::Right)
        return QCoreApplication::translate("Trace", "%1: %2; верно").arg(name, seen);
    return QStringLiteral("%1: %2").arg(name, seen);
}

QString spokenTraceOpenCell(int answer, const TraceGuess *typed)
{
    QString guessed;
    if (typed && answer == TraceScreen && typed->screen)
        guessed = spokenTraceText(*typed->screen);
    else if (typed && answer < TraceScreen && typed->value[std::size_t(answer)])
        guessed = QString::number(*typed->value[std::size_t(answer)]);
    // spokenTraceText() never returns an empty string, so an empty one here means that nothing was
    // typed in this cell.
    return guessed.isEmpty()
               ? QCoreApplication::translate("Trace", "%1: пусто").arg(traceAnswerName(answer))
               : QCoreApplication::translate("Trace", "%1: прогноз %2").arg(traceAnswerName(answer), guessed);
}

QString traceOpenCellPrompt(int step, int answer, bool takesAnswers)
{
    const QString name = traceAnswerName(answer);
    // Checked before the kind of cell, because a judged row refuses variables and screen text
    // alike.
    if (!takesAnswers)
        return QCoreApplication::translate(
                   "Trace", "%1: шаг %2 уже проверил ответ, другого не принимает; Return — Next")
            .arg(name)
            .arg(step);
    if (answer == TraceScreen)
        return QCoreApplication::translate(
                   "Trace", "%1: впишите, что выведет шаг %2 (Shift+Return — перевод строки); Return — Next")
            .arg(name)
            .arg(step);
    // One arg(name) fills both places marked %1, so the number that follows goes to %2.
    return QCoreApplication::translate("Trace", "%1: впишите, что шаг %2 запишет в %1; Return — Next")
        .arg(name)
        .arg(step);
}
