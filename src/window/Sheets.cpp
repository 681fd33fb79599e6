// SPDX-License-Identifier: MIT
#include "Sheets.h"

#include "engine/Variant.h"
#include "engine/VariantRun.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The page is drawn in millimetres; the writer's resolution makes one device unit a tenth of one.
constexpr int Resolution = 254;
constexpr qreal PerMm = Resolution / 25.4;
constexpr qreal Margin = 15;
// The content's size inside the margins of an A4 page.
constexpr qreal Width = 210 - 2 * Margin;
constexpr qreal Height = 297 - 2 * Margin;

// The trace form's columns, as the trace tab has them, and their widths in millimetres.
constexpr qreal StepWidth = 12, LineWidth = 14, VariableWidth = 9, CellWidth = 10.5;
constexpr qreal ScreenWidth = Width - StepWidth - LineWidth - 2 * VariableWidth - Variant::Cells * CellWidth;
constexpr qreal TraceHeaderHeight = 6, TraceRowHeight = 5;
// The task's eleven cells.
constexpr qreal AnswerCellWidth = 8, AnswerCellHeight = 9;

// The window's colours for a value written and a value read, lightened for paper.
const QColor WrittenTint(255, 244, 150);
const QColor ReadTint(255, 214, 168);
const QColor Rule(90, 90, 90);
const QColor Faint(120, 120, 120);

QRectF mm(qreal x, qreal y, qreal w, qreal h)
{
    return {x * PerMm, y * PerMm, w * PerMm, h * PerMm};
}

