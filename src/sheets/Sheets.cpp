// SPDX-License-Identifier: MIT
#include "Sheets.h"

#include "engine/Variant.h"
#include "engine/VariantRun.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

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

// The window's colours for a value written and a value read, lightened for paper, and apart in grey too
// (237 and 208 of 255 in pdftoppm -gray). Colour alone is lost on a black-and-white printer: a written value
// is also bold and framed in black.
const QColor WrittenTint(255, 244, 150);
const QColor ReadTint(255, 196, 140);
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

// Wine's Tahoma Bold has the original's widths but hardly more than a regular stroke: on paper it reads as
// regular. The window draws it again beside itself; a PDF must hold each word once, so bold text takes a face
// whose bold is bold, Liberation Sans Bold, shipped with the program where it can be (not in a web page,
// whose every byte a learner downloads) and added the first time sheets are drawn.
const char *boldFamily()
{
    static const char *const family = [] {
        const QString liberation = QStringLiteral("Liberation Sans");
        if (!QFontDatabase::styles(liberation).contains(QStringLiteral("Bold")) &&
            QFile::exists(QStringLiteral(":/sheets/LiberationSans-Bold.ttf")))
            QFontDatabase::addApplicationFont(QStringLiteral(":/sheets/LiberationSans-Bold.ttf"));
        return QFontDatabase::styles(liberation).contains(QStringLiteral("Bold")) ? "Liberation Sans"
                                                                                  : "Tahoma";
    }();
    return family;
}

