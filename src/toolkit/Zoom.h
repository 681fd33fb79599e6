// SPDX-License-Identifier: MIT
// A window designed in pixels, drawn at any zoom factor the way the classic toolkit scales a form.
#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>

#include <array>

class QStyle;
class QWidget;

namespace Zoom {

// The zooms that a window steps through, Ctrl+Plus and Ctrl+Minus: the first is the smallest it is ever drawn
// at, below which its fonts would be hard to read, and the last the largest it is asked for, by a key or on
// the command line.
inline constexpr std::array<qreal, 10> Steps{0.5, 0.75, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// A window's design: the designed values of its controls, and the zoom it is drawn at. The window owns it,
// and gives it to what it builds later to lay itself out at that zoom.
class Design
{
public:
    explicit Design(QWidget *window);
    ~Design();
    Design(const Design &) = delete;
    Design &operator=(const Design &) = delete;

    // The zoom the window's content is drawn at: 1 until it is zoomed.
    qreal factor() const { return factor_; }

    // Draws everything inside the window at `factor`: each control that the designed layout places gets its
    // designed bounds times the factor (the window's own children moved by `origin`), each font its designed
    // size times the factor, each aligned control its designed margins times the factor; then the containers
    // align their children again. Text is thus laid out and drawn at its new size, never scaled as a picture.
    // The designed values are those the controls have at the first call. The window's own size is left to
    // the caller.
    void apply(qreal factor, QPoint origin = {});

    // The design of the window that w belongs to, if it has one.
    static const Design *of(const QWidget *w);

private:
    // What the designed layout gave one control.
    struct Control
    {
        QPointer<QWidget> widget;
        bool placed;    // its bounds come from the layout, not from a Qt widget that manages its children
        QRect geometry; // in its parent, as designed
        qreal fontSize; // pixels, or points where the font has no pixel size; 0 if the font is inherited
        bool pixels;
        QMargins margins;
    };
    void record(QWidget *w);

    QWidget *window_;
    QList<Control> controls_;
    bool recorded_ = false;
    qreal factor_ = 1.0;
};

// The zoom factor of the window that w belongs to: 1 until the window is zoomed, or where it has no design.
qreal of(const QWidget *w);

// Where a designed distance from a control's edge lies at w's zoom, rounded. A ring of the border between
// designed distances a and b is inset(b) - inset(a) pixels wide, so rings and the client area inside them
// stay where the zoom puts them (a ring may vanish below zoom 1).
int inset(const QWidget *w, int designed);

// A designed rectangle at a zoom factor. Its edges are scaled and rounded, so that controls that touch or
// overlap by some pixels as designed still do.
QRect scaled(const QRect &designed, qreal factor);

// Leaves a control, with all it holds, out of Design::apply(): it places itself and picks its font after the
// control it lies on, which the zoom reaches.
void leaveToHost(QWidget *control);

// A style that draws as `base` does, with the scroll bars of a zoomed window as wide as the zoom makes them.
QStyle *style(QStyle *base);

} // namespace Zoom
