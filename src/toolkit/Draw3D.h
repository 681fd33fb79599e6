// SPDX-License-Identifier: MIT
// The three-dimensional edges of the classic desktop look, drawn one pixel ring at a time.
#pragma once

#include "TColor.h"

#include <QRect>

class QPainter;

namespace Draw3D {

// One ring along the inside of r, `width` pixels wide: top and left in one colour, bottom and right in the
// other. Returns r less the ring.
QRect frame(QPainter &p, QRect r, TColor topLeft, TColor bottomRight, int width = 1);

} // namespace Draw3D
