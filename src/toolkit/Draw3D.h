// The three-dimensional edges of the classic desktop look, drawn one pixel ring at a time.
#pragma once

#include "TColor.h"

#include <QRect>

class QPainter;

namespace Draw3D {

// One ring along the inside of r: top and left in one colour, bottom and right in the other. Returns r less
// the ring.
QRect frame(QPainter &p, QRect r, TColor topLeft, TColor bottomRight);

// The two-pixel sunken edge around a box's client area. Returns what lies inside it.
QRect sunkenEdge(QPainter &p, QRect r);

} // namespace Draw3D
