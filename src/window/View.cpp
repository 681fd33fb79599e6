// SPDX-License-Identifier: MIT
// How the window meets the screen: its zoom, its place, the projector view, and its icon.

#include "Unit1.h"

#include "toolkit/Images.h"
#include "toolkit/Platform.h"
#include "toolkit/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

// The smallest zoom the window is ever drawn at, the first zoom step: below it the form's font would be hard
// to read.
constexpr qreal SmallestZoom = TForm1::ZoomSteps.front();

QSize scaledSize(QSize size, qreal factor)
{
    return Zoom::scaled(QRect(QPoint(), size), factor).size();
}

// The zoom at which the designed window just fills `area`.
qreal projectorFit(QSize area)
{
    return qMin(qreal(area.width()) / TForm1::DesignedSize.width(),
                qreal(area.height()) / TForm1::DesignedSize.height());
}

// One of the zoom steps up or down from `current`, never beyond `fit`; a zoom already beyond `fit` does not
// grow.
qreal steppedZoom(qreal current, int direction, qreal fit)
{
    const auto &steps = TForm1::ZoomSteps;
    if (direction > 0) {
        const auto above =
            std::find_if(steps.begin(), steps.end(), [&](qreal z) { return z > current + 1e-9; });
        return above == steps.end() ? current : qMax(qMin(*above, fit), current);
    }
    const auto below =
        std::find_if(steps.rbegin(), steps.rend(), [&](qreal z) { return z < current - 1e-9; });
    return below == steps.rend() ? current : qMin(*below, fit);
}

} // namespace

qreal TForm1::ShowOnScreen(qreal zoom, bool projectorView)
{
    Platform::prepareWindow(this);
    Platform::followFullScreen([this] { SetProjectorView(false); });
    chosenZoom_ = zoom;
    if (Platform::followsScreenSize())
        connect(screen(), &QScreen::availableGeometryChanged, this, &TForm1::FollowScreen);
    SetZoom(qMin(zoom, FittingZoom()));
    if (projectorView) {
        SetProjectorView(true);
        return zoomFactor_;
    }
    PlaceOnScreen();
    awaitingFrame_ = true;
    // Not show(), which opens the window full screen where the platform shows every window so, as a web page.
    setVisible(true);
    return zoomFactor_;
}

void TForm1::SetZoom(qreal factor)
{
    factor = qMax(factor, SmallestZoom);
    // The designed window needs no work at all until it is first zoomed.
    if (factor == zoomFactor_)
        return;
    zoomFactor_ = factor;
    // The projector view draws its content at its own zoom; this one waits for the window's return.
    if (projectorView_)
        return;
    ApplyZoom();
    PlaceOnScreen();
}

void TForm1::ApplyZoom()
{
    zoomDesign_.apply(zoomFactor_);
    setFixedSize(scaledSize(DesignedSize, zoomFactor_));
}

QMargins TForm1::FrameMargins() const
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return !frame.isNull() ? frame : lastFrame_ ? *lastFrame_ : Platform::likelyFrame();
}

qreal TForm1::FittingZoom() const
{
    const QRect area = screen()->availableGeometry();
    const QMargins frame = FrameMargins();
    const qreal fit = qMin(qreal(area.width() - frame.left() - frame.right()) / DesignedSize.width(),
                           qreal(area.height() - frame.top() - frame.bottom()) / DesignedSize.height());
    // In whole percent, rounded down, so that the rounded sizes fit too.
    return qMax(std::floor(fit * 100 + 1e-9) / 100, SmallestZoom);
}

QPoint TForm1::CentredCorner(QSize size) const
{
    const QRect area = screen()->availableGeometry();
    const QSize outer = size.grownBy(FrameMargins());
    // A window larger than the area keeps its title bar on screen, at the area's top left.
    return {area.left() + qMax(0, (area.width() - outer.width()) / 2),
            area.top() + qMax(0, (area.height() - outer.height()) / 2)};
}

void TForm1::PlaceOnScreen()
{
    if (projectorView_)
        return;
    move(CentredCorner(size()));
}