// The program's faces: Tahoma for the text, Liberation Mono Bold (Courier New's metrics) for code and screen.
QFont face(const char *family, qreal points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
QFont text(qreal points = 10, bool bold = false)
{
    return face("Tahoma", points, bold);
}
QFont mono(qreal points)
{
    return face("Liberation Mono", points, true);
}

class Page
{
public:
    explicit Page(QPainter &p) : p_(p) {}

    void write(const QRectF &r, const QString &s, const QFont &font,
               int flags = Qt::AlignLeft | Qt::AlignVCenter, const QColor &colour = Qt::black)
    {
        p_.setFont(font);
        p_.setPen(colour);
        p_.drawText(mm(r.x(), r.y(), r.width(), r.height()), flags, s);
    }
    // Text wrapped at word boundaries inside a column; returns the height it took.
    qreal paragraph(qreal x, qreal y, qreal w, const QString &s, const QFont &font)
    {
        p_.setFont(font);
        p_.setPen(Qt::black);
        const QRectF box = mm(x, y, w, Height);
        const QRectF used = p_.boundingRect(box, Qt::TextWordWrap, s);
        p_.drawText(box, Qt::TextWordWrap, s);
        return used.height() / PerMm;
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal thickness = 0.25, const QColor &colour = Rule)
    {
        p_.setPen(QPen(colour, thickness * PerMm));
        p_.drawLine(QPointF(x1 * PerMm, y1 * PerMm), QPointF(x2 * PerMm, y2 * PerMm));
    }
    void box(const QRectF &r, qreal thickness = 0.25, const QColor &fill = QColor())
    {
        p_.setPen(QPen(Rule, thickness * PerMm));
        p_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p_.drawRect(mm(r.x(), r.y(), r.width(), r.height()));
        p_.setBrush(Qt::NoBrush);
    }

private:
    QPainter &p_;
};

QString variantTitle(const Variant &v)
{
    return QCoreApplication::translate("Sheets", "Вариант %1").arg(v.number);
}

// The page's head: the lesson, and the variant large enough to see from the teacher's desk.
void drawHead(Page &page, const Variant &v, const QString &what)
{
    page.write({0, 0, 120, 8}, what, text(9), Qt::AlignLeft | Qt::AlignVCenter, Faint);
    page.write({100, 0, Width - 100, 8}, variantTitle(v), text(16, true), Qt::AlignRight | Qt::AlignVCenter);
}

// The numbered listing in a frame; returns its height.
qreal drawListing(Page &page, qreal x, qreal y, qreal w, const Variant &v)
{
    constexpr qreal pitch = 4.2, pad = 2;
    const QStringList lines = v.listing();
    const qreal h = 2 * pad + pitch * lines.size();
    page.box({x, y, w, h});
    for (int n = 0; n < lines.size(); ++n) {
        const qreal top = y + pad + n * pitch;
        page.write({x + 1, top, 6, pitch}, QString::number(n + 1), text(8), Qt::AlignRight | Qt::AlignVCenter,
                   Faint);
        // Trailing blanks (a tab among them) show nothing on paper.
        QString code = lines[n];
        while (!code.isEmpty() && code.back().isSpace())
            code.chop(1);
        page.write({x + 9, top, w - 10, pitch}, code, mono(9));
    }
    return h;
}

// The eleven cells of the array under their indexes, empty or holding the values.
void drawCells(Page &page, qreal x, qreal y, const std::array<std::int32_t, Variant::Cells> *values)
{
    for (int j = 0; j < Variant::Cells; ++j) {
        const qreal left = x + j * AnswerCellWidth;
        page.write({left, y, AnswerCellWidth, 4}, QStringLiteral("A[%1]").arg(j), text(7),
                   Qt::AlignHCenter | Qt::AlignVCenter, Faint);
        page.box({left, y + 4, AnswerCellWidth, AnswerCellHeight}, 0.35);
        // Three characters take a smaller size to stay inside the cell.
        if (const QString value = values ? QString::number((*values)[j]) : QString(); !value.isEmpty())
            page.write({left, y + 4, AnswerCellWidth, AnswerCellHeight}, value,
                       text(value.size() > 2 ? 9 : 12, true), Qt::AlignCenter);
    }
}

// The screen's two rows as a grid of one character per cell, every printed field framed more strongly;
// returns its height. With `filled`, the grid holds the rows the program prints.
qreal drawScreenGrid(Page &page, qreal x, qreal y, const Variant &v, bool filled)
{
    const int columns = Variant::Cells * v.width;
    const qreal pitch = std::min<qreal>(5, Width / columns), height = 6.5;
    const QStringList rows = v.rows();
    for (int r = 0; r < 2; ++r) {
        const qreal top = y + r * height;
        page.box({x, top, pitch * columns, height}, 0.35);
        for (int c = 1; c < columns; ++c) {
            const bool field = c % v.width == 0;
            page.line(x + c * pitch, top, x + c * pitch, top + height, field ? 0.35 : 0.1,
                      field ? Rule : QColor(170, 170, 170));
        }
        if (filled)
            for (int c = 0; c < columns; ++c)
                page.write({x + c * pitch, top, pitch, height}, rows[r].mid(c, 1), mono(11), Qt::AlignCenter);
    }
    return 2 * height;
}

// The trace form of the swap loop, laid out as the trace tab: blank but for the steps' numbers, or filled as
// the run does it, written values on yellow and read ones on orange. Returns its height.
qreal drawTrace(Page &page, qreal y, const Variant &v, bool filled)
{
    QList<qreal> widths{StepWidth, LineWidth, VariableWidth, VariableWidth};
    QStringList headers{QCoreApplication::translate("Sheets", "Шаг"),
                        QCoreApplication::translate("Sheets", "Строка"), QStringLiteral("i"),
                        QStringLiteral("k")};
    for (int j = 0; j < Variant::Cells; ++j) {
        widths << CellWidth;
        headers << QStringLiteral("A[%1]").arg(j);
    }
    widths << ScreenWidth;
    headers << QCoreApplication::translate("Sheets", "Экран");

    qreal x = 0;
    for (int c = 0; c < widths.size(); ++c) {
        page.box({x, y, widths[c], TraceHeaderHeight}, 0.35, QColor(235, 235, 235));
        page.write({x, y, widths[c], TraceHeaderHeight}, headers[c], text(8, true), Qt::AlignCenter);
        x += widths[c];
    }
    const QList<TraceStep> steps = swapLoopSteps(v);
    for (int r = 0; r < steps.size(); ++r) {
        const TraceStep &s = steps[r];
        const qreal top = y + TraceHeaderHeight + r * TraceRowHeight;
        QList<BoxShown> values{s.i, s.k};
        for (const BoxShown &cell : s.A)
            values << cell;
        x = 0;
        for (int c = 0; c < widths.size(); ++c) {
            const QRectF cell{x, top, widths[c], TraceRowHeight};
            QColor fill;
            QString shown;
            if (c == 0) {
                shown = QString::number(s.step);
            } else if (filled && c == 1) {
                shown = QString::number(s.line);
            } else if (filled && c >= 2 && c - 2 < values.size()) {
                const BoxShown &b = values[c - 2];
                if (b.use != BoxUse::None && b.value) {
                    shown = QString::number(*b.value);
                    fill = b.use == BoxUse::Written ? WrittenTint : ReadTint;
                }
            } else if (filled && c == widths.size() - 1) {
                shown = s.printed;
            }
            page.box(cell, 0.2, fill);
            if (!shown.isEmpty())
                page.write(cell, shown, text(9, fill == WrittenTint), Qt::AlignCenter,
                           c == 0 && !filled ? Faint : Qt::black);
            x += widths[c];
        }
    }
    return TraceHeaderHeight + steps.size() * TraceRowHeight;
}

void drawSheet(Page &page, const Variant &v)
{
    drawHead(page, v, QCoreApplication::translate("Sheets", "Полуобмен · обработка массивов"));
    page.write({0, 11, 25, 6}, QCoreApplication::translate("Sheets", "Фамилия, имя"), text(10));
    page.line(25, 16.5, 125, 16.5);
    page.write({131, 11, 14, 6}, QCoreApplication::translate("Sheets", "Класс"), text(10));
    page.line(143, 16.5, Width, 16.5);

    constexpr qreal top = 22, listingWidth = 84, right = 90, rightWidth = Width - right;
    const qreal listingHeight = drawListing(page, 0, top, listingWidth, v);

    // Each task: its heading, then its text, with y below them.
    qreal y = top;
    const auto task = [&](const QString &heading, const QString &body) {
        page.write({right, y, rightWidth, 5}, heading, text(11, true));
        y += 6;
        y += page.paragraph(right, y, rightWidth, body, text(10));
    };
    task(QCoreApplication::translate("Sheets", "Задание 1"),
         QCoreApplication::translate("Sheets", "Определите, чему будут равны элементы массива A после "
                                               "выполнения программы. Впишите их в клетки."));
    drawCells(page, right, y + 2, nullptr);
    y += 2 + 4 + AnswerCellHeight + 6;
    task(QCoreApplication::translate("Sheets", "Задание 2"),
         QCoreApplication::translate("Sheets",
                                     "Что будет на экране? Запишите обе строки в клетки под "
                                     "программой, по одному знаку в клетку; пробел — пустая клетка."));
    y += 4;
    const int first = Variant::FirstSwapStep, last = first + v.swapSteps() - 1;
    task(QCoreApplication::translate("Sheets", "Задание 3"),
         QCoreApplication::translate(
             "Sheets",
             "Заполните трассировку цикла в строках 11–16 (шаги %1–%2): номер строки, которую выполняет "
             "шаг, и значения, которые он записывает или читает.")
             .arg(first)
             .arg(last));

    y = top + listingHeight + 4;
    page.write({0, y, Width, 5}, QCoreApplication::translate("Sheets", "Экран"), text(9, true));
    y += 5;
    y += drawScreenGrid(page, 0, y, v, false) + 5;
    page.write({0, y, Width, 5}, QCoreApplication::translate("Sheets", "Трассировка"), text(9, true));
    drawTrace(page, y + 5, v, false);
}

// One variant's answers: its height on the key's page, and the drawing.
qreal keyEntryHeight(const Variant &v)
{
    return 10 + 4 + AnswerCellHeight + 6 + 5 + 13 + 5 + 5 + TraceHeaderHeight +
           v.swapSteps() * TraceRowHeight + 10;
}
void drawKeyEntry(Page &page, qreal y, const Variant &v)
{
    page.line(0, y, Width, y, 0.5);
    page.write({0, y + 1, 60, 8}, QCoreApplication::translate("Sheets", "Ответы"), text(12, true));
    page.write({60, y + 1, Width - 60, 8}, variantTitle(v), text(14, true),
               Qt::AlignRight | Qt::AlignVCenter);
    y += 10;
    page.write({0, y + 4, 40, AnswerCellHeight}, QCoreApplication::translate("Sheets", "Массив A:"),
               text(10, true));
    const auto answer = v.answer();
    drawCells(page, 40, y, &answer);
    y += 4 + AnswerCellHeight + 6;
    page.write({0, y, Width, 5}, QCoreApplication::translate("Sheets", "Экран"), text(9, true));
    y += 5;
    y += drawScreenGrid(page, 0, y, v, true) + 5;
    page.write({0, y, 60, 5}, QCoreApplication::translate("Sheets", "Трассировка"), text(9, true));
    page.box({80, y + 0.8, 4, 3.4}, 0.2, WrittenTint);
    page.write({85, y, 30, 5}, QCoreApplication::translate("Sheets", "записано"), text(8));
    page.box({110, y + 0.8, 4, 3.4}, 0.2, ReadTint);
    page.write({115, y, 30, 5}, QCoreApplication::translate("Sheets", "прочитано"), text(8));
    drawTrace(page, y + 5, v, true);
}

// Where each variant's answers stand in the key: the top of a new page, or below the last variant's.
struct KeyPlace
{
    bool newPage;
    qreal y;
};
QList<KeyPlace> keyPlaces(int from, int to)
{
    QList<KeyPlace> places;
    qreal y = Height;
    for (int n = from; n <= to; ++n) {
        const qreal height = keyEntryHeight(Variant::of(n));
        const bool newPage = y + height > Height;
        if (newPage)
            y = 0;
        places.append({newPage, y});
        y += height;
    }
    return places;
}

} // namespace

