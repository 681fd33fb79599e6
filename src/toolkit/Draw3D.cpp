#include "Draw3D.h"

#include <QPainter>

namespace Draw3D {

QRect frame(QPainter &p, QRect r, TColor topLeft, TColor bottomRight)
{
    const QColor tl = toQColor(topLeft);
    const QColor br = toQColor(bottomRight);
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    return r.adjusted(1, 1, -1, -1);
}

QRect sunkenEdge(QPainter &p, QRect r)
{
    r = frame(p, r, clBtnShadow, clBtnHighlight);
    return frame(p, r, cl3DDkShadow, cl3DLight);
}

} // namespace Draw3D
