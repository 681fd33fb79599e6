// SPDX-License-Identifier: MIT
#include "TColor.h"

#include <QGuiApplication>

namespace {

QColor plainColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

QColor toQColor(TColor c)
{
    // Most colours are plain: only a system colour pays for a copy of the application's palette, which every
    // cell of the trace table would pay for several times at each step.
    return isSystemColor(c) ? toQColor(c, QGuiApplication::palette()) : plainColor(c);
}

QColor toQColor(TColor c, const QPalette &palette)
{
    if (!isSystemColor(c))
        return plainColor(c);
    switch (c) {
    case clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case cl3DDkShadow:
        return palette.color(QPalette::Active, QPalette::Shadow);
    case cl3DLight:
        return palette.color(QPalette::Active, QPalette::Midlight);
    case clInfoBk:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case clBtnFace:
    default:
        return palette.color(QPalette::Active, QPalette::Button);
    }
}
