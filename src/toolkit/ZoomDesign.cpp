// SPDX-License-Identifier: MIT
// A window's design drawn at a zoom: each control's designed bounds, font and margins, scaled, and its
// containers aligning their children again. Apart from the zoom's measures (Zoom.cpp), which the controls
// themselves read as they draw and align.
#include "Zoom.h"

#include "TControl.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace Zoom {

namespace {

const char *const LeftToHostProperty = "zoomLeftToHost";

QMargins scaled(const QMargins &m, qreal factor)
{
    return QMargins(qRound(m.left() * factor), qRound(m.top() * factor), qRound(m.right() * factor),
                    qRound(m.bottom() * factor));
}

} // namespace

void Design::record(QWidget *w)
{
    const auto *parent = w->parentWidget();
    Control d{.widget = w,
              .placed = w != window_ && (parent == window_ || dynamic_cast<const TWinContainer *>(parent)),
              .geometry = w->geometry(),
              .fontSize = 0,
              .pixels = true,
              .margins = {}};
    if (w == window_ || w->testAttribute(Qt::WA_SetFont)) {
        d.pixels = w->font().pixelSize() > 0;
        d.fontSize = d.pixels ? w->font().pixelSize() : w->font().pointSizeF();
    }
    if (const auto *control = dynamic_cast<const TControl *>(w))
        d.margins = control->Margins();
    controls_ << d;
    for (QObject *child : w->children())
        if (auto *c = qobject_cast<QWidget *>(child);
            c && !c->isWindow() && !c->property(LeftToHostProperty).toBool())
            record(c);
}

void Design::apply(qreal factor, QPoint origin)
{
    if (!std::exchange(recorded_, true))
        record(window_);
    factor_ = factor;
    for (const Control &d : std::as_const(controls_)) {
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
                scaled(d.geometry, factor).translated(w->parentWidget() == window_ ? origin : QPoint()));
    }
    // Aligned controls take their places from their containers, outermost first; text boxes lay out their
    // scroll bars anew.
    for (const Control &d : std::as_const(controls_)) {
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

} // namespace Zoom
