// SPDX-License-Identifier: MIT
// The README's table of keys and the manual page's list of keys, read as a person reads them and held equal
// to the program's own table: a key that either leaves out or adds fails here.

#include "TestMain.h"

#include "window/Keys.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString line(const QString &name, const QStringList &keys)
{
    return name + QStringLiteral(": ") + keys.join(QStringLiteral(", "));
}

// The program's table, one line per command: "Next: PageDown, →, F7, F8".
QStringList programsKeys()
{
    QStringList lines;
    for (const Keys::Entry &entry : Keys::table()) {
        QStringList keys;
        for (const QKeySequence &key : entry.keys)
            keys << Keys::written(key);
        lines << line(entry.name, keys);
    }
    return lines;
}

// The line of the command whose name begins the description; a description that names no command stands
// whole, so that it differs from every line of the table.
QString commandLine(const QString &description, const QStringList &keys)
{
    for (const Keys::Entry &entry : Keys::table())
        if (description.startsWith(entry.name) &&
            (description.size() == entry.name.size() || !description[entry.name.size()].isLetterOrNumber()))
            return line(entry.name, keys);
    return line(QStringLiteral("(no command) ") + description, keys);
}

QString section(const QString &text, const QString &heading, const QString &nextHeading)
{
    const qsizetype start = text.indexOf(heading);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(nextHeading, start + heading.size());
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The rows of the table under "### Keys": "| PageDown, →, F7, F8 | Next; between runs, Start |".
QStringList readmesKeys(const QString &readme)
{
    QStringList lines;
    const QString keys = section(readme, QStringLiteral("\n### Keys\n"), QStringLiteral("\n#"));
    for (const QString &row : keys.split(QLatin1Char('\n'))) {
        const QStringList cells = row.split(QLatin1Char('|'));
        if (cells.size() != 4 || cells[1].trimmed() == QLatin1String("keys") ||
            cells[1].contains(QLatin1String("---")))
            continue;
        lines << commandLine(cells[2].trimmed(), cells[1].trimmed().split(QStringLiteral(", ")));
    }
    return lines;
}

// A key as the manual page writes it in roff: the arrows as the glyphs \(-> and \(<-.
QString unescaped(QString roff)
{
    return roff.replace(QLatin1String("\\(->"), QStringLiteral("→"))
        .replace(QLatin1String("\\(<-"), QStringLiteral("←"));
}

// The tagged paragraphs under ".SH KEYS": ".TP", the keys in bold with ", " between them in roman (.B or
// .BR), then the description.
QStringList manualPagesKeys(const QString &page)
{
    QStringList lines;
    const QStringList roff =
        section(page, QStringLiteral("\n.SH KEYS\n"), QStringLiteral("\n.SH ")).split(QLatin1Char('\n'));
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (qsizetype n = 0; n + 2 < roff.size(); ++n) {
        if (roff[n] != QLatin1String(".TP"))
            continue;
        const QString tag = roff[n + 1];
        QStringList arguments;
        for (const QRegularExpressionMatch &m :
             argument.globalMatch(tag.mid(tag.indexOf(QLatin1Char(' ')) + 1)))
            arguments << (m.hasCaptured(1) ? m.captured(1) : m.captured(2));
        QStringList keys;
        if (tag.startsWith(QLatin1String(".B "))) {
            keys << unescaped(arguments.join(QLatin1Char(' ')));
        } else if (tag.startsWith(QLatin1String(".BR "))) {
            // Bold and roman take turns: the keys, and the separators between them.
            for (qsizetype a = 0; a < arguments.size(); ++a)
                if (a % 2 == 0)
                    keys << unescaped(arguments[a]);
                else if (arguments[a] != QLatin1String(", "))
                    keys << QStringLiteral("(separator \"%1\")").arg(arguments[a]);
        } else {
            keys << QStringLiteral("(tag \"%1\")").arg(tag);
        }
        lines << commandLine(roff[n + 2], keys);
    }
    return lines;
}

QString read(const QString &path)
{
    QFile file(QStringLiteral(POLYOBMEN_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void shouldListExactlyTheProgramsKeys_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("the README's table of keys") << readmesKeys(read(QStringLiteral("README.md")));
        QTest::newRow("the manual page's list of keys")
            << manualPagesKeys(read(QStringLiteral("data/polyobmen.1.in")));
    }
    void shouldListExactlyTheProgramsKeys()
    {
        QFETCH(QStringList, listed);
        const QStringList program = programsKeys();
        QStringList missing, extra;
        for (const QString &command : program)
            if (!listed.contains(command))
                missing << command;
        for (const QString &command : listed)
            if (!program.contains(command))
                extra << command;
        QVERIFY2(
            missing.isEmpty() && extra.isEmpty(),
            qPrintable(QStringLiteral("\nthe program has, the list has not:\n  %1\nthe list has, the program "
                                      "has not:\n  %2")
                           .arg(missing.join(QStringLiteral("\n  ")), extra.join(QStringLiteral("\n  ")))));
        // In the program's order, each command once.
        QCOMPARE(listed, program);
    }
};

POLYOBMEN_TEST_MAIN(TestKeys)
#include "TestKeys.moc"
