// SPDX-License-Identifier: MIT
// Colours as the form designer gives them: $00BBGGRR values, or system colours that the palette resolves.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

using TColor = std::uint32_t;

// The colours' names live in a namespace, as the designer's own headers keep them, because the form names
// them by scope (Graphics::clCream): uic reads a value with no scope as a member of the widget's class, and
// Qt 6.8's uic refuses one that begins with "::". The program itself names them without it.
namespace Graphics {

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clCream = 0x00F0FBFF;
// The light orange of a value that the running line reads.
inline constexpr TColor clRead = 0x0080C2FF;

// System colours: the high byte $FF marks them, the low byte names the system's colour index.
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor cl3DDkShadow = 0xFF000015;
inline constexpr TColor cl3DLight = 0xFF000016;
inline constexpr TColor clInfoBk = 0xFF000018;

} // namespace Graphics

using namespace Graphics;

constexpr bool isSystemColor(TColor c)
{
    return (c & 0xFF000000) == 0xFF000000;
}

// The RGB value of a colour; system colours come from the palette (the application's unless given).
QColor toQColor(TColor c);
QColor toQColor(TColor c, const QPalette &palette);
