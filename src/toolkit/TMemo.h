// SPDX-License-Identifier: MIT
// A multi-line text box: read-only or not, with the scroll bars and wrapping the designer chose.
#pragma once

#include "TControl.h"

#include <QTextEdit>

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public QTextEdit, public TControl
{
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)

public:
    explicit TMemo(QWidget *parent = nullptr);

    // The text as lines, without their line breaks.
    QStringList Lines() const;
    void setLines(const QStringList &lines);
    // The text as a copy gives it: the lines joined by a carriage return and a line feed.
    QString Text() const;
    TColor Color() const { return color_; }
    void setColor(TColor color);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void setScrollBars(TScrollStyle style);
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void setWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    // Read-only still lets the learner move the caret and select with the keyboard.
    void setReadOnly(bool on);

    // Makes the text `text` by one edit of what differs, then puts the caret at `caret` (a position in the
    // text, without the carriage returns) and scrolls until the caret is in view; at position 0 the view goes
    // back to the top.
    void showText(const QString &text, int caret);

protected:
    // Keeps the keys that move the caret and scroll the text, whatever shortcut the window gives them.
    bool event(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void changeEvent(QEvent *event) override;

private:
    void setText(const QString &text);
    void applyLineHeight();

    TColor color_ = clWindow;
    TScrollStyle scrollBars_ = ssNone;
};
