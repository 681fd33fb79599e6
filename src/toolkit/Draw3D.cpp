// SPDX-License-Identifier: MIT
#include "Draw3D.h"

#include <QPainter>

namespace Draw3D {

// Paints nested one-pixel rings from the outside in and returns the rectangle left inside them; a
// width of 0 paints nothing and returns r unchanged.
QRect frame(QPainter &p, QRect r, TColor topLeft, TColor bottomRight, int width)
{
    const QColor tl = toQColor(topLeft);
    const QColor br = toQColor(bottomRight);
    for (int ring = 0; ring < width; ++ring) {
        // Top and left stop one pixel short, leaving the top-right and bottom-left corners to the
        // bottomRight colour: in a 10 by 10 r at 0,0 the top covers x 0 to 8.
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
        // Each ring takes two pixels off both dimensions: 10 by 10 with width 2 ends as 6 by 6 at
        // 2,2.
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

} // namespace Draw3D
