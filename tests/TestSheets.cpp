// SPDX-License-Identifier: MIT
// The worksheets as the program writes them from its command line, without a display, read back by poppler's
// tools as a teacher's PDF reader would: each sheet's listing is its variant's, the key's answers are the
// model's, the faces are embedded and nothing is a picture.

#include "engine/Variant.h"
#include "engine/VariantRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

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

    // The key after the sheets: per variant, in order, the final array in its cells, the two rows of the
    // screen character by character, and the trace form filled as the run does it.
    void shouldGiveEachVariantsAnswersInTheKey()
    {
        int n = 0;
        for (const Page &page : pages_.mid(Variant::Count)) {
            for (int entry = findLine(page, QStringLiteral("Ответы")); entry >= 0;
                 entry = findLine(page, QStringLiteral("Ответы"), entry + 1)) {
                QVERIFY2(n < Variant::Count, "more answers than sheets");
                const Variant v = Variant::of(n);
                const QString where = QStringLiteral("the key of variant %1").arg(n);
                QVERIFY2(joined(page[entry]) == QStringLiteral("Ответы Вариант %1").arg(n),
                         qPrintable(where));

                const int cells = findLine(page, QStringLiteral("Массив A:"), entry);
                QStringList answer;
                for (std::int32_t value : v.answer())
                    answer << QString::number(value);
                QCOMPARE(joined(page[cells]), QStringLiteral("Массив A: ") + answer.join(QLatin1Char(' ')));

                // The screen's grid: one character per cell, the last row's last character in its last cell.
                const int screen = findLine(page, QStringLiteral("Экран"), cells);
                const qreal left = page[screen].first().box.left();
                const QStringList rows = v.rows();
                const qreal pitch =
                    (page[screen + 1].last().box.center().x() - left) / (rows[0].size() - 0.5);
                for (int r = 0; r < 2; ++r) {
                    QString shown;
                    for (const Word &w : page[screen + 1 + r]) {
                        // Neighbouring cells may come as one word: each character in its own cell.
                        for (int c = 0; c < w.text.size(); ++c) {
                            const qreal centre = w.box.left() + (c + 0.5) * w.box.width() / w.text.size();
                            const int column = qRound((centre - left) / pitch - 0.5);
                            shown = shown.leftJustified(column, QLatin1Char(' ')) + w.text[c];
                        }
                    }
                    QVERIFY2(shown == rows[r],
                             qPrintable(QStringLiteral("%1: '%2' for '%3'").arg(where, shown, rows[r])));
                }

                // The trace: each row's step, line, and the values written or read, left to right.
                const int header = findLine(page, QStringLiteral("Шаг Строка i k A[0]"), screen);
                const QList<TraceStep> steps = swapLoopSteps(v);
                for (int r = 0; r < steps.size(); ++r) {
                    const TraceStep &s = steps[r];
                    QStringList want{QString::number(s.step), QString::number(s.line)};
                    for (const BoxShown &b : {s.i, s.k})
                        if (b.use != BoxUse::None)
                            want << QString::number(*b.value);
                    for (const BoxShown &b : s.A)
                        if (b.use != BoxUse::None)
                            want << QString::number(*b.value);
                    QVERIFY2(joined(page[header + 1 + r]) == want.join(QLatin1Char(' ')),
                             qPrintable(QStringLiteral("%1, step %2: %3")
                                            .arg(where)
                                            .arg(s.step)
                                            .arg(joined(page[header + 1 + r]))));
                }
                ++n;
            }
        }
        QCOMPARE(n, Variant::Count);
    }

    void shouldEmbedItsFacesAndDrawNoPicture()
    {
        const QString pdf = folder_.filePath(QStringLiteral("class.pdf"));
        const QStringList fonts =
            output(POLYOBMEN_PDFFONTS, {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QCOMPARE(fonts.size(), 3);
        for (const QString &font : fonts) {
            // name, type, encoding, then "yes" for embedded and for a Unicode map, which copying the text
            // needs.
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QLatin1String("yes") &&
                         columns[columns.size() - 3] == QLatin1String("yes"),
                     qPrintable(font));
        }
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
        QCOMPARE(pages.size(), sheets.size() + (key ? 1 : 0));
        for (int s = 0; s < sheets.size(); ++s)
            QCOMPARE(variantOf(pages[s]), sheets[s]);
        if (key)
            QCOMPARE(joined(pages.last().first()), QStringLiteral("Ответы Вариант %1").arg(sheets.first()));
    }

    void shouldSayWhenItCannotWriteTheFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("leavesFolderEmpty");
        QTest::newRow("a folder that is not there") << "no/such/folder.pdf" << true;
        // The PDF writer takes no notice of a device that drops its bytes: the file's own error must be read.
        QTest::newRow("a full disk") << "full.pdf" << false;
    }
    void shouldSayWhenItCannotWriteTheFile()
    {
        QFETCH(QString, output);
        QFETCH(bool, leavesFolderEmpty);
        QTemporaryDir folder;
        if (!leavesFolderEmpty)
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), folder.filePath(output)));
        QString errors;
        QCOMPARE(writeSheets({QStringLiteral("--sheets=1-2"), QStringLiteral("--output=") + output},
                             folder.path(), &errors),
                 1);
        // One line, naming the file, and the system's reason after it.
        QVERIFY2(!errors.trimmed().contains(QLatin1Char('\n')) &&
                     errors.startsWith(QStringLiteral("polyobmen: cannot write '%1': ").arg(output)) &&
                     errors.trimmed().size() >
                         QStringLiteral("polyobmen: cannot write '%1': ").arg(output).size(),
                 qPrintable(errors));
        if (leavesFolderEmpty)
            QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSheets)
#include "TestSheets.moc"
