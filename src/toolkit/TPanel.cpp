#include "TPanel.h"

#include "Draw3D.h"
#include "Fonts.h"

#include <QChildEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : QWidget(parent), TControl(this), TWinContainer(this) {}

void TPanel::setCaption(const QString &caption)
{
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
    int inset = borderWidth_;
    if (borderStyle_ == bsSingle)
        inset += 2;
    if (bevelOuter_ != bvNone)
        inset += 1;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (borderStyle_ == bsSingle)
        r = Draw3D::sunkenEdge(p, r);
    if (!parentBackground_)
        p.fillRect(r, toQColor(color_));
    if (bevelOuter_ == bvRaised)
        r = Draw3D::frame(p, r, clBtnHighlight, clBtnShadow);
    else if (bevelOuter_ == bvLowered)
        r = Draw3D::frame(p, r, clBtnShadow, clBtnHighlight);
    if (caption_.isEmpty())
        return;
    r = r.adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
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

void TTabSheet::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() || event->removed())
        realign();
}
