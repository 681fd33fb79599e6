// SPDX-License-Identifier: MIT
// The outside oracle: every variant's listing, as the program shows it, compiled by the Free Pascal compiler
// and run, prints exactly the rows that the variant's model says, and ends with its answer. Skipped, with the
// exit status 77, only where there is no fpc.

#include "engine/Variant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString compiler()
{
    return QStandardPaths::findExecutable(QStringLiteral("fpc"));
}

// Runs every command, a few at a time, and gives each one's process after it ended.
std::vector<std::unique_ptr<QProcess>> runAll(const QList<QStringList> &commands, const QString &folder)
{
    std::vector<std::unique_ptr<QProcess>> done;
    const int atOnce = qMax(2, QThread::idealThreadCount());
    for (qsizetype first = 0; first < commands.size(); first += atOnce) {
        const qsizetype end = qMin(first + atOnce, commands.size());
        for (qsizetype c = first; c < end; ++c) {
            auto process = std::make_unique<QProcess>();
            process->setWorkingDirectory(folder);
            process->start(commands[c].first(), commands[c].mid(1));
            done.push_back(std::move(process));
        }
        for (qsizetype c = first; c < end; ++c)
            done[std::size_t(c)]->waitForFinished(120000);
    }
    return done;
}

} // namespace

class TestPascal : public QObject
{
    Q_OBJECT

private slots:
    void shouldPrintTheModelsRowsForEveryVariant()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<QStringList> compile, run;
        for (int n = 0; n < Variant::Count; ++n) {
            const QString name = QStringLiteral("v%1").arg(n);
            QFile source(folder.filePath(name + QStringLiteral(".pas")));
            QVERIFY(source.open(QIODevice::WriteOnly));
            // The lines as the listing tab gives them to copy, tab and trailing blanks included.
            source.write(Variant::of(n).listing().join(QLatin1Char('\n')).toUtf8() + '\n');
            source.close();
            QDir(folder.path()).mkdir(name);
            compile << QStringList{compiler(), QStringLiteral("-v0"), QStringLiteral("-FU") + name,
                                   QStringLiteral("-o") + name + QLatin1Char('/') + name, source.fileName()};
            run << QStringList{folder.filePath(name + QLatin1Char('/') + name)};
        }
        const auto compiled = runAll(compile, folder.path());
        for (int n = 0; n < Variant::Count; ++n) {
            QProcess &fpc = *compiled[std::size_t(n)];
            QVERIFY2(fpc.exitStatus() == QProcess::NormalExit && fpc.exitCode() == 0,
                     qPrintable(QStringLiteral("variant %1 does not compile:\n%2%3")
                                    .arg(n)
                                    .arg(QString::fromLocal8Bit(fpc.readAllStandardOutput()),
                                         QString::fromLocal8Bit(fpc.readAllStandardError()))));
        }
        const auto ran = runAll(run, folder.path());
        for (int n = 0; n < Variant::Count; ++n) {
            const Variant v = Variant::of(n);
            QProcess &program = *ran[std::size_t(n)];
            QCOMPARE(program.exitCode(), 0);
            const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
            const QString where = QStringLiteral("variant %1").arg(n);
            QVERIFY2(printed == v.rows().join(QLatin1Char('\n')),
                     qPrintable(QStringLiteral("%1 printed\n%2\nwhere the model has\n%3")
                                    .arg(where, printed, v.rows().join(QLatin1Char('\n')))));
            // The last row is the final array, value by value.
            const QStringList last =
                printed.section(QLatin1Char('\n'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(last.size(), Variant::Cells);
            for (int j = 0; j < Variant::Cells; ++j)
                QVERIFY2(last[j].toInt() == v.answer()[j], qPrintable(where));
        }
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (compiler().isEmpty()) {
        std::puts("SKIP: no Free Pascal compiler (fpc, Debian's fp-compiler) to check the variants with");
        return 77;
    }
    TestPascal test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPascal.moc"
