#include "TBitBtn.h"

#include "Images.h"
#include "TApplication.h"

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
    const int pairWidth = GlyphSize + GlyphSpacing + fontMetrics().horizontalAdvance(text());
    return QRect((width() - pairWidth) / 2, (height() - GlyphSize) / 2, GlyphSize, GlyphSize);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect glyph = glyphRect();
    QPixmap image = glyphPixmap(devicePixelRatioF());
    // The greyed glyph of a disabled button is made from the same image.
    if (!isEnabled())
        image = style()->generatedIconPixmap(QIcon::Disabled, image, &option);
    p.drawPixmap(glyph, image);
    const QRect textRect(glyph.right() + 1 + GlyphSpacing, 0, width() - glyph.right() - 1 - GlyphSpacing,
                         height());
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
