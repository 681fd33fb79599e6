// SPDX-License-Identifier: MIT
#include "TBitBtn.h"

#include "Draw3D.h"
#include "Images.h"
#include "TApplication.h"
#include "Zoom.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int GlyphSize = 24;
constexpr int GlyphSpacing = 4;

} // namespace

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isEnabled())
            TApplication::Dispatch([this] { emit OnClick(this); });
    });
}

void TBitBtn::setAction(QAction *action)
{
    action_ = action;
    // A tooltip set again tells the widget and assistive technology again, even unchanged.
    const auto follow = [this] {
        setEnabled(action_->isEnabled());
        if (toolTip() != action_->toolTip())
            setToolTip(action_->toolTip());
    };
    follow();
    connect(action, &QAction::changed, this, follow);
    connect(this, &TBitBtn::OnClick, action, &QAction::trigger);
}

QImage TBitBtn::keyedOut(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000) == key)
                line[x] = 0;
    }
    return out;
}

void TBitBtn::setGlyph(const QString &file)
{
    glyphFile_ = file;
    glyph_ = QPixmap::fromImage(keyedOut(Images::read(file)));
    glyph2x_ = QPixmap();
    glyph2xLoaded_ = false;
    update();
}

QPixmap TBitBtn::glyphPixmap(qreal dpr) const
{
    if (dpr <= 1.0)
        return glyph_;
    if (!glyph2xLoaded_) {
        glyph2xLoaded_ = true;
        QImage fine = keyedOut(Images::read(Images::fineFile(glyphFile_)));
        fine.setDevicePixelRatio(2.0);
        glyph2x_ = QPixmap::fromImage(fine);
    }
    // Without a finer drawing the glyph is drawn scaled.
    return glyph2x_.isNull() ? glyph_ : glyph2x_;
}

QRect TBitBtn::glyphRect() const
{
    const qreal zoom = Zoom::of(this);
    const int size = qRound(GlyphSize * zoom);
    const int pairWidth = size + qRound(GlyphSpacing * zoom) + fontMetrics().horizontalAdvance(text());
    return QRect((width() - pairWidth) / 2, (height() - size) / 2, size, size);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The face is drawn at its designed size and scaled, so that its edges grow with the zoom like the
    // panels'.
    const qreal zoom = Zoom::of(this);
    p.save();
    p.scale(zoom, zoom);
    option.rect = QRect(0, 0, qRound(width() / zoom), qRound(height() / zoom));
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    p.restore();

    const QRect glyph = glyphRect();
    QPixmap image = glyphPixmap(devicePixelRatioF() * zoom);
    // The greyed glyph of a disabled button is made from the same image.
    if (!isEnabled())
        image = style()->generatedIconPixmap(QIcon::Disabled, image, &option);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(glyph, image);
    const int spacing = qRound(GlyphSpacing * zoom);
    const QRect textRect(glyph.right() + 1 + spacing, 0, width() - glyph.right() - 1 - spacing, height());
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
    // A focus frame that can be seen from the back of a classroom: two rings of the window text colour, which
    // stands out from the light face far beyond 3:1.
    if (hasFocus()) {
        const int inset = Zoom::inset(this, 3), width = qMax(2, Zoom::inset(this, 5) - inset);
        Draw3D::frame(p, rect().adjusted(inset, inset, -inset, -inset), clWindowText, clWindowText, width);
    }
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
