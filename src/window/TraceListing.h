// SPDX-License-Identifier: MIT
// The trace tab's listing: the program's lines as the code view draws them, with the bar and the loop's
// marks.
#pragma once

#include "engine/Sets.h"
#include "toolkit/Fonts.h"
#include "toolkit/TColor.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

class TraceListing : public QWidget
{
public:
    TraceListing(const QStringList &lines, const QFont &face, QWidget *parent)
        : QWidget(parent), lines_(lines), face_(face)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAccessibleName(QCoreApplication::translate("Trace", "Программа"));
    }

    void setLines(const QStringList &lines)
    {
        if (lines == lines_)
            return;
        lines_ = lines;
        laidOutAt_ = 0;
        describe();
        update();
    }

    void setShown(int line, const LineSet &loop)
    {
        if (line == line_ && loop == loop_)
            return;
        // Only the lines that change draw again: the bar's old and new line, and those the loop's marks leave
        // or reach.
        for (int n = 1; n <= lines_.size(); ++n)
            if ((n == line) != (n == line_) || InSet(loop, n) != InSet(loop_, n))
                update(lineRect(n));
        line_ = line;
        loop_ = loop;
        describe();
    }

    // The designed sizes at zoom 1.
    static constexpr int LineHeight = 30, NumberWidth = 30, CodeLeft = 38, FontHeight = 17;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const auto px = [this](int designed) { return Zoom::inset(this, designed); };
        p.fillRect(event->rect(), toQColor(clWhite));
        QFont font = face_;
        font.setPixelSize(qMax(1, px(FontHeight)));
        p.setFont(font);
        // Each line and number laid out once at each size; drawn as the code view draws its lines, the bold
        // face struck again a pixel or more to the right.
        if (font.pixelSize() != laidOutAt_) {
            laidOutAt_ = font.pixelSize();
            texts_.clear();
            for (int n = 1; n <= lines_.size(); ++n)
                for (const QString &text :
                     {QString::number(n),
                      QString(lines_[n - 1]).replace(QLatin1Char('\t'), QLatin1Char(' '))}) {
                    QStaticText laidOut(text);
                    laidOut.setTextFormat(Qt::PlainText);
                    laidOut.prepare(QTransform(), font);
                    texts_ << laidOut;
                }
        }
        const int overstrike = Fonts::overstrike(font);
        const int rise = Fonts::ascent(font) - QFontMetrics(font).ascent();
        for (int n = 1; n <= lines_.size(); ++n) {
            const QRect row = lineRect(n);
            if (!event->rect().intersects(row))
                continue;
            const int top = row.top() + (row.height() - Fonts::lineHeight(font)) / 2 + rise;
            const QStaticText &number = texts_[2 * (n - 1)], &code = texts_[2 * (n - 1) + 1];
            const QRect codeRect(px(CodeLeft), row.top(), width() - px(CodeLeft), row.height());
            if (n == line_)
                p.fillRect(codeRect, toQColor(clYellow));
            p.setPen(toQColor(0x00E9E9E9));
            for (int dx = 0; dx <= overstrike; ++dx)
                p.drawStaticText(QPointF(px(NumberWidth) - number.size().width() + dx, top), number);
            p.setPen(toQColor(InSet(loop_, n) ? clBlue : clBlack));
            for (int dx = 0; dx <= overstrike; ++dx)
                p.drawStaticText(QPointF(codeRect.left() + dx, top), code);
        }
    }

private:
    void describe()
    {
        setAccessibleDescription(line_ > 0 ? QCoreApplication::translate("Trace", "строка %1: %2")
                                                 .arg(line_)
                                                 .arg(lines_[line_ - 1].trimmed())
                                           : QString());
    }

    QRect lineRect(int n) const
    {
        const int top = Zoom::inset(this, LineHeight * (n - 1)), bottom = Zoom::inset(this, LineHeight * n);
        return QRect(0, top, width(), bottom - top);
    }

    QStringList lines_;
    QFont face_;
    QList<QStaticText> texts_;
    int laidOutAt_ = 0;
    int line_ = -1;
    LineSet loop_;
};
