// SPDX-License-Identifier: MIT
#include "Zoom.h"

#include "TControl.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>
#include <QtMath>

namespace Zoom {

namespace {

const char *const FactorProperty = "zoomFactor";
const char *const LeftToHostProperty = "zoomLeftToHost";

// What the designed layout gave one control.
struct Designed
{
    QPointer<QWidget> widget;
    bool placed;    // its bounds come from the layout, not from a Qt widget that manages its children
    QRect geometry; // in its parent, as designed
    qreal fontSize; // pixels, or points where the font has no pixel size; 0 if the font is inherited
    bool pixels;
    QMargins margins;
};

// The designed values of one window's controls, kept with the window.
class Design : public QObject
{
public:
    explicit Design(QWidget *window) : QObject(window)
    {
        setObjectName(QStringLiteral("zoom-design"));
        record(window, window);
    }

    QList<Designed> controls;

private:
    void record(QWidget *window, QWidget *w)
    {
        const auto *parent = w->parentWidget();
        Designed d{.widget = w,
                   .placed = w != window && (parent == window || dynamic_cast<const TWinContainer *>(parent)),
                   .geometry = w->geometry(),
                   .fontSize = 0,
                   .pixels = true,
                   .margins = {}};
        if (w == window || w->testAttribute(Qt::WA_SetFont)) {
            d.pixels = w->font().pixelSize() > 0;
            d.fontSize = d.pixels ? w->font().pixelSize() : w->font().pointSizeF();
        }
        if (const auto *control = dynamic_cast<const TControl *>(w))
            d.margins = control->Margins();
        controls << d;
        for (QObject *child : w->children())
            if (auto *c = qobject_cast<QWidget *>(child);
                c && !c->isWindow() && !c->property(LeftToHostProperty).toBool())
                record(window, c);
    }
};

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

QMargins scaled(const QMargins &m, qreal factor)
{
    return QMargins(qRound(m.left() * factor), qRound(m.top() * factor), qRound(m.right() * factor),
                    qRound(m.bottom() * factor));
}

} // namespace

qreal of(const QWidget *w)
{
    const QVariant factor = w ? w->window()->property(FactorProperty) : QVariant();
    return factor.isValid() ? factor.toReal() : 1.0;
}

int inset(const QWidget *w, int designed)
{
    return qRound(designed * of(w));
}

QRect scaled(const QRect &designed, qreal factor)
{
    const int left = qRound(designed.left() * factor), top = qRound(designed.top() * factor);
    const int right = qRound((designed.left() + designed.width()) * factor);
    const int bottom = qRound((designed.top() + designed.height()) * factor);
    return QRect(left, top, right - left, bottom - top);
}

void apply(QWidget *window, qreal factor, QPoint origin)
{
    auto *design = static_cast<Design *>(
        window->findChild<QObject *>(QStringLiteral("zoom-design"), Qt::FindDirectChildrenOnly));
    if (!design)
        design = new Design(window);
    window->setProperty(FactorProperty, factor);
    for (const Designed &d : std::as_const(design->controls)) {
        QWidget *w = d.widget;
        if (!w)
            continue;
        if (d.fontSize > 0) {
            QFont font = w->font();
            if (d.pixels)
                font.setPixelSize(qMax(1, qRound(d.fontSize * factor)));
            else
                font.setPointSizeF(d.fontSize * factor);
            w->setFont(font);
        }
        if (auto *control = dynamic_cast<TControl *>(w); control && control->AlignWithMargins())
            control->setMargins(scaled(d.margins, factor));
        if (d.placed)
            w->setGeometry(
                scaled(d.geometry, factor).translated(w->parentWidget() == window ? origin : QPoint()));
    }
    // Aligned controls take their places from their containers, outermost first; text boxes lay out their
    // scroll bars anew.
    for (const Designed &d : std::as_const(design->controls)) {
        if (auto *container = dynamic_cast<TWinContainer *>(d.widget.data()))
            container->realign();
        if (auto *area = qobject_cast<QAbstractScrollArea *>(d.widget.data())) {
            QEvent styleChange(QEvent::StyleChange);
            QCoreApplication::sendEvent(area, &styleChange);
        }
    }
}

void leaveToHost(QWidget *control)
{
    control->setProperty(LeftToHostProperty, true);
}

QStyle *style(QStyle *base)
{
    return new ZoomStyle(base);
}

} // namespace Zoom