namespace Sheets {

bool write(QIODevice &device, int from, int to, bool answerKey)
{
    QPdfWriter writer(&device);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
    writer.setTitle(
        from == to ? QCoreApplication::translate("Sheets", "Полуобмен: вариант %1").arg(from)
                   : QCoreApplication::translate("Sheets", "Полуобмен: варианты %1–%2").arg(from).arg(to));
    writer.setCreator(QStringLiteral("polyobmen"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter);

    for (int n = from; n <= to; ++n) {
        if (n > from)
            writer.newPage();
        drawSheet(page, Variant::of(n));
    }
    if (answerKey) {
        const QList<KeyPlace> places = keyPlaces(from, to);
        for (int n = from; n <= to; ++n) {
            const KeyPlace &place = places[n - from];
            if (place.newPage)
                writer.newPage();
            drawKeyEntry(page, place.y, Variant::of(n));
        }
    }
    return painter.end();
}

QString write(const QString &fileName, int from, int to, bool answerKey)
{
    // Opened here, so that a file that cannot be written is said in words, with the system's reason.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    const bool drawn = write(file, from, to, answerKey);
    // The writer does not look at what the device did with its bytes: a full disk shows only here, before
    // close(), which forgets an earlier write's error once its own flush succeeds.
    file.flush();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (!drawn)
        return QStringLiteral("the PDF could not be made");
    return {};
}

Pages pages(int from, int to, bool answerKey)
{
    Pages pages;
    if (from > to)
        return pages;
    pages.sheets = to - from + 1;
    if (answerKey)
        for (const KeyPlace &place : keyPlaces(from, to))
            pages.key += place.newPage;
    return pages;
}

} // namespace Sheets
