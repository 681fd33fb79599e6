// SPDX-License-Identifier: MIT
// A push button with a 24 x 24 glyph left of its caption; the glyph's bottom-left colour is transparent.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

class QAction;

class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Glyph READ Glyph WRITE setGlyph)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    // The glyph's image file, e.g. ":/glyphs/start.bmp"; a file beside it with "@2x" before the suffix serves
    // screens of twice the density.
    QString Glyph() const { return glyphFile_; }
    void setGlyph(const QString &file);
    // The glyph as an enabled button draws it at the given device pixel ratio, its transparent colour taken
    // out.
    QPixmap glyphPixmap(qreal dpr = 1.0) const;

    // Where the glyph stands: left of the caption, 4 pixels between them, the pair centred in the button.
    QRect glyphRect() const;

    // The image with every pixel of its bottom-left pixel's colour made transparent.
    static QImage keyedOut(const QImage &image);

    // The command the button gives, as the classic toolkit's Action: the button is enabled while the action
    // is and shows its tooltip, at every moment, and a click triggers it. Buttons of one action are one
    // command wherever they stand, as are the keys that trigger it.
    void setAction(QAction *action);
    QAction *action() const { return action_; }

signals:
    // A click that reached the button while it was enabled; disabled buttons never send it.
    void OnClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return and Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QAction> action_;
    QString glyphFile_;
    QPixmap glyph_;
    // The finer drawing, read on the first paint that wants it.
    mutable QPixmap glyph2x_;
    mutable bool glyph2xLoaded_ = false;
};
