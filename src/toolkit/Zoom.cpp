// SPDX-License-Identifier: MIT
// The zoom's measures, which every control reads as it draws and aligns: the factor of a control's window and
// a designed distance or rectangle at it. Drawing a whole design at a factor is ZoomDesign.cpp's.
#include "Zoom.h"

#include <QHash>
#include <QProxyStyle>
#include <QWidget>
#include <QtMath>

namespace Zoom {

namespace {

// Each window's design, for the controls inside it, which know only their window.
QHash<const QWidget *, const Design *> &designs()
{
    static QHash<const QWidget *, const Design *> byWindow;
    return byWindow;
}

// Scales two scroll bar metrics by the zoom of the widget asked about; without a widget the factor
// is 1.
class ZoomStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return qRound(designed * of(widget));
        default:
            return designed;
        }
    }
};

} // namespace

Design::Design(QWidget *window) : window_(window)
{
    designs().insert(window, this);
}

Design::~Design()
{
    // The window serves purely as a key here and is not dereferenced. Without the removal, of()
    // would return a dangling pointer.
    designs().remove(window_);
}

const Design *Design::of(const QWidget *w)
{
    return w ? designs().value(w->window()) : nullptr;
}

qreal of(const QWidget *w)
{
    const Design *design = Design::of(w);
    return design ? design->factor() : 1.0;
}

int inset(const QWidget *w, int designed)
{
    return qRound(designed * of(w));
}

QRect scaled(const QRect &designed, qreal factor)
{
    const int left = qRound(designed.left() * factor), top = qRound(designed.top() * factor);
    // The right edge is scaled, not the width. At 1.5, left 3 and width 5 give edges 5 and 12, and
    // a neighbour designed at 8 starts at 12 too; a scaled width of 8 would overlap it by a pixel.
    // QRect::right() would be one less than the sum used here.
    const int right = qRound((designed.left() + designed.width()) * factor);
    const int bottom = qRound((designed.top() + designed.height()) * factor);
    return QRect(left, top, right - left, bottom - top);
}

QStyle *style(QStyle *base)
{
    // QProxyStyle takes ownership of base.
    return new ZoomStyle(base);
}

} // namespace Zoom
