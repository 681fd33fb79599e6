// SPDX-License-Identifier: MIT
// What every control of the form has beyond its Qt widget: docking to a side of its parent and a font in
// pixels.
#pragma once

#include "TColor.h"

#include <QMargins>
#include <QRect>

class QWidget;

// How a control fills its parent: a strip along one side, or what the aligned siblings leave.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl
{
public:
    explicit TControl(QWidget *self) : self_(self) {}
    virtual ~TControl() = default;
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    TAlign Align() const { return align_; }
    void setAlign(TAlign align);
    bool AlignWithMargins() const { return alignWithMargins_; }
    void setAlignWithMargins(bool on);
    // The space kept around an aligned control when AlignWithMargins is on.
    QMargins Margins() const { return margins_; }
    void setMargins(QMargins margins);

    // The font as the designer gives it: a face, a character (em) height in pixels and bold or not.
    QString FontName() const;
    void setFontName(const QString &name);
    int FontHeight() const;
    void setFontHeight(int pixels);
    // The character height of a size in points, on the 96-dpi grid the layout is drawn for.
    void setFontSize(int points) { setFontHeight((points * 96 + 36) / 72); }
    bool FontBold() const;
    void setFontBold(bool bold);

    // Asks the parent to place its aligned children again, after this one changed what it takes.
    void requestAlign();

protected:
    QWidget *self_;

private:
    TAlign align_ = alNone;
    bool alignWithMargins_ = false;
    QMargins margins_{3, 3, 3, 3};
};

// A control that places its aligned children inside its client rectangle.
class TWinContainer
{
public:
    virtual ~TWinContainer() = default;
    virtual QRect clientRect() const = 0;
    void realign();

protected:
    explicit TWinContainer(QWidget *self) : container_(self) {}

private:
    QWidget *container_;
};
