// SPDX-License-Identifier: MIT
// The worksheets as the program writes them from its command line, without a display, read back by poppler's
// tools as a teacher's PDF reader would: each sheet's listing is its variant's, the key's answers are the
// model's, the faces are embedded and nothing is a picture.

#include "SmallDisk.h"
#include "engine/Variant.h"
#include "engine/VariantRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// A word as pdftotext finds it on a page, in points from the page's top left.
struct Word
{
    QString text;
    QRectF box;
};
using Line = QList<Word>;
using Page = QList<Line>;

// The program as a shell starts it, without a display: no DISPLAY, no WAYLAND_DISPLAY, no platform named.
QProcess *startProgram(const QStringList &arguments, const QString &folder)
{
    auto *program = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    program->setProcessEnvironment(env);
    program->setWorkingDirectory(folder);
    program->start(QStringLiteral(POLYOBMEN_BINARY), arguments);
    return program;
}

QString output(const char *tool, const QStringList &arguments)
{
    QProcess p;
    p.start(QString::fromLatin1(tool), arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of these words from top to bottom, a line's words from left to right.
Page linesOf(QList<Word> words)
{
    std::sort(words.begin(), words.end(),
              [](const Word &a, const Word &b) { return a.box.center().y() < b.box.center().y(); });
    Page page;
    for (const Word &w : words) {
        if (page.isEmpty() || w.box.center().y() - page.last().first().box.center().y() > 2)
            page.append(Line());
        page.last().append(w);
    }
    for (Line &line : page)
        std::sort(line.begin(), line.end(),
                  [](const Word &a, const Word &b) { return a.box.x() < b.box.x(); });
    return page;
}

// The document's pages, each as its words.
QList<QList<Word>> readWords(const QString &pdf)
{
    const QString html = output(POLYOBMEN_PDFTOTEXT, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const char pattern[] =
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression word(QString::fromLatin1(pattern));
    QList<QList<Word>> pages;
    for (const QString &pageHtml : html.split(QStringLiteral("<page ")).mid(1)) {
        QList<Word> words;
        for (const auto &m : word.globalMatch(pageHtml)) {
            QString text = m.captured(5);
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.append(words);
    }
    return pages;
}

QList<Page> readPages(const QString &pdf)
{
    QList<Page> pages;
    for (const QList<Word> &words : readWords(pdf))
        pages.append(linesOf(words));
    return pages;
}

QString joined(const Line &line)
{
    QStringList words;
    for (const Word &w : line)
        words << w.text;
    return words.join(QLatin1Char(' '));
}

QString pageText(const Page &page)
{
    QStringList lines;
    for (const Line &line : page)
        lines << joined(line);
    return lines.join(QLatin1Char(' '));
}

// The line whose first words are these, and its index, or -1.
int findLine(const Page &page, const QString &start, int from = 0)
{
    for (int n = from; n < page.size(); ++n)
        if (joined(page[n]).startsWith(start))
            return n;
    return -1;
}

// The variant number that a page's head names, from "Вариант N".
int variantOf(const Page &page)
{
    static const QRegularExpression title(QStringLiteral("Вариант (\\d+)"));
    const auto m = title.match(pageText(page));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Monospaced words put back in their columns: a word's column is its distance from `left` in character
// advances.
QString inColumns(const QList<Word> &words, qreal left, qreal advance)
{
    QString text;
    for (const Word &w : words) {
        const int column = qRound((w.box.left() - left) / advance);
        text = text.leftJustified(column, QLatin1Char(' ')) + w.text;
    }
    return text;
}

QString trimmedRight(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// A trace's title in the key: "Вариант 7 · трассировка, шаги 48–64".
bool isTraceTitle(const Line &line)
{
    return line.first().text == QStringLiteral("Вариант") &&
           joined(line).contains(QStringLiteral("трассировка"));
}

// Where the key's table has its columns, in points from the page's left edge: the variant's number left of
// the cells, and the screen's rows in the mono face at 8 points.
constexpr qreal PointsPerMm = 72 / 25.4;
constexpr qreal SummaryCellsLeft = (15 + 18) * PointsPerMm;
constexpr qreal SummaryScreenLeft = (15 + 18 + 11 * 6.5 + 5) * PointsPerMm;
constexpr qreal ScreenAdvance = 8 * 1229 / 2048.0;

} // namespace

class TestSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    QList<Page> pages_;

    // Writes sheets with the program and says how it ended.
    static int writeSheets(const QStringList &arguments, const QString &folder, QString *errors = nullptr)
    {
        QProcess *program = startProgram(arguments, folder);
        program->waitForFinished(120000);
        if (errors)
            *errors = QString::fromLocal8Bit(program->readAllStandardError());
        const int status = program->exitStatus() == QProcess::NormalExit ? program->exitCode() : -1;
        delete program;
        return status;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QString errors;
        QCOMPARE(writeSheets({QStringLiteral("--sheets=0-99"), QStringLiteral("--output=class.pdf")},
                             folder_.path(), &errors),
                 0);
        // The one file asked for, and nothing else.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("class.pdf")});
        pages_ = readPages(folder_.filePath(QStringLiteral("class.pdf")));
        QVERIFY(pages_.size() > Variant::Count);
    }

    // Each sheet: its variant's number, the task, the listing exactly, with every blank between words, and a
    // trace form with a row for each step of its swap loop.
    void shouldPrintEachVariantsListingOnItsSheet()
    {
        for (int n = 0; n < Variant::Count; ++n) {
            const Variant v = Variant::of(n);
            const Page &page = pages_[n];
            const QString where = QStringLiteral("sheet %1").arg(n + 1);
            QCOMPARE(variantOf(page), n);
            const QString text = pageText(page);
            QVERIFY2(text.contains(
                         QStringLiteral("чему будут равны элементы массива A после выполнения программы")),
                     qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("Фамилия, имя")) && text.contains(QStringLiteral("Класс")),
                     qPrintable(where));

            // The listing: what stands left of the tasks' column, down to the screen's grid.
            const int task = findLine(page, QStringLiteral("Задание 1"));
            const int screen = findLine(page, QStringLiteral("Экран"));
            QVERIFY2(task >= 0 && screen > task, qPrintable(where));
            QList<Word> left;
            for (const Line &line : page.mid(task, screen - task))
                for (const Word &w : line)
                    if (w.box.right() < page[task].first().box.left())
                        left << w;
            const Page listed = linesOf(left);
            const QStringList listing = v.listing();
            QCOMPARE(listed.size(), listing.size());
            // The code's left edge is that of "program", and its columns are the mono face's advance.
            const Word &program = listed.first()[1];
            const qreal advance = program.box.width() / program.text.size();
            for (int l = 0; l < listing.size(); ++l) {
                QCOMPARE(listed[l].first().text, QString::number(l + 1));
                QCOMPARE(inColumns(listed[l].mid(1), program.box.left(), advance), trimmedRight(listing[l]));
            }

            // The blank trace form: the steps' numbers in its first column, nothing else in its rows.
            const int header = findLine(page, QStringLiteral("Шаг Строка i k A[0]"));
            QVERIFY2(header >= 0, qPrintable(where));
            const QList<TraceStep> steps = swapLoopSteps(v);
            QCOMPARE(page.size(), header + 1 + steps.size());
            for (int r = 0; r < steps.size(); ++r)
                QCOMPARE(joined(page[header + 1 + r]), QString::number(steps[r].step));
        }
    }

    // The key after the sheets, compact: a table with every variant's final array and the two rows of its
    // screen, character by character, then each variant's trace filled as the run does it, in order.
    void shouldGiveEachVariantsAnswersInTheKey()
    {
        const QList<Page> key = pages_.mid(Variant::Count);
        QList<Line> rows, screens;
        QList<QPair<const Page *, int>> traces;
        static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
        for (const Page &page : key) {
            QCOMPARE(joined(page.first()), QStringLiteral("Ответы Варианты 0–99"));
            for (int n = 0; n < page.size(); ++n) {
                const Line &line = page[n];
                const qreal left = line.first().box.left();
                if (isTraceTitle(line))
                    traces.append({&page, n});
                else if (traces.isEmpty() && left < SummaryCellsLeft &&
                         number.match(line.first().text).hasMatch())
                    rows << line;
                else if (traces.isEmpty() && left > SummaryScreenLeft - 1)
                    screens << line;
            }
        }
        QCOMPARE(rows.size(), Variant::Count);
        QCOMPARE(screens.size(), 2 * Variant::Count);
        QCOMPARE(traces.size(), Variant::Count);
        for (int n = 0; n < Variant::Count; ++n) {
            const Variant v = Variant::of(n);
            const QString where = QStringLiteral("the key of variant %1").arg(n);
            QStringList answer{QString::number(n)};
            for (std::int32_t value : v.answer())
                answer << QString::number(value);
            QVERIFY2(joined(rows[n]) == answer.join(QLatin1Char(' ')), qPrintable(where));
            // The screen's rows in the mono face, every blank kept, from the column's left edge.
            const QStringList printed = v.rows();
            for (int r = 0; r < 2; ++r) {
                const QString shown = inColumns(screens[2 * n + r], SummaryScreenLeft, ScreenAdvance);
                QVERIFY2(shown == trimmedRight(printed[r]),
                         qPrintable(QStringLiteral("%1: '%2' for '%3'").arg(where, shown, printed[r])));
            }

            // The trace: its title, then each row's step, line, and the values written or read, left to
            // right.
            const Page &page = *traces[n].first;
            const int title = traces[n].second;
            const QList<TraceStep> steps = swapLoopSteps(v);
            QCOMPARE(joined(page[title]), QStringLiteral("Вариант %1 · трассировка, шаги %2–%3")
                                              .arg(n)
                                              .arg(steps.first().step)
                                              .arg(steps.last().step));
            QVERIFY2(joined(page[title + 1]).startsWith(QStringLiteral("Шаг Строка i k A[0]")),
                     qPrintable(where));
            for (int r = 0; r < steps.size(); ++r) {
                const TraceStep &s = steps[r];
                QStringList want{QString::number(s.step), QString::number(s.line)};
                for (const BoxShown &b : {s.i, s.k})
                    if (b.use != BoxUse::None)
                        want << QString::number(*b.value);
                for (const BoxShown &b : s.A)
                    if (b.use != BoxUse::None)
                        want << QString::number(*b.value);
                QVERIFY2(joined(page[title + 2 + r]) == want.join(QLatin1Char(' ')),
                         qPrintable(QStringLiteral("%1, step %2: %3")
                                        .arg(where)
                                        .arg(s.step)
                                        .arg(joined(page[title + 2 + r]))));
            }
        }
    }

    // The key never stands on the back of a pupil's sheet, printed on one side or both: it starts on an odd
    // page, after a blank one where needed, or stands alone in its own file. Each sheet is one page, and
    // double-sided each has its blank back. The key is compact: a class of thirty has its whole table on the
    // key's first page, and every later page but the last holds at least two traces.
    void shouldKeepTheKeyOffThePupilsSheets_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pages");
        // s: a sheet, b: a blank page, k: a page of the key.
        QTest::newRow("one sheet: a blank page before its key") << QStringList{"--sheets=7"} << "sbk";
        QTest::newRow("one sheet by --variant, alike") << QStringList{"--variant=42"} << "sbk";
        QTest::newRow("twenty-nine sheets: the key not on the back of the last")
            << QStringList{"--sheets=1-29"} << QString(29, 's') + "b" + QString(16, 'k');
        QTest::newRow("thirty sheets: the key after them")
            << QStringList{"--sheets=1-30"} << QString(30, 's') + QString(16, 'k');
        QTest::newRow("double-sided: each sheet with its blank back, then the key")
            << QStringList{"--sheets=1-2", "--double-sided"} << "sbsbkk";
        QTest::newRow("the key alone") << QStringList{"--key=1-30"} << QString(16, 'k');
        QTest::newRow("three sheets without the key") << QStringList{"--sheets=3-5", "--no-key"} << "sss";
        QTest::newRow("three double-sided sheets without the key")
            << QStringList{"--sheets=3-5", "--no-key", "--double-sided"} << "sbsbsb";
    }
    void shouldKeepTheKeyOffThePupilsSheets()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pages);
        QTemporaryDir folder;
        QCOMPARE(writeSheets(arguments << QStringLiteral("--output=one.pdf"), folder.path()), 0);
        const QList<Page> read = readPages(folder.filePath(QStringLiteral("one.pdf")));
        QString kinds;
        for (const Page &page : read)
            kinds += page.isEmpty()                                              ? 'b'
                     : joined(page.first()).startsWith(QStringLiteral("Ответы")) ? 'k'
                     : pageText(page).contains(QStringLiteral("Фамилия, имя"))   ? 's'
                                                                                 : '?';
        QCOMPARE(kinds, pages);
        const qsizetype key = kinds.indexOf(QLatin1Char('k'));
        if (key < 0)
            return;
        QCOMPARE(key % 2, 0);
        QCOMPARE(kinds.mid(key), QString(kinds.size() - key, QLatin1Char('k')));
        // The table on the key's first page holds every variant of the range, up to thirty; the traces
        // follow.
        const QString first = pageText(read[key]);
        const int variants = kinds.count(QLatin1Char('s')) ? kinds.count(QLatin1Char('s')) : 30;
        QVERIFY(first.contains(QStringLiteral("Вариант Массив A после выполнения Экран")));
        int traces = 0;
        for (qsizetype n = key; n < read.size(); ++n) {
            const int onPage = int(std::count_if(read[n].begin(), read[n].end(), isTraceTitle));
            QVERIFY2(n == key || n == read.size() - 1 || onPage >= 2,
                     qPrintable(QStringLiteral("page %1 holds %2 traces").arg(n + 1).arg(onPage)));
            traces += onPage;
        }
        QCOMPARE(traces, variants);
    }

    // On a black-and-white printer a written value stands apart from a read one without its colour: bold, in
    // a black frame that a read one lacks, as the key's legend says. Read from the page as a printer's grey.
    void shouldMarkWrittenValuesApartInGrey()
    {
        QTemporaryDir folder;
        QCOMPARE(writeSheets({QStringLiteral("--key=7"), QStringLiteral("--output=key.pdf")}, folder.path()),
                 0);
        const QString pdf = folder.filePath(QStringLiteral("key.pdf"));
        const Page page = readPages(pdf).first();
        QVERIFY(pageText(page).contains(QStringLiteral("записано: жирным, в чёрной рамке, на жёлтом")));
        QVERIFY(pageText(page).contains(QStringLiteral("прочитано: без рамки, на оранжевом")));

        constexpr int Dpi = 100;
        QProcess render;
        render.start(QStringLiteral(POLYOBMEN_PDFTOPPM),
                     {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(Dpi),
                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                      folder.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        const QImage grey(folder.filePath(QStringLiteral("page.png")));
        QVERIFY(!grey.isNull());
        // The darkest that a cell gets along the line through its value, left and right of the value.
        const auto edge = [&](const Word &w) {
            constexpr qreal scale = Dpi / 72.0, cell = 10.5 / 25.4 * Dpi;
            const int y = qRound(w.box.center().y() * scale);
            const int centre = qRound(w.box.center().x() * scale);
            int darkest = 255;
            for (int x = centre - int(cell / 2) + 1; x < centre + int(cell / 2); ++x)
                if (x < w.box.left() * scale - 1 || x > w.box.right() * scale + 1)
                    darkest = qMin(darkest, qGray(grey.pixel(x, y)));
            return darkest;
        };
        // The values of the trace's rows, each written or read as the run says.
        const int header = findLine(page, QStringLiteral("Шаг Строка i k A[0]"));
        QVERIFY(header >= 0);
        const QList<TraceStep> steps = swapLoopSteps(Variant::of(7));
        int written = 0, read = 0;
        for (int r = 0; r < steps.size(); ++r) {
            const Line &line = page[header + 1 + r];
            QList<BoxUse> uses;
            for (const BoxShown &b : {steps[r].i, steps[r].k})
                if (b.use != BoxUse::None)
                    uses << b.use;
            for (const BoxShown &b : steps[r].A)
                if (b.use != BoxUse::None)
                    uses << b.use;
            QCOMPARE(line.size(), 2 + uses.size());
            for (int u = 0; u < uses.size(); ++u) {
                const int darkest = edge(line[2 + u]);
                const QString what = QStringLiteral("step %1, value %2: darkest %3")
                                         .arg(steps[r].step)
                                         .arg(line[2 + u].text)
                                         .arg(darkest);
                const bool isWritten = uses[u] == BoxUse::Written;
                // A cell's own rule is grey; only a written value's frame is black.
                QVERIFY2(isWritten ? darkest < 40 : darkest > 80, qPrintable(what));
                (isWritten ? written : read) += 1;
            }
        }
        QVERIFY(written > 0 && read > 0);
    }

    // The faces are embedded, with a Unicode map for copying the text, and the bold text is in a face whose
    // bold is bold: not Wine's Tahoma Bold, which has hardly more than a regular stroke.
    void shouldEmbedItsFacesAndDrawNoPicture()
    {
        const QString pdf = folder_.filePath(QStringLiteral("class.pdf"));
        const QStringList fonts =
            output(POLYOBMEN_PDFFONTS, {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QStringList names;
        for (const QString &font : fonts) {
            // name, type, encoding, then "yes" for embedded and for a Unicode map, which copying the text
            // needs.
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QLatin1String("yes") &&
                         columns[columns.size() - 3] == QLatin1String("yes"),
                     qPrintable(font));
            names << columns.first();
        }
        names.sort();
        QCOMPARE(names, (QStringList{"LiberationMono-Bold", "LiberationSans-Bold", "WineTahoma"}));
        const QStringList images = output(POLYOBMEN_PDFIMAGES, {QStringLiteral("-list"), pdf})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the header and its rule, no image
    }

    void shouldWriteWhatTheCommandLineAsks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("sheets");
        QTest::addColumn<bool>("key");
        QTest::newRow("one variant's sheet by --sheets, with its key")
            << QStringList{"--sheets=7", "--output=one.pdf"} << QList<int>{7} << true;
        QTest::newRow("one variant's sheet by --variant, with its key")
            << QStringList{"--variant=42", "--output=one.pdf"} << QList<int>{42} << true;
        QTest::newRow("three sheets without the key")
            << QStringList{"--sheets=3-5", "--no-key", "--output=one.pdf"} << QList<int>{3, 4, 5} << false;
    }
    void shouldWriteWhatTheCommandLineAsks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, sheets);
        QFETCH(bool, key);
        QTemporaryDir folder;
        QCOMPARE(writeSheets(arguments, folder.path()), 0);
        const QList<Page> pages = readPages(folder.filePath(QStringLiteral("one.pdf")));
        // An odd number of sheets has a blank page before the key.
        QCOMPARE(pages.size(), sheets.size() + (key ? 1 + sheets.size() % 2 : 0));
        for (int s = 0; s < sheets.size(); ++s)
            QCOMPARE(variantOf(pages[s]), sheets[s]);
        if (key)
            QCOMPARE(joined(pages.last().first()), QStringLiteral("Ответы Вариант %1").arg(sheets.first()));
    }

    // A file that cannot be written is said in one line with the system's reason, and leaves every file as it
    // was: a good file of the same name stays byte for byte, and no part of the new one, nor any other, is
    // left.
    void shouldSayWhenItCannotWriteTheFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("disk");
        QTest::newRow("a folder that is not there") << "no/such/folder.pdf"
                                                    << "";
        // The PDF writer takes no notice of a device that drops its bytes: the file's own error must be read.
        QTest::newRow("a full device") << "full.pdf"
                                       << "/dev/full";
        QTest::newRow("a nearly full stick that holds a good file of that name") << "class.pdf"
                                                                                 << "small";
        QTest::newRow("a read-only stick that holds a good file of that name") << "class.pdf"
                                                                               << "read-only";
    }
    void shouldSayWhenItCannotWriteTheFile()
    {
        QFETCH(QString, output);
        QFETCH(QString, disk);
        QTemporaryDir temporary;
        std::optional<SmallDisk> stick;
        QString folder = temporary.path();
        QByteArray good;
        if (disk == QLatin1String("/dev/full")) {
            QVERIFY(QFile::link(disk, temporary.filePath(output)));
        } else if (!disk.isEmpty()) {
            stick.emplace();
            if (!stick->isMounted())
                QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(stick->error())));
            folder = stick->path();
            // A class's sheets written before, with room for a few more pages but not a hundred.
            QCOMPARE(
                writeSheets({QStringLiteral("--sheets=1-8"), QStringLiteral("--output=") + output}, folder),
                0);
            QFile file(stick->filePath(output));
            QVERIFY(file.open(QIODevice::ReadOnly));
            good = file.readAll();
            QVERIFY(good.size() > 50000);
            if (disk == QLatin1String("read-only"))
                QVERIFY(stick->makeReadOnly());
        }
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

        QString errors;
        QCOMPARE(writeSheets({QStringLiteral("--lang=ru"), QStringLiteral("--sheets=0-99"),
                              QStringLiteral("--output=") + output},
                             folder, &errors),
                 1);
        // One line, naming the file, and the system's reason after it, in the lesson's language.
        QVERIFY2(!errors.trimmed().contains(QLatin1Char('\n')) &&
                     errors.startsWith(QStringLiteral("polyobmen: не удаётся записать '%1': ").arg(output)) &&
                     errors.trimmed().size() >
                         QStringLiteral("polyobmen: не удаётся записать '%1': ").arg(output).size(),
                 qPrintable(errors));
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            before);
        if (!good.isEmpty()) {
            QFile file(stick->filePath(output));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == good, "the good file was changed");
        }
    }
};

QTEST_GUILESS_MAIN(TestSheets)
#include "TestSheets.moc"
