// SPDX-License-Identifier: MIT
#include "TPanel.h"

#include "Draw3D.h"
#include "Fonts.h"
#include "Zoom.h"

#include <QChildEvent>
#include <QPainter>

// Draws a bordered, bevelled box with a caption and keeps its aligned children inside it. Border,
// bevel and border width shape both clientRect() and paintEvent(), which must count the same
// rings, so their setters realign the children as well as repaint. Caption and colour setters
// repaint and emit stateChanged(), on which the form renews the spoken text.
TPanel::TPanel(QWidget *parent) : QWidget(parent), TControl(this), TWinContainer(this) {}

void TPanel::setCaption(const QString &caption)
{
    // The form sets every box again after each command, so an unchanged caption must neither
    // repaint nor signal.
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
    emit stateChanged();
}

void TPanel::setColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
    emit stateChanged();
}

void TPanel::setParentBackground(bool on)
{
    parentBackground_ = on;
    // A panel with a colour of its own fills every pixel itself: nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    realign();
    update();
}

void TPanel::setBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    realign();
    update();
}

void TPanel::setBorderWidth(int width)
{
    borderWidth_ = width;
    realign();
    update();
}

void TPanel::setFontColor(TColor color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

QRect TPanel::clientRect() const
{
    int rings = borderWidth_;
    if (borderStyle_ == bsSingle)
        rings += 2;
    if (bevelOuter_ != bvNone)
        rings += 1;
    // The sum is rounded once, as in paintEvent(): a border width of 3 with border and bevel is 6,
    // or 9 pixels at zoom 1.5.
    const int inset = Zoom::inset(this, rings);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Ring by ring from the outside in, each as wide as the zoom makes it.
    int rings = 0;
    // Counts rings as it goes, so call it once per ring, outermost first. At zoom 1.5 three rings
    // end at 2, 3 and 5 pixels, making them 2, 1 and 2 wide.
    const auto nextRing = [&](int designed = 1) {
        rings += designed;
        return Zoom::inset(this, rings) - Zoom::inset(this, rings - designed);
    };
    QRect r = rect();
    if (borderStyle_ == bsSingle) {
        r = Draw3D::frame(p, r, clBtnShadow, clBtnHighlight, nextRing());
        r = Draw3D::frame(p, r, cl3DDkShadow, cl3DLight, nextRing());
    }
    // The fill comes before the bevel, which would otherwise be painted over.
    if (!parentBackground_)
        p.fillRect(r, toQColor(color_));
    if (bevelOuter_ == bvRaised)
        r = Draw3D::frame(p, r, clBtnHighlight, clBtnShadow, nextRing());
    else if (bevelOuter_ == bvLowered)
        r = Draw3D::frame(p, r, clBtnShadow, clBtnHighlight, nextRing());
    if (caption_.isEmpty())
        return;
    const int border = nextRing(borderWidth_);
    r = r.adjusted(border, border, -border, -border);
    p.setFont(font());
    p.setPen(toQColor(fontColor_));
    Fonts::drawLine(p, r, Qt::AlignCenter, caption_);
}

void TPanel::resizeEvent(QResizeEvent *)
{
    realign();
}

void TPanel::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() || event->removed())
        realign();
}
