// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include "Platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QResource>
#include <QtMath>

namespace Fonts {

namespace {

// A resource file's bytes, shared rather than copied where rcc stored them as they are.
QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace

void install()
{
    // Added from data, not by file name: Qt then hands FreeType these very bytes, where a file name would
    // have it read the whole file onto the heap once for the database and again for every face it opens.
    for (const char *file : {":/fonts/tahoma.ttf", ":/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFontFromData(resourceBytes(QString::fromLatin1(file)));
    // Liberation Mono has Courier New's metrics, character for character; the window uses it in bold only.
    // Where the machine has that face, Qt draws with the machine's file even beside a shipped copy, so the
    // copy is added only where the face is missing.
    if (!QFontDatabase::styles(QStringLiteral("Liberation Mono")).contains(QStringLiteral("Bold")))
        QFontDatabase::addApplicationFontFromData(
            resourceBytes(QStringLiteral(":/fonts/LiberationMono-Bold.ttf")));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont ui(QStringLiteral("Tahoma"));
    ui.setPixelSize(11);
    // Every font of the window takes what it leaves open from this one.
    if (const QFont::HintingPreference hinting = Platform::textHinting();
        hinting != QFont::PreferDefaultHinting)
        ui.setHintingPreference(hinting);
    QApplication::setFont(ui);
}

namespace {

bool isTahoma(const QFont &font)
{
    return font.family().compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0;
}

// The original Tahoma's vertical extent in its 2048 units per em: 2049 above the baseline and 423 below.
int tahomaUnits(const QFont &font, int units)
{
    return qRound(font.pixelSize() * units / 2048.0);
}

} // namespace

int ascent(const QFont &font)
{
    if (isTahoma(font) && font.pixelSize() > 0)
        return tahomaUnits(font, 2049);
    return QFontMetrics(font).ascent();
}

int lineHeight(const QFont &font)
{
    if (isTahoma(font) && font.pixelSize() > 0)
        return tahomaUnits(font, 2049) + tahomaUnits(font, 423);
    return QFontMetrics(font).height();
}

int overstrike(const QFont &font)
{
    return font.bold() && isTahoma(font) ? qMax(1, qRound(font.pixelSize() * 0.07)) : 0;
}

namespace {

// Walks the text's runs between tabs, giving each run and the x at which it starts; returns the total width.
template <typename Visit> qreal layoutLine(const QFont &font, const QString &text, Visit visit)
{
    const QFontMetricsF fm(font);
    qreal x = 0;
    qsizetype start = 0;
    while (true) {
        qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        QString run = text.mid(start, tab < 0 ? -1 : tab - start);
        visit(run, x);
        x += fm.horizontalAdvance(run);
        if (tab < 0)
            return x;
        // Asked for only at a tab: the answer loads the face, which measuring an empty text does not, and
        // controls measure their empty captions at every font change while they are being built.
        const qreal tabStop = 8 * QFontMetrics(font).averageCharWidth();
        x = tabStop > 0 ? (qFloor(x / tabStop) + 1) * tabStop : x;
        start = tab + 1;
    }
}

} // namespace

int textWidth(const QFont &font, const QString &text)
{
    return qCeil(layoutLine(font, text, [](const QString &, qreal) {}));
}

void drawLine(QPainter &p, const QRect &r, Qt::Alignment alignment, const QString &text)
{
    const QFont &font = p.font();
    int left = r.left();
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
        int spare = r.width() - textWidth(font, text);
        left += (alignment & Qt::AlignRight) ? spare : spare / 2;
    }
    int top = r.top();
    if (alignment & Qt::AlignVCenter)
        top += (r.height() - lineHeight(font)) / 2;
    const int baseline = top + ascent(font);
    const int strokes = overstrike(font);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    layoutLine(font, text, [&](const QString &run, qreal x) {
        for (int dx = 0; dx <= strokes && !run.isEmpty(); ++dx)
            p.drawText(QPointF(left + x + dx, baseline), run);
    });
    p.restore();
}

} // namespace Fonts
