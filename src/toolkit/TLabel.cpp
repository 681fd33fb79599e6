// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Zoom.h"

#include <QEvent>
#include <QPainter>

// Draws one line of text and, while auto-sizing is on, fits the widget to it. Setters store a
// value and then repaint, or go through applyAutoSize() where the fitted size may change. A font
// change reaches that same method through changeEvent(), and paintEvent() draws from whatever the
// setters left.
TLabel::TLabel(QWidget *parent) : QWidget(parent), TControl(this)
{
    applyAutoSize();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption_ == caption)
        return;
    // Compared before caption_ is overwritten: true from "" to "A", false from "A" to "B".
    const bool cameOrWent = caption_.isEmpty() != caption.isEmpty();
    caption_ = caption;
    applyAutoSize();
    update();
    Accessibility::captionChanged(this, cameOrWent);
}

void TLabel::setColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TLabel::setTransparent(bool on)
{
    transparent_ = on;
    // An opaque label fills every pixel itself: nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TLabel::setAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    applyAutoSize();
}

void TLabel::setFontColor(TColor color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

void TLabel::applyAutoSize()
{
    if (!autoSize_)
        return;
    const int h = Fonts::lineHeight(font());
    const bool widthFollowsText = Align() == alNone || Align() == alLeft || Align() == alRight;
    // Under other alignments the present width stays and just the height follows the font.
    const int w = widthFollowsText ? Fonts::textWidth(font(), caption_) : width();
    // An unchanged size stops here, so it asks for no new alignment.
    if (size() == QSize(w, h))
        return;
    resize(w, h);
    if (Align() != alNone)
        requestAlign();
}

void TLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyAutoSize();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), toQColor(color_));
    p.setFont(font());
    Qt::Alignment h = alignment_ == taCenter         ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    if (isEnabled()) {
        p.setPen(toQColor(fontColor_));
        Fonts::drawLine(p, rect(), h, caption_);
        return;
    }
    // Etched: a highlight copy one pixel right and down, the text itself in the shadow colour on top.
    const int offset = qMax(1, Zoom::inset(this, 1));
    // At zoom 0.4 the inset rounds to 0; the minimum of 1 keeps the highlight from vanishing
    // exactly beneath the text.
    p.setPen(toQColor(clBtnHighlight));
    Fonts::drawLine(p, rect().translated(offset, offset), h, caption_);
    p.setPen(toQColor(clBtnShadow));
    Fonts::drawLine(p, rect(), h, caption_);
}
