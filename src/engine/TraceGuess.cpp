// SPDX-License-Identifier: MIT
#include "engine/TraceGuess.h"

#include <QStringList>

namespace {

// The text compared: line breaks as the trace shows them, spaces at the ends left out.
QString comparable(const QString &text)
{
    return traceScreenText(text).trimmed();
}

} // namespace

QString traceVariableName(int v)
{
    return v == 0 ? QStringLiteral("i") : v == 1 ? QStringLiteral("k") : QStringLiteral("A[%1]").arg(v - 2);
}

const BoxShown &traceBox(const StepRecord &step, int v)
{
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
    return box.use == BoxUse::Written && box.value == typed ? TraceVerdict::Right : TraceVerdict::Wrong;
}

TraceVerdict judgeTraceScreen(const TraceGuess &guess, const StepRecord &step)
{
    const QString typed = guess.screen ? comparable(*guess.screen) : QString();
    if (typed.isEmpty())
        return TraceVerdict::None;
    return typed == comparable(step.printed) ? TraceVerdict::Right : TraceVerdict::Wrong;
}

QString spokenTraceJudgement(const TraceGuess &guess, const StepRecord &step)
{
    QStringList said;
    for (int v = 0; v < TraceVariables; ++v) {
        const TraceVerdict verdict = judgeTraceValue(guess, step, v);
        if (verdict == TraceVerdict::None)
            continue;
        const QString name = traceVariableName(v);
        const BoxShown &box = traceBox(step, v);
        if (verdict == TraceVerdict::Right)
            said << QStringLiteral("%1: верно").arg(name);
        else if (box.use == BoxUse::Written && box.value)
            said << QStringLiteral("%1: неверно, %2, а не %3").arg(name).arg(*box.value).arg(*guess.value[v]);
        else
            said << QStringLiteral("%1: неверно, шаг его не меняет, а не %2").arg(name).arg(*guess.value[v]);
    }
    if (const TraceVerdict verdict = judgeTraceScreen(guess, step); verdict == TraceVerdict::Right) {
        said << QStringLiteral("экран: верно");
    } else if (verdict == TraceVerdict::Wrong) {
        const QString right = step.printed == QLatin1String("\n") ? QStringLiteral("перевод строки")
                              : step.printed.trimmed().isEmpty() ? QStringLiteral("ничего")
                                                                 : step.printed.trimmed();
        said << QStringLiteral("экран: неверно, %1, а не %2").arg(right, guess.screen->trimmed());
    }
    return said.join(QStringLiteral("; "));
}
