// SPDX-License-Identifier: MIT
// A panel: a background colour, a raised or no bevel inside an optional sunken border, and a centred caption.
#pragma once

#include "TControl.h"

#include <QWidget>

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };

class TPanel : public QWidget, public TControl, public TWinContainer
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ParentBackground READ ParentBackground WRITE setParentBackground)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE setFontColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    TColor Color() const { return color_; }
    void setColor(TColor color);
    // True: the panel shows its parent's background instead of its own colour.
    bool ParentBackground() const { return parentBackground_; }
    void setParentBackground(bool on);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut cut);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    // Pixels of the panel's own colour between the bevel and the inside.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    TColor FontColor() const { return fontColor_; }
    void setFontColor(TColor color);

    // The inside, less the border, the bevel and the border width: where aligned children go.
    QRect clientRect() const override;

signals:
    // The caption or the colour changed: what assistive technology reads of a value box follows it.
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    QString caption_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    bool parentBackground_ = true;
    TBevelCut bevelOuter_ = bvRaised;
    TBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
};
