// SPDX-License-Identifier: MIT
// A one-line text label: its own font and colours, opaque or transparent, drawn etched while disabled.
#pragma once

#include "TControl.h"

#include <QWidget>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public QWidget, public TControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(bool AlignWithMargins READ AlignWithMargins WRITE setAlignWithMargins)
    Q_PROPERTY(int MarginLeft READ MarginLeft WRITE setMarginLeft)
    Q_PROPERTY(int MarginTop READ MarginTop WRITE setMarginTop)
    Q_PROPERTY(int MarginRight READ MarginRight WRITE setMarginRight)
    Q_PROPERTY(int MarginBottom READ MarginBottom WRITE setMarginBottom)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE setFontColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // The background, filled only while the label is not transparent.
    TColor Color() const { return color_; }
    void setColor(TColor color);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);
    // On: the label is one line of its font high and, unless aligned to a side, as wide as its caption.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    TColor FontColor() const { return fontColor_; }
    void setFontColor(TColor color);

    int MarginLeft() const { return Margins().left(); }
    void setMarginLeft(int m)
    {
        QMargins x = Margins();
        x.setLeft(m);
        setMargins(x);
    }
    int MarginTop() const { return Margins().top(); }
    void setMarginTop(int m)
    {
        QMargins x = Margins();
        x.setTop(m);
        setMargins(x);
    }
    int MarginRight() const { return Margins().right(); }
    void setMarginRight(int m)
    {
        QMargins x = Margins();
        x.setRight(m);
        setMargins(x);
    }
    int MarginBottom() const { return Margins().bottom(); }
    void setMarginBottom(int m)
    {
        QMargins x = Margins();
        x.setBottom(m);
        setMargins(x);
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One line of the font high and, unless aligned to a side, as wide as the caption.
    void applyAutoSize();

    QString caption_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    bool transparent_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
};