QFont sans(qreal points = 10, bool bold = false)
{
    return bold ? face(boldFamily(), points, true) : face("Tahoma", points);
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
    void box(const QRectF &r, qreal thickness = 0.25, const QColor &fill = QColor(),
             const QColor &colour = Rule)
    {
        p_.setPen(QPen(colour, thickness * PerMm));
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
    page.write({0, 0, 120, 8}, what, sans(9), Qt::AlignLeft | Qt::AlignVCenter, Faint);
    page.write({100, 0, Width - 100, 8}, variantTitle(v), sans(16, true), Qt::AlignRight | Qt::AlignVCenter);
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
        page.write({x + 1, top, 6, pitch}, QString::number(n + 1), sans(8), Qt::AlignRight | Qt::AlignVCenter,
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
        page.write({left, y, AnswerCellWidth, 4}, QStringLiteral("A[%1]").arg(j), sans(7),
                   Qt::AlignHCenter | Qt::AlignVCenter, Faint);
        page.box({left, y + 4, AnswerCellWidth, AnswerCellHeight}, 0.35);
        // Three characters take a smaller size to stay inside the cell.
        if (const QString value = values ? QString::number((*values)[j]) : QString(); !value.isEmpty())
            page.write({left, y + 4, AnswerCellWidth, AnswerCellHeight}, value,
                       sans(value.size() > 2 ? 9 : 12, true), Qt::AlignCenter);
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

// How a value stands in a filled trace: on yellow, bold and framed in black where the step writes it; on
// orange where it reads it. The frame stays inside the cell's rule, so that two written neighbours keep
// apart.
void drawValue(Page &page, const QRectF &cell, const QString &value, bool written, qreal points)
{
    page.box(cell, 0.2, written ? WrittenTint : ReadTint);
    if (written)
        page.box(cell.adjusted(0.45, 0.45, -0.45, -0.45), 0.5, QColor(), Qt::black);
    page.write(cell, value, sans(points, written), Qt::AlignCenter);
}

// The trace form's header row at `y`, its columns headed as the trace tab heads them; returns their widths.
QList<qreal> drawTraceHeader(Page &page, qreal y)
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
        page.write({x, y, widths[c], TraceHeaderHeight}, headers[c], sans(8, true), Qt::AlignCenter);
        x += widths[c];
    }
    return widths;
}

// The trace form of the swap loop, laid out as the trace tab: blank but for the steps' numbers, or filled as
// the run does it, with written and read values marked as drawValue() marks them. Returns its height.
qreal drawTrace(Page &page, qreal y, const Variant &v, bool filled, qreal rowHeight = TraceRowHeight)
{
    const QList<qreal> widths = drawTraceHeader(page, y);
    const qreal points = rowHeight < TraceRowHeight ? 8.5 : 9;

    qreal x = 0;
    const QList<TraceStep> steps = swapLoopSteps(v);
    for (int r = 0; r < steps.size(); ++r) {
        const TraceStep &s = steps[r];
        const qreal top = y + TraceHeaderHeight + r * rowHeight;
        QList<BoxShown> values{s.i, s.k};
        for (const BoxShown &cell : s.A)
            values << cell;
        x = 0;
        for (int c = 0; c < widths.size(); ++c) {
            const QRectF cell{x, top, widths[c], rowHeight};
            x += widths[c];
            if (filled && c >= 2 && c - 2 < values.size()) {
                if (const BoxShown &b = values[c - 2]; b.use != BoxUse::None && b.value) {
                    drawValue(page, cell, QString::number(*b.value), b.use == BoxUse::Written, points);
                    continue;
                }
            }
            QString shown;
            if (c == 0)
                shown = QString::number(s.step);
            else if (filled && c == 1)
                shown = QString::number(s.line);
            else if (filled && c == widths.size() - 1)
                shown = s.printed;
            page.box(cell, 0.2);
            if (!shown.isEmpty())
                page.write(cell, shown, sans(points), Qt::AlignCenter, c == 0 && !filled ? Faint : Qt::black);
        }
    }
    return TraceHeaderHeight + steps.size() * rowHeight;
}

void drawSheet(Page &page, const Variant &v)
{
    drawHead(page, v, QCoreApplication::translate("Sheets", "Полуобмен · обработка массивов"));
    page.write({0, 11, 25, 6}, QCoreApplication::translate("Sheets", "Фамилия, имя"), sans(10));
    page.line(25, 16.5, 125, 16.5);
    page.write({131, 11, 14, 6}, QCoreApplication::translate("Sheets", "Класс"), sans(10));
    page.line(143, 16.5, Width, 16.5);

    constexpr qreal top = 22, listingWidth = 84, right = 90, rightWidth = Width - right;
    const qreal listingHeight = drawListing(page, 0, top, listingWidth, v);

    // Each task: its heading, then its text, with y below them.
    qreal y = top;
    const auto task = [&](const QString &heading, const QString &body) {
        page.write({right, y, rightWidth, 5}, heading, sans(11, true));
        y += 6;
        y += page.paragraph(right, y, rightWidth, body, sans(10));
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
    page.write({0, y, Width, 5}, QCoreApplication::translate("Sheets", "Экран"), sans(9, true));
    y += 5;
    y += drawScreenGrid(page, 0, y, v, false) + 5;
    page.write({0, y, Width, 5}, QCoreApplication::translate("Sheets", "Трассировка"), sans(9, true));
    drawTrace(page, y + 5, v, false);
}

// The key is compact: first a table of every variant's final array and screen, a line each, then their traces
// one below the other, with a smaller row than the pupils', where a pupil writes by hand.
constexpr qreal KeyHeadHeight = 17;
constexpr qreal SummaryHeaderHeight = 6, SummaryRowHeight = 8;
constexpr qreal SummaryNumberWidth = 18, SummaryCellWidth = 6.5, SummaryGap = 5;
constexpr qreal KeyTraceRowHeight = 4.2, KeyTitleHeight = 7, KeyEntryGap = 5;

qreal keyEntryHeight(const Variant &v)
{
    return KeyTitleHeight + TraceHeaderHeight + v.swapSteps() * KeyTraceRowHeight + KeyEntryGap;
}

// Every key page's head: what it is, and what its marks mean, drawn as they stand in the traces.
void drawKeyHead(Page &page, int from, int to)
{
    page.write({0, 0, 100, 8}, QCoreApplication::translate("Sheets", "Ответы"), sans(14, true));
    page.write({100, 0, Width - 100, 8},
               from == to ? QCoreApplication::translate("Sheets", "Вариант %1").arg(from)
                          : QCoreApplication::translate("Sheets", "Варианты %1–%2").arg(from).arg(to),
               sans(12, true), Qt::AlignRight | Qt::AlignVCenter);
    page.line(0, 9, Width, 9, 0.5);
    const qreal y = 10.5;
    page.write({0, y, 25, 5}, QCoreApplication::translate("Sheets", "В трассировке:"), sans(8),
               Qt::AlignLeft | Qt::AlignVCenter, Faint);
    drawValue(page, {26, y, CellWidth, 5}, QStringLiteral("5"), true, 8.5);
    page.write({26 + CellWidth + 1.5, y, 75, 5},
               QCoreApplication::translate("Sheets", "записано: жирным, в чёрной рамке, на жёлтом"), sans(8));
    drawValue(page, {105, y, CellWidth, 5}, QStringLiteral("5"), false, 8.5);
    page.write({105 + CellWidth + 1.5, y, 60, 5},
               QCoreApplication::translate("Sheets", "прочитано: без рамки, на оранжевом"), sans(8));
}

void drawSummaryHeader(Page &page, qreal y)
{
    const qreal cells = SummaryNumberWidth, screen = cells + Variant::Cells * SummaryCellWidth + SummaryGap;
    page.write({0, y, cells, SummaryHeaderHeight}, QCoreApplication::translate("Window", "Вариант"),
               sans(8, true));
    page.write({cells, y, Variant::Cells * SummaryCellWidth, SummaryHeaderHeight},
               QCoreApplication::translate("Sheets", "Массив A после выполнения"), sans(8, true),
               Qt::AlignCenter);
    page.write({screen, y, Width - screen, SummaryHeaderHeight},
               QCoreApplication::translate("Sheets", "Экран"), sans(8, true));
    page.line(0, y + SummaryHeaderHeight, Width, y + SummaryHeaderHeight, 0.35);
}

// One variant's line of the table: its number, its final array in cells, and its two printed rows in the
// screen's face, spaces kept.
void drawSummaryRow(Page &page, qreal y, const Variant &v)
{
    page.write({0, y, SummaryNumberWidth, SummaryRowHeight}, QString::number(v.number), sans(11, true));
    const auto answer = v.answer();
    for (int j = 0; j < Variant::Cells; ++j) {
        const QRectF cell{SummaryNumberWidth + j * SummaryCellWidth, y + 1, SummaryCellWidth,
                          SummaryRowHeight - 2};
        page.box(cell, 0.2);
        page.write(cell, QString::number(answer[j]), sans(9), Qt::AlignCenter);
    }
    const qreal screen = SummaryNumberWidth + Variant::Cells * SummaryCellWidth + SummaryGap;
    const QStringList rows = v.rows();
    for (int r = 0; r < 2; ++r)
        page.write({screen, y + 0.5 + r * 3.5, Width - screen, 3.5}, rows[r], mono(8));
    page.line(0, y + SummaryRowHeight, Width, y + SummaryRowHeight, 0.1, QColor(170, 170, 170));
}

void drawKeyTrace(Page &page, qreal y, const Variant &v)
{
    const int first = Variant::FirstSwapStep, last = first + v.swapSteps() - 1;
    page.write({0, y, Width, KeyTitleHeight},
               QCoreApplication::translate("Sheets", "%1 · трассировка, шаги %2–%3")
                   .arg(variantTitle(v))
                   .arg(first)
                   .arg(last),
               sans(10, true));
    drawTrace(page, y + KeyTitleHeight, v, true, KeyTraceRowHeight);
}

// What stands on one page: a sheet, nothing, or a part of the key.
struct KeyItem
{
    enum class Kind { SummaryHeader, SummaryRow, Trace };
    Kind kind;
    int variant;
    qreal y;
};
struct PagePlan
{
    enum class Kind { Sheet, Blank, Key };
    Kind kind;
    int variant = -1;
    QList<KeyItem> items;
};

// The key's items flow down its pages: the table, its header again on a page it continues onto, then the
// traces, each whole on one page.
QList<PagePlan> keyPages(int from, int to)
{
    QList<PagePlan> pages;
    qreal y = Height;
    const auto place = [&](KeyItem::Kind kind, int variant, qreal height) {
        if (y + height > Height) {
            pages.append({PagePlan::Kind::Key, -1, {}});
            y = KeyHeadHeight;
            if (kind == KeyItem::Kind::SummaryRow) {
                pages.last().items.append({KeyItem::Kind::SummaryHeader, -1, y});
                y += SummaryHeaderHeight;
            }
        }
        pages.last().items.append({kind, variant, y});
        y += height;
    };
    place(KeyItem::Kind::SummaryHeader, -1, SummaryHeaderHeight);
    for (int n = from; n <= to; ++n)
        place(KeyItem::Kind::SummaryRow, n, SummaryRowHeight);
    y += KeyEntryGap;
    for (int n = from; n <= to; ++n)
        place(KeyItem::Kind::Trace, n, keyEntryHeight(Variant::of(n)));
    return pages;
}

QList<PagePlan> plan(const Sheets::Request &request)
{
    QList<PagePlan> pages;
    if (request.from > request.to)
        return pages;
    if (request.withSheets())
        for (int n = request.from; n <= request.to; ++n) {
            pages.append({PagePlan::Kind::Sheet, n, {}});
            if (request.doubleSided)
                pages.append({PagePlan::Kind::Blank, -1, {}});
        }
    if (request.withKey()) {
        if (pages.size() % 2 == 1)
            pages.append({PagePlan::Kind::Blank, -1, {}});
        pages << keyPages(request.from, request.to);
    }
    return pages;
}

} // namespace

namespace Sheets {

Pages pages(const Request &request)
{
    Pages pages;
    for (const PagePlan &page : plan(request)) {
        switch (page.kind) {
        case PagePlan::Kind::Sheet:
            ++pages.sheets;
            break;
        case PagePlan::Kind::Blank:
            ++pages.blank;
            break;
        case PagePlan::Kind::Key:
            ++pages.key;
            break;
        }
    }
    return pages;
}

// The writer's state between pages: the plan, and the painter on its PDF.
class Layout
{
public:
    Layout(QIODevice &device, const Request &request)
        : request(request), pages(plan(request)), writer(&device)
    {
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
        const int from = request.from, to = request.to;
        const QString variants =
            from == to ? QCoreApplication::translate("Sheets", "вариант %1").arg(from)
                       : QCoreApplication::translate("Sheets", "варианты %1–%2").arg(from).arg(to);
        writer.setTitle(request.parts == Request::Parts::KeyOnly
                            ? QCoreApplication::translate("Sheets", "Полуобмен: ответы, %1").arg(variants)
                            : QCoreApplication::translate("Sheets", "Полуобмен: %1").arg(variants));
        writer.setCreator(QStringLiteral("polyobmen"));
    }

    void draw(int n)
    {
        if (n == 0) {
            began = painter.begin(&writer);
            painter.setRenderHint(QPainter::Antialiasing);
        } else {
            writer.newPage();
        }
        if (!began)
            return;
        Page page(painter);
        const PagePlan &plan = pages[n];
        if (plan.kind == PagePlan::Kind::Sheet)
            drawSheet(page, Variant::of(plan.variant));
        if (plan.kind != PagePlan::Kind::Key)
            return;
        drawKeyHead(page, request.from, request.to);
        for (const KeyItem &item : plan.items) {
            switch (item.kind) {
            case KeyItem::Kind::SummaryHeader:
                drawSummaryHeader(page, item.y);
                break;
            case KeyItem::Kind::SummaryRow:
                drawSummaryRow(page, item.y, Variant::of(item.variant));
                break;
            case KeyItem::Kind::Trace:
                drawKeyTrace(page, item.y, Variant::of(item.variant));
                break;
            }
        }
    }

    const Request request;
    const QList<PagePlan> pages;
    QPdfWriter writer;
    QPainter painter;
    bool began = false;
};

Writer::Writer(QIODevice &device, const Request &request) : layout_(std::make_unique<Layout>(device, request))
{
}

Writer::~Writer() = default;

int Writer::pageCount() const
{
    return int(layout_->pages.size());
}

bool Writer::drawPage()
{
    if (done())
        return layout_->began;
    layout_->draw(drawn_++);
    return layout_->began;
}

bool Writer::finish()
{
    while (!done())
        if (!drawPage())
            return false;
    return layout_->began && layout_->painter.end();
}

bool write(QIODevice &device, const Request &request)
{
    Writer writer(device, request);
    return writer.finish();
}

Output::Output(const QString &fileName)
{
    // QSaveFile follows a link to its target and would write beside that, even into /dev.
    const QFileInfo target(fileName);
    direct_ = target.exists() && !target.isFile() && !target.isDir();
    if (direct_)
        file_ = std::make_unique<QFile>(fileName);
    else
        file_ = std::make_unique<QSaveFile>(fileName);
}

Output::~Output()
{
    discard();
}

QString Output::open()
{
    if (file_->open(QIODevice::WriteOnly | (direct_ ? QIODevice::Truncate : QIODevice::OpenMode())))
        return {};
    const QString reason = file_->errorString();
    discard();
    return reason;
}

QIODevice &Output::device()
{
    return *file_;
}

QString Output::commit()
{
    if (ended_)
        return QStringLiteral("the file was given up");
    // A disk that took some of the bytes and then no more leaves QFile no error of the system's to tell: its
    // reason is then "Unknown error". The folder's free space tells what it was.
    const qint64 wanted = file_->pos();
    const auto reason = [&] {
        if (!direct_)
            if (const QStorageInfo disk(QFileInfo(file_->fileName()).absolutePath());
                disk.isValid() && disk.bytesAvailable() < wanted)
                return qt_error_string(ENOSPC);
        return file_->errorString();
    };
    // The last bytes' error shows at flush() alone where they go straight into a device: closing it flushes
    // again and forgets the error.
    if (!file_->flush()) {
        const QString failure = reason();
        discard();
        return failure;
    }
    ended_ = true;
    if (direct_) {
        file_->close();
        return file_->error() == QFileDevice::NoError ? QString() : file_->errorString();
    }
    auto *save = static_cast<QSaveFile *>(file_.get());
    return save->commit() ? QString() : reason();
}

void Output::discard()
{
    if (ended_)
        return;
    ended_ = true;
    if (direct_) {
        file_->close();
        return;
    }
    // Cancelled, the commit removes the temporary file and leaves the old one alone.
    auto *save = static_cast<QSaveFile *>(file_.get());
    save->cancelWriting();
    if (save->isOpen())
        save->commit();
}

// Writes a PDF by `draw` into a file through Output. Opened here, so that a file that cannot be written is
// said in words, with the system's reason; a full disk shows at commit().
template <typename Draw> static QString writeFile(const QString &fileName, Draw draw)
{
    Output output(fileName);
    if (const QString reason = output.open(); !reason.isEmpty())
        return reason;
    if (!draw(output.device()))
        return QStringLiteral("the PDF could not be made");
    return output.commit();
}

QString write(const QString &fileName, const Request &request)
{
    return writeFile(fileName, [&](QIODevice &device) { return write(device, request); });
}

} // namespace Sheets

namespace {

// The result's colours for a right and a wrong answer, as the window's trace shows them, lightened for
// paper. Colour alone is lost in grey: a right answer also bears "√", a wrong one a black frame and the right
// value in brackets.
const QColor RightTint(200, 236, 200);
const QColor WrongTint(255, 192, 192);
// The trace's rows stand below the result's head and its legend.
constexpr qreal ResultTraceTop = 55;

QString nothingOr(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// What the step did to a variable of the trace, in the trace's order of columns: i, k, A[0] ...
const BoxShown &traceValue(const TraceStep &step, int v)
{
    return v == 0 ? step.i : v == 1 ? step.k : step.A[std::size_t(v - 2)];
}

// A text as a printed cell shows it: Tahoma has no "↵", and a line break reads as the paragraph sign.
QString printable(const QString &text)
{
    QString shown = text;
    return shown.replace(QChar(0x21B5), QChar(0xB6)).replace(QLatin1Char('\n'), QChar(0xB6));
}

// A judged cell: the pupil's answer, and its mark.
void drawAnswer(Page &page, const QRectF &cell, const QString &typed, const QString &correct, bool right,
                qreal points)
{
    page.box(cell, 0.2, right ? RightTint : WrongTint);
    if (right) {
        page.write(cell.adjusted(0.3, 0, -2.2, 0), typed, sans(points), Qt::AlignCenter);
        page.write(cell.adjusted(0, 0, -0.4, 0), QStringLiteral("√"), sans(points),
                   Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    // A frame as heavy as the written values' in the key, thinner in the small rows of a long trace.
    const qreal frame = std::min(0.5, cell.height() * 0.12);
    page.box(cell.adjusted(frame, frame, -frame, -frame), frame, QColor(), Qt::black);
    page.write(cell, QStringLiteral("%1 (%2)").arg(typed, correct), sans(points * 0.85), Qt::AlignCenter);
}

void drawResult(Page &page, const Sheets::Result &result)
{
    const Variant v = Variant::of(result.variant);
    drawHead(page, v, QCoreApplication::translate("Sheets", "Полуобмен · обработка массивов"));
    page.write({0, 11, Width, 8}, QCoreApplication::translate("Sheets", "Результат ученика"), sans(14, true));
    page.write({0, 21, 25, 6}, QCoreApplication::translate("Sheets", "Ученик"), sans(10));
    page.write({25, 21, 100, 6}, result.learner, sans(12, true));
    page.line(25, 26.5, 125, 26.5);
    page.write({131, 21, 14, 6}, QCoreApplication::translate("Sheets", "Дата"), sans(10));
    page.write({145, 21, Width - 145, 6},
               result.date.toString(QCoreApplication::translate("Sheets", "dd.MM.yyyy", "the result's date")),
               sans(12, true));
    page.line(145, 26.5, Width, 26.5);

    page.write({0, 30, 90, 9}, result.exercise.scoreText(), sans(16, true));
    const QString progress =
        result.ended
            ? QCoreApplication::translate("Sheets", "Программа выполнена до конца (шагов: %1)").arg(v.steps())
            : QCoreApplication::translate("Sheets", "Программа остановлена на шаге %1 из %2")
                  .arg(result.step)
                  .arg(v.steps());
    page.write({90, 30, Width - 90, 9}, progress, sans(10), Qt::AlignRight | Qt::AlignVCenter);

    // The legend, a line for each mark, as the cells show them.
    const qreal legend = 40;
    page.write({0, legend, 25, 5}, QCoreApplication::translate("Sheets", "В трассировке:"), sans(8),
               Qt::AlignLeft | Qt::AlignVCenter, Faint);
    drawAnswer(page, {26, legend, CellWidth + 2, 5}, QStringLiteral("5"), QString(), true, 8.5);
    page.write({26 + CellWidth + 3.5, legend, Width - 26 - CellWidth - 3.5, 5},
               QCoreApplication::translate("Sheets", "верно: со знаком √, на зелёном"), sans(8));
    drawAnswer(page, {26, legend + 6, CellWidth + 2, 5}, QStringLiteral("5"), QStringLiteral("0"), false,
               8.5);
    page.write(
        {26 + CellWidth + 3.5, legend + 6, Width - 26 - CellWidth - 3.5, 5},
        QCoreApplication::translate(
            "Sheets", "неверно: в чёрной рамке, на красном; в скобках верный ответ, «—» — там ничего нет"),
        sans(8));

    // The rows of the steps that judged something, each with the pupil's first answers; they shrink to keep
    // the whole run on the one page.
    const QList<TraceStep> run = runVariant(v);
    QList<const TraceStep *> judged;
    for (const TraceStep &step : run)
        if (result.exercise.judged(step.step))
            judged << &step;
    const QList<qreal> widths = drawTraceHeader(page, ResultTraceTop);
    qreal x = 0;
    const qreal room = Height - ResultTraceTop - TraceHeaderHeight;
    const qreal rowHeight =
        judged.isEmpty() ? TraceRowHeight : std::min(TraceRowHeight, room / judged.size());
    const qreal points = std::min<qreal>(9, rowHeight * 1.9);
    for (qsizetype r = 0; r < judged.size(); ++r) {
        const TraceStep &step = *judged[r];
        const TraceGuess *typed = result.exercise.typed(step.step);
        const qreal top = ResultTraceTop + TraceHeaderHeight + r * rowHeight;
        x = 0;
        for (int c = 0; c < widths.size(); ++c) {
            const QRectF cell{x, top, widths[c], rowHeight};
            x += widths[c];
            const int answer = c - 2;
            const TraceVerdict verdict =
                answer >= 0 ? result.exercise.verdict(step.step, answer) : TraceVerdict::None;
            if (verdict != TraceVerdict::None && typed) {
                QString mine, correct;
                if (answer == TraceScreen) {
                    mine = printable(traceScreenText(typed->screen.value_or(QString())).trimmed());
                    correct = nothingOr(printable(traceScreenText(step.printed).trimmed()));
                } else {
                    const BoxShown &shown = traceValue(step, answer);
                    mine = QString::number(typed->value[std::size_t(answer)].value_or(0));
                    correct =
                        nothingOr(shown.use == BoxUse::Written && shown.value ? QString::number(*shown.value)
                                                                              : QString());
                }
                drawAnswer(page, cell, mine, correct, verdict == TraceVerdict::Right, points);
                continue;
            }
            page.box(cell, 0.2);
            if (c < 2)
                page.write(cell, QString::number(c == 0 ? step.step : step.line), sans(points),
                           Qt::AlignCenter);
        }
    }
}

} // namespace

namespace Sheets {

bool writeResult(QIODevice &device, const Result &result)
{
    QPdfWriter writer(&device);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("Sheets", "Полуобмен: результат, вариант %1, %2")
                        .arg(result.variant)
                        .arg(result.learner));
    writer.setCreator(QStringLiteral("polyobmen"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter);
    drawResult(page, result);
    return painter.end();
}

QString writeResult(const QString &fileName, const Result &result)
{
    return writeFile(fileName, [&](QIODevice &device) { return writeResult(device, result); });
}

} // namespace Sheets