void TForm1::StepZoom(int direction)
{
    if (projectorView_) {
        projectorZoom_ = direction == 0
                             ? std::nullopt
                             : std::optional(steppedZoom(Zoom::of(this), direction, projectorFit(size())));
        ZoomProjectorView();
        return;
    }
    const qreal fit = FittingZoom();
    SetZoom(direction == 0 ? qMin(1.0, fit) : steppedZoom(zoomFactor_, direction, fit));
    chosenZoom_ = direction == 0 ? 1.0 : zoomFactor_;
}

void TForm1::FollowScreen()
{
    // In the projector view only the zoom to return to changes; the view follows its own size.
    SetZoom(qMin(chosenZoom_, FittingZoom()));
    PlaceOnScreen();
}

void TForm1::SetProjectorView(bool on)
{
    if (on == projectorView_)
        return;
    if (on) {
        projectorView_ = true;
        projectorZoom_.reset();
        // Only a window that stands where it was placed has a place to return to: one still on its way back
        // from the last projector view keeps that one, and one not yet shown framed (as with --fullscreen)
        // has none and is centred.
        // By the frame the window manager last drew: the one Qt reads may be none for a moment between two
        // of the window manager's changes.
        if (!returningTo_ && isVisible() && !awaitingFrame_) {
            const QMargins frame = FrameMargins();
            returningTo_ = geometry().topLeft() - QPoint(frame.left(), frame.top());
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        Platform::projectorViewChanged(true);
    } else {
        projectorView_ = false;
        zoomDesign_.apply(zoomFactor_);
        const QSize size = scaledSize(DesignedSize, zoomFactor_);
        // The window manager frames the window as it leaves the full screen, by the size limits it knows
        // then: a window it may resize gets a resize handle, which a later limit does not take away.
        if (QWindow *window = windowHandle()) {
            window->setMinimumSize(size);
            window->setMaximumSize(size);
        }
        showNormal();
        // The size and the place go in one request, by the frame the window had: a request for the size alone
        // would carry the full screen's corner, and the window manager would put the window there after it
        // had put it back. Where the frame lands is checked once the window manager has framed it again.
        awaitingFrame_ = !returningTo_;
        const QPoint corner = returningTo_.value_or(CentredCorner(size));
        const QMargins frame = FrameMargins();
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
        setFixedSize(size);
        Platform::projectorViewChanged(false);
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (projectorView_)
        ZoomProjectorView();
    else
        SettleOnScreen();
}

// In the projector view the content takes the zoom that the keys chose, or else the largest that fits the
// window, centred on the form's grey.
void TForm1::ZoomProjectorView()
{
    const qreal fit = projectorFit(size());
    const qreal zoom = projectorZoom_ ? qMin(*projectorZoom_, fit) : fit;
    const QSize content = scaledSize(DesignedSize, zoom);
    zoomDesign_.apply(zoom, QPoint((width() - content.width()) / 2, (height() - content.height()) / 2));
}

// The window has moved or changed its size, which the window manager may have done.
void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    SettleOnScreen();
}

// A window manager may tell the window of its frame after the window has stopped moving: the window settles
// again once Qt has read it.
bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (Platform::isFrameChange(eventType, message))
        QMetaObject::invokeMethod(this, &TForm1::SettleOnScreen, Qt::QueuedConnection);
    return QWidget::nativeEvent(eventType, message, result);
}

void TForm1::SettleOnScreen()
{
    if (projectorView_ || frameGeometry() == geometry())
        return;
    lastFrame_ = windowHandle()->frameMargins();
    if (awaitingFrame_) {
        awaitingFrame_ = false;
        if (const qreal fit = FittingZoom(); fit < zoomFactor_)
            SetZoom(fit);
        else
            PlaceOnScreen();
    }
    // The window manager may frame the window elsewhere first, where it stood before the projector view or
    // where a likely frame put it: it goes on to its place by the frame it has.
    if (returningTo_) {
        if (pos() == *returningTo_)
            returningTo_.reset();
        else
            move(*returningTo_);
    }
}

QIcon TForm1::ProgramIcon()
{
    // Each size brings its @2x drawing along for dense screens.
    QStringList iconFiles;
    for (int size : {16, 24, 32, 48})
        iconFiles << QStringLiteral(":/MAINICON/mainicon-%1.png").arg(size);
    return Images::icon(iconFiles);
}
