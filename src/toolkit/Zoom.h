// SPDX-License-Identifier: MIT
// A window designed in pixels, drawn at any zoom factor the way the classic toolkit scales a form.
#pragma once

#include <QRect>

class QStyle;
class QWidget;

namespace Zoom {

// The zoom factor of the window that w belongs to: 1 until the window is zoomed.
qreal of(const QWidget *w);

// Where a designed distance from a control's edge lies at w's zoom, rounded. A ring of the border between
// designed distances a and b is inset(b) - inset(a) pixels wide, so rings and the client area inside them
// stay where the zoom puts them (a ring may vanish below zoom 1).
int inset(const QWidget *w, int designed);

// A designed rectangle at a zoom factor. Its edges are scaled and rounded, so that controls that touch or
// overlap by some pixels as designed still do.
QRect scaled(const QRect &designed, qreal factor);

// Draws everything inside `window` at `factor`: each control that the designed layout places gets its
// designed bounds times the factor (the window's own children moved by `origin`), each font its designed size
// times the factor, each aligned control its designed margins times the factor; then the containers align
// their children again. Text is thus laid out and drawn at its new size, never scaled as a picture. The
// designed values are those the controls have at the first call. The window's own size is left to the caller.
void apply(QWidget *window, qreal factor, QPoint origin = {});

// Leaves a control, with all it holds, out of apply(): it places itself and picks its font after the control
// it lies on, which the zoom reaches.
void leaveToHost(QWidget *control);

// A style that draws as `base` does, with the scroll bars of a zoomed window as wide as the zoom makes them.
QStyle *style(QStyle *base);

} // namespace Zoom
