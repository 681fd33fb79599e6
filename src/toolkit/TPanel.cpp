#include "TPanel.h"

#include "Draw3D.h"
#include "Fonts.h"
#include "Zoom.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : QWidget(parent), TControl(this), TWinContainer(this) {}

namespace {

class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(TPanel *panel)
        : QAccessibleWidget(panel, panel->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *panel = static_cast<const TPanel *>(widget());
        if (t == QAccessible::Value || (t == QAccessible::Name && panel->accessibleName().isEmpty()))
            return panel->Caption();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface *TPanel::accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPanel") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<TPanel *>(object));
    return nullptr;
}

void TPanel::setCaption(const QString &caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, caption);
        QAccessible::updateAccessibility(&changed);
    }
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
    inset *= Zoom::lineWidth(this);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int line = Zoom::lineWidth(this);
    QRect r = rect();
    if (borderStyle_ == bsSingle)
        r = Draw3D::sunkenEdge(p, r, line);
    if (!parentBackground_)
        p.fillRect(r, toQColor(color_));
    if (bevelOuter_ == bvRaised)
        r = Draw3D::frame(p, r, clBtnHighlight, clBtnShadow, line);
    else if (bevelOuter_ == bvLowered)
        r = Draw3D::frame(p, r, clBtnShadow, clBtnHighlight, line);
    if (caption_.isEmpty())
        return;
    const int border = borderWidth_ * line;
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

void TTabSheet::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() || event->removed())
        realign();
}
