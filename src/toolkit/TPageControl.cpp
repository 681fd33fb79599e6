// SPDX-License-Identifier: MIT
#include "TPageControl.h"

#include "Draw3D.h"
#include "Zoom.h"

#include <QChildEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>

namespace {

// Places the page as the classic page control does: 24 pixels below the top edge for the tabs and the frame,
// 4 pixels in from the other edges.
class PageFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        const QRect all = option->rect;
        const qreal zoom = Zoom::of(widget);
        const auto px = [zoom](int designed) { return qRound(designed * zoom); };
        switch (element) {
        case SE_TabWidgetTabContents:
            return all.adjusted(px(4), px(24), -px(4), -px(4));
        case SE_TabWidgetTabPane:
            return all.adjusted(0, px(20), 0, 0);
        case SE_TabWidgetTabBar: {
            QSize bar;
            if (auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option))
                bar = frame->tabBarSize;
            return QRect(px(2), 0, qMin(bar.width(), all.width() - px(4)), px(22));
        }
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }
};

} // namespace

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    auto *frameStyle = new PageFrameStyle;
    // The widget does not own its style; as its child the style lives exactly as long as it does.
    frameStyle->setParent(this);
    setStyle(frameStyle);
}

QSize TPageControl::pageSize() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

void TPageControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (auto *page = dynamic_cast<TWinContainer *>(widget(index)))
        page->realign();
}

void TPageControl::paintEvent(QPaintEvent *)
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    QPainter p(this);
    const QRect pane = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    const int outer = Zoom::inset(this, 1), inner = Zoom::inset(this, 2) - outer;
    Draw3D::frame(p, Draw3D::frame(p, pane, clBtnHighlight, cl3DDkShadow, outer), cl3DLight, clBtnShadow,
                  inner);
}

QRect TTabSheet::clientRect() const
{
    // A page control keeps its pages in a stack widget of its own.
    const QWidget *stack = parentWidget();
    if (const auto *pages = qobject_cast<const TPageControl *>(stack ? stack->parentWidget() : nullptr))
        return QRect(QPoint(), pages->pageSize());
    return rect();
}

void TTabSheet::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() || event->removed())
        realign();
}
