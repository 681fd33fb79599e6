// SPDX-License-Identifier: MIT
// The two faces of the window and their line metrics, the same on every machine.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace Fonts {

// Makes Tahoma and Courier New available from the program's own resources and sets the default
// user-interface font (Tahoma, 11 pixels). Call once, after the application object exists.
void install();

// The height of one line of text and the distance from its top to the baseline. For Tahoma these are the
// original face's, which are taller than those of the stand-in face that the program ships.
int lineHeight(const QFont &font);
int ascent(const QFont &font);

// How many pixels to the right a text in this font is drawn again, one stroke a pixel: the stand-in Tahoma
// Bold has the original's widths but hardly more than a regular stroke, and drawing it again gives it the
// original's weight, as the system's own synthetic bold does. 0 for every other face.
int overstrike(const QFont &font);

// Width of a one-line text with its tabs expanded to the next stop (every eight average characters).
int textWidth(const QFont &font, const QString &text);

// Draws text as one line inside r, with the painter's font and pen: horizontally as `alignment` says, at the
// top or (Qt::AlignVCenter) centred vertically, tabs expanded, cut off at r's edges.
void drawLine(QPainter &p, const QRect &r, Qt::Alignment alignment, const QString &text);

} // namespace Fonts
