// SPDX-License-Identifier: MIT
// A PDF's text as poppler's pdftotext finds it, word by word with its place, put back into lines: what a
// teacher's PDF reader shows, for the tests to read.
#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

// A word as pdftotext finds it on a page, in points from the page's top left.
struct Word
{
    QString text;
    QRectF box;
};
using Line = QList<Word>;
using Page = QList<Line>;

inline QString output(const char *tool, const QStringList &arguments)
{
    QProcess p;
    p.start(QString::fromLatin1(tool), arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of these words from top to bottom, a line's words from left to right.
inline Page linesOf(QList<Word> words)
{
    std::sort(words.begin(), words.end(),
              [](const Word &a, const Word &b) { return a.box.center().y() < b.box.center().y(); });
    Page page;
    for (const Word &w : words) {
        if (page.isEmpty() || w.box.center().y() - page.last().first().box.center().y() > 2)
            page.append(Line());
        page.last().append(w);
    }
    for (Line &line : page)
        std::sort(line.begin(), line.end(),
                  [](const Word &a, const Word &b) { return a.box.x() < b.box.x(); });
    return page;
}

// The document's pages, each as its words.
inline QList<QList<Word>> readWords(const QString &pdf)
{
    const QString html = output(POLYOBMEN_PDFTOTEXT, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const char pattern[] =
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression word(QString::fromLatin1(pattern));
    QList<QList<Word>> pages;
    for (const QString &pageHtml : html.split(QStringLiteral("<page ")).mid(1)) {
        QList<Word> words;
        for (const auto &m : word.globalMatch(pageHtml)) {
            QString text = m.captured(5);
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.append(words);
    }
    return pages;
}

inline QList<Page> readPages(const QString &pdf)
{
    QList<Page> pages;
    for (const QList<Word> &words : readWords(pdf))
        pages.append(linesOf(words));
    return pages;
}

inline QString joined(const Line &line)
{
    QStringList words;
    for (const Word &w : line)
        words << w.text;
    return words.join(QLatin1Char(' '));
}

inline QString pageText(const Page &page)
{
    QStringList lines;
    for (const Line &line : page)
        lines << joined(line);
    return lines.join(QLatin1Char(' '));
}

// The line whose first words are these, and its index, or -1.
inline int findLine(const Page &page, const QString &start, int from = 0)
{
    for (int n = from; n < page.size(); ++n)
        if (joined(page[n]).startsWith(start))
            return n;
    return -1;
}

} // namespace
