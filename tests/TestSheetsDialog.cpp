// SPDX-License-Identifier: MIT
// The worksheets from the window: Ctrl+P and the trace bar's button open the dialog from every tab without
// touching the run, the dialog writes the very PDF the command line writes, saves nothing it should not, says
// why a file could not be written, and is all named for a screen reader. Beside them, the pupil's result: its
// page read back as a PDF reader shows it and as a printer's grey, and its dialog, offered once an answer is
// judged and as careful with a file as the sheets'.

#include "PdfText.h"
#include "SmallDisk.h"
#include "TestMain.h"

#include "engine/VariantRun.h"

#include "toolkit/Language.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "toolkit/TTimer.h"
#include "window/ResultDialog.h"
#include "window/SheetsDialog.h"
#include "window/TraceBar.h"
#include "window/TraceModel.h"
#include "window/TracePage.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>
#include <unistd.h>

namespace {

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral(POLYOBMEN_PDFTOTEXT), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The count of a PDF's pages, as pdftotext ends each with a form feed.
int readPdfPages(const QString &pdf)
{
    return int(pdfText(pdf).count(QLatin1Char('\f')));
}

// The sheets as the program writes them from its command line, without a display.
int writeByCommandLine(const QStringList &arguments, const QString &folder)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(POLYOBMEN_BINARY), arguments);
    program.waitForFinished(120000);
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// A control of the dialog by the name a screen reader hears, or by its description.
template <typename T>
T *field(QWidget *dialog, const QString &name, QAccessible::Text text = QAccessible::Name)
{
    for (T *w : dialog->findChildren<T *>())
        if (QAccessible::queryAccessibleInterface(w)->text(text) == name)
            return w;
    return nullptr;
}
// The line that says what will be written.
QLabel *summaryLine(QWidget *dialog)
{
    return field<QLabel>(dialog, QStringLiteral("что будет записано"), QAccessible::Description);
}

// Chooses what to write from the dialog's list, by its text.
void choose(QWidget *dialog, const QString &parts)
{
    // On Linux a reader hears a list's choice as its name, and its label beside it.
    auto *box = dialog->findChild<QComboBox *>();
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), QStringLiteral("Что записать"));
    box->setCurrentIndex(box->findText(parts));
    QCOMPARE(box->currentText(), parts);
}

// Types a text, letter by letter, as a keyboard in any layout does: QTest::keyClicks takes Latin-1 alone.
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types a number into a spin box as a teacher does: the old one selected and typed over.
void typeNumber(QSpinBox *box, int n)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(n));
}

// The message box that a command opens, read and closed while the command waits for it: its text, or empty
// when none came.
class MessageWatch
{
public:
    MessageWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    text_ = box->text();
                    box->accept();
                }
        });
        timer_.start(20);
    }
    QString text() const { return text_; }

private:
    QTimer timer_;
    QString text_;
};

// The effective user of the process, while it lives, is one without the right to write into a folder that
// only its owner may write: root may write anywhere.
class Unprivileged
{
public:
    Unprivileged() : root_(geteuid() == 0)
    {
        if (root_ && seteuid(65534) != 0)
            qFatal("cannot give up root");
    }
    ~Unprivileged()
    {
        if (root_ && seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

private:
    bool root_;
};

// A column of the trace by its header: "i", "k", "A[0]" ... or "Экран".
int traceColumn(const QString &name)
{
    for (int answer = 0; answer < TraceAnswers; ++answer)
        if (traceAnswerName(answer) == name)
            return answer;
    qFatal("no column %s", qPrintable(name));
}

// A result of a run of `variant` in which each of `answers` was typed and its step taken by hand: "50 A[0]:0"
// types 0 under A[0] in the row of step 50.
Sheets::Result resultOf(int variant, const QStringList &answers)
{
    Sheets::Result result;
    result.variant = variant;
    result.learner = QStringLiteral("Анна Петрова");
    result.date = QDate(2027, 1, 3);
    const QList<TraceStep> run = runVariant(Variant::of(variant));
    for (const QString &answer : answers) {
        const int step = answer.section(QLatin1Char(' '), 0, 0).toInt();
        const QString cell = answer.section(QLatin1Char(' '), 1).section(QLatin1Char(':'), 0, 0);
        result.exercise.type(step, traceColumn(cell), answer.section(QLatin1Char(':'), 1));
    }
    for (const TraceStep &step : run) {
        StepRecord record;
        record.step = step.step;
        record.ran = step.line;
        record.i = step.i;
        record.k = step.k;
        record.A = step.A;
        record.printed = step.printed;
        result.exercise.take(record, true);
        result.step = step.step;
    }
    result.ended = true;
    return result;
}

// Where the result's trace has a column, in points from the page's left edge: 15 mm of margin, then the
// steps, the lines, i, k, the eleven cells and the screen.
constexpr qreal ResultPointsPerMm = 72 / 25.4;
QPair<qreal, qreal> resultColumn(int answer)
{
    const qreal left = answer == TraceScreen ? 12 + 14 + 2 * 9 + 11 * 10.5
                       : answer < 2          ? 12 + 14 + 9 * answer
                                             : 12 + 14 + 18 + 10.5 * (answer - 2);
    const qreal width = answer == TraceScreen ? 180 - left : answer < 2 ? 9 : 10.5;
    return {(15 + left) * ResultPointsPerMm, (15 + left + width) * ResultPointsPerMm};
}

// The text of a column in a line of the result's trace, its words joined.
QString inColumn(const Line &line, int answer)
{
    const auto [left, right] = resultColumn(answer);
    QStringList words;
    for (const Word &w : line)
        if (w.box.center().x() > left && w.box.center().x() < right)
            words << w.text;
    return words.join(QLatin1Char(' '));
}

// The line of the result's trace that a step's row makes: its first words are the step and its line.
const Line *rowOf(const Page &page, int variant, int step)
{
    const TraceStep run = runVariant(Variant::of(variant)).at(step - 1);
    for (const Line &line : page)
        if (line.size() >= 2 && line[0].text == QString::number(step) &&
            line[1].text == QString::number(run.line) && line[0].box.left() < resultColumn(0).first)
            return &line;
    return nullptr;
}

} // namespace

class TestSheetsDialog : public QObject
{
    Q_OBJECT

    // The dialog that the form opened, shown.
    static SheetsDialog *openedDialog(TForm1 &f)
    {
        SheetsDialog *dialog = f.sheetsDialog_;
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    static SheetsDialog *open(TForm1 &f)
    {
        f.ShowSheetsDialog();
        SheetsDialog *dialog = openedDialog(f);
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }
    static QPushButton *saveButton(QWidget *dialog)
    {
        return field<QPushButton>(dialog, QStringLiteral("Сохранить PDF…"));
    }

private slots:
    // The window's language as the program sets it before the window: Russian, with its plural forms.
    void initTestCase() { Language::set(QStringLiteral("ru")); }

    // Ctrl+P gives the dialog wherever the focus is, on every tab and on the Russian layout, as does the
    // trace bar's button; the run stands as it stood, an automatic one goes on behind the dialog, and Esc
    // there closes the dialog without stopping the run.
    void shouldOpenTheDialogFromEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("run");
        QTest::newRow("Ctrl+P on the demonstration tab") << 0 << "Ctrl+P"
                                                         << "by hand";
        QTest::newRow("Ctrl+P on the listing tab") << 1 << "Ctrl+P"
                                                   << "by hand";
        QTest::newRow("Ctrl+P on the trace tab") << 2 << "Ctrl+P"
                                                 << "by hand";
        QTest::newRow("Ctrl+P with the focus on the tab strip") << 1 << "tab strip"
                                                                << "by hand";
        QTest::newRow("Ctrl+P with the focus in a prediction box, between runs") << 0 << "prediction box"
                                                                                 << "none";
        QTest::newRow("Ctrl+P on the Russian layout, where the key types З") << 0 << "Ctrl+З"
                                                                             << "by hand";
        QTest::newRow("the trace bar's button") << 2 << "button"
                                                << "by hand";
        QTest::newRow("the trace bar's button between runs") << 2 << "button"
                                                             << "none";
        QTest::newRow("Ctrl+P during an automatic run, which goes on") << 0 << "Ctrl+P"
                                                                       << "automatic";
        QTest::newRow("the trace bar's button during an automatic run") << 2 << "button"
                                                                        << "automatic";
    }
    void shouldOpenTheDialogFromEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, how);
        QFETCH(QString, run);
        const bool automatic = run == "automatic";
        TForm1 f;
        showActive(f);
        f.PageControl1->setCurrentIndex(tab);
        if (automatic)
            f.bbAuto->click();
        else if (run == "by hand")
            f.bbStart->click();
        const int step = f.engine_.Shown.step;
        QVERIFY(!openedDialog(f));

        if (how == "button") {
            TBitBtn *sheets = f.tracePage_->runBar()->sheets();
            QVERIFY(sheets->isVisible());
            QTest::mouseClick(sheets, Qt::LeftButton);
        } else if (how == "Ctrl+З") {
            typeRussianP(f, Qt::ControlModifier, QStringLiteral("\x10"));
        } else {
            if (how == "tab strip")
                f.PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
            if (how == "prediction box") {
                QTest::mouseClick(f.ZA[0], Qt::LeftButton);
                QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        }
        SheetsDialog *dialog = openedDialog(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), &f);
        QCOMPARE(f.PageControl1->currentIndex(), tab);
        QCOMPARE(f.engine_.Shown.step, step);
        QCOMPARE(f.engine_.Auto, automatic);
        QCOMPARE(f.Timer1->Enabled(), automatic);
        if (automatic) {
            emit f.Timer1->OnTimer(f.Timer1);
            QCOMPARE(f.engine_.Shown.step, step + 1);
        }

        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(f.engine_.Auto, automatic);
        QCOMPARE(f.engine_.Shown.step, automatic ? step + 1 : step);
        // The window has the keys again, without a click.
        QTRY_COMPARE(QApplication::activeWindow(), &f);
    }

    // The dialog's text is as large as the window's at its zoom, for a teacher at a projector.
    void shouldDrawTheDialogAtTheWindowsZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("at 100 %") << 1.0;
        QTest::newRow("at 200 %") << 2.0;
    }
    void shouldDrawTheDialogAtTheWindowsZoom()
    {
        QFETCH(qreal, zoom);
        TForm1 f;
        showActive(f);
        f.SetZoom(zoom);
        SheetsDialog *dialog = open(f);
        QVERIFY(dialog);
        for (QWidget *w : dialog->findChildren<QWidget *>())
            QVERIFY2(w->font().pixelSize() == qRound(QApplication::font().pixelSize() * zoom),
                     qPrintable(w->metaObject()->className()));
        auto *summary = summaryLine(dialog);
        QVERIFY(summary->width() >= summary->fontMetrics().horizontalAdvance(summary->text()));
    }

    // The trace bar's button stands at the bar's right end at every zoom, as the bar's others grow, clear of
    // the count and the variant's box; its tooltip names its key.
    void shouldPlaceTheTraceBarsButtonAtTheRightEnd_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("at 100 %") << 1.0;
        QTest::newRow("at 200 %") << 2.0;
    }
    void shouldPlaceTheTraceBarsButtonAtTheRightEnd()
    {
        QFETCH(qreal, zoom);
        TForm1 f;
        showActive(f);
        f.PageControl1->setCurrentIndex(2);
        f.SetZoom(zoom);
        TraceBar *bar = f.tracePage_->runBar();
        TBitBtn *sheets = bar->sheets();
        QCOMPARE(sheets->geometry().right(), bar->width() - 1);
        QCOMPARE(sheets->height(), bar->button(0)->height());
        QCOMPARE(sheets->y(), bar->button(0)->y());
        QCOMPARE(sheets->font(), bar->button(0)->font());
        QCOMPARE(sheets->width(), bar->button(0)->width());
        // Clear of the count and the variant's box before it.
        QVERIFY(sheets->x() - bar->count()->geometry().right() > 200 * zoom);
        QVERIFY(sheets->x() - bar->variantBox()->geometry().right() > 100 * zoom);
        QCOMPARE(sheets->toolTip(), QStringLiteral("Листы (Ctrl+P/З)"));
        QCOMPARE(sheets->text(), QStringLiteral("Листы…"));
        // Its caption and glyph fit inside it.
        QVERIFY(sheets->glyphRect().left() > 0);
        QVERIFY(sheets->glyphRect().right() + sheets->fontMetrics().horizontalAdvance(sheets->text()) <
                sheets->width());
    }

    // Saved by Return from the field last typed in, the dialog's PDF is the command line's for the same
    // variants, page for page; the line counted its pages, and the save dialog offered a name for them.
    void shouldWriteWhatTheCommandLineWrites_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<bool>("doubleSided");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("arguments");
        const QString both = "Листы и ключ с ответами", sheets = "Только листы",
                      key = "Только ключ с ответами";
        QTest::newRow("a class of thirty, with the key")
            << 1 << 30 << both << false << "46 страниц: 30 листов и ключ на 16 страницах"
            << "polyobmen-varianty-1-30.pdf" << QStringList{"--sheets=1-30"};
        QTest::newRow("three variants without the key")
            << 3 << 5 << sheets << false << "3 страницы: 3 листа, без ключа"
            << "polyobmen-varianty-3-5.pdf" << QStringList{"--sheets=3-5", "--no-key"};
        QTest::newRow("one variant, the window's own, with its key after a blank page")
            << 0 << 0 << both << false << "3 страницы: 1 лист, пустая страница и ключ на 1 странице"
            << "polyobmen-variant-0.pdf" << QStringList{"--variant=0"};
        QTest::newRow("the key alone") << 1 << 30 << key << false << "16 страниц: только ключ на 16 страницах"
                                       << "polyobmen-varianty-1-30.pdf" << QStringList{"--key=1-30"};
        QTest::newRow("double-sided, each sheet with its blank back")
            << 1 << 2 << both << true << "6 страниц: 2 листа с чистым оборотом и ключ на 2 страницах"
            << "polyobmen-varianty-1-2.pdf" << QStringList{"--sheets=1-2", "--double-sided"};
    }
    void shouldWriteWhatTheCommandLineWrites()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, parts);
        QFETCH(bool, doubleSided);
        QFETCH(QString, summary);
        QFETCH(QString, suggested);
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        QVERIFY(dialog);
        QString offered;
        const QString target = folder.filePath(QStringLiteral("dialog.pdf"));
        dialog->setAskFileName([&](QWidget *, const QString &name) {
            offered = name;
            return target;
        });
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Последний вариант")), to);
        choose(dialog, parts);
        auto *twoSides = field<QCheckBox>(dialog, QStringLiteral("Для двусторонней печати"));
        if (twoSides->isChecked() != doubleSided)
            QTest::mouseClick(twoSides, Qt::LeftButton);
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Первый вариант")), from);
        QCOMPARE(summaryLine(dialog)->text(), summary);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(offered, suggested);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 20000);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(writeByCommandLine(arguments << QStringLiteral("--output=cli.pdf"), folder.path()), 0);
        const QString byDialog = pdfText(target), byCommandLine = pdfText(folder.filePath("cli.pdf"));
        QVERIFY(byDialog.contains(QStringLiteral("Вариант %1").arg(to)));
        QCOMPARE(byDialog, byCommandLine);
        // pdftotext ends every page with a form feed; the line's first number is the pages'.
        QCOMPARE(QString::number(byDialog.count(QLatin1Char('\f'))), summary.section(QLatin1Char(' '), 0, 0));
    }

    // Nothing is written without a range and a place: a first variant above the last disables Save and
    // Return, and says so; a cancelled save dialog writes nothing and leaves the dialog open.
    void shouldWriteNothingWithoutARangeAndAPlace_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("asked");
        QTest::newRow("the first variant above the last: not even asked where") << 31 << 30 << false;
        QTest::newRow("the save dialog cancelled") << 1 << 30 << true;
        QTest::newRow("first and last the same, cancelled: asked, as one sheet is a range")
            << 30 << 30 << true;
    }
    void shouldWriteNothingWithoutARangeAndAPlace()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, asked);
        QTemporaryDir folder;
        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        int questions = 0;
        dialog->setAskFileName([&](QWidget *, const QString &) {
            ++questions;
            return QString();
        });
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Последний вариант")), to);
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Первый вариант")), from);
        QCOMPARE(saveButton(dialog)->isEnabled(), from <= to);
        if (from > to)
            QCOMPARE(summaryLine(dialog)->text(),
                     QStringLiteral("Первый вариант больше последнего: записывать нечего."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
        // Return, then a click: each asks where, or neither does.
        QCOMPARE(questions, asked ? 2 : 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // A number that names no variant is said in the line, as typed, and nothing is written for it: no number
    // cut to fit (100 as 10), by Return, by the button or after leaving the box.
    void shouldSayThatANumberNamesNoVariant_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("number");
        QTest::newRow("100 as the last") << "Последний вариант" << 100;
        QTest::newRow("150 as the first") << "Первый вариант" << 150;
    }
    void shouldSayThatANumberNamesNoVariant()
    {
        QFETCH(QString, field);
        QFETCH(int, number);
        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        int questions = 0;
        dialog->setAskFileName([&](QWidget *, const QString &) {
            ++questions;
            return QString();
        });
        auto *box = ::field<QSpinBox>(dialog, field);
        typeNumber(box, number);
        const QString complaint = QStringLiteral("Нет варианта %1: номера от 0 до 99.").arg(number);
        QCOMPARE(box->text(), QString::number(number));
        QCOMPARE(summaryLine(dialog)->text(), complaint);
        QCOMPARE(saveButton(dialog)->accessibleDescription(), complaint);
        QVERIFY(!saveButton(dialog)->isEnabled());
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QString::number(number));
        QCOMPARE(summaryLine(dialog)->text(), complaint);
        QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
        QCOMPARE(questions, 0);
        QVERIFY(dialog->isVisible());
        typeNumber(box, 20);
        QCOMPARE(summaryLine(dialog)->text(), dialog->summary());
        QVERIFY(!summaryLine(dialog)->text().startsWith(QStringLiteral("Нет")));
    }

    // A file that cannot be written is named in a message box with the system's reason, and the dialog stays
    // open, reporting no success; a good file of that name stays as it was, and nothing else is left behind.
    void shouldSayWhyTheFileCouldNotBeWritten_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("onAStick");
        QTest::newRow("a folder without the right to write") << "locked/sheets.pdf" << EACCES << false;
        QTest::newRow("a folder that is not there") << "gone/sheets.pdf" << ENOENT << false;
        QTest::newRow("a full device") << "full.pdf" << ENOSPC << false;
        QTest::newRow("a nearly full stick that holds a good file of that name")
            << "class.pdf" << ENOSPC << true;
    }
    void shouldSayWhyTheFileCouldNotBeWritten()
    {
        QFETCH(QString, where);
        QFETCH(int, error);
        QFETCH(bool, onAStick);
        // The system's reason as Qt words it, in the window's language.
        const QString reason = qt_error_string(error);
        QTemporaryDir temporary;
        std::optional<SmallDisk> stick;
        QString folder = temporary.path();
        QByteArray good;
        const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (onAStick) {
            stick.emplace();
            if (!stick->isMounted())
                QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(stick->error())));
            folder = stick->path();
            QCOMPARE(writeByCommandLine({QStringLiteral("--sheets=1-8"), QStringLiteral("--output=") + where},
                                        folder),
                     0);
            QFile file(stick->filePath(where));
            QVERIFY(file.open(QIODevice::ReadOnly));
            good = file.readAll();
            // The teacher, not root, writes onto the stick: a user with root's group.
            const QFile::Permissions write = QFile::WriteGroup | QFile::WriteOther;
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | write | enter));
            QVERIFY(QFile::setPermissions(stick->filePath(where),
                                          QFile::permissions(stick->filePath(where)) | write));
        } else {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("locked")));
            QVERIFY(QFile::setPermissions(temporary.filePath(QStringLiteral("locked")),
                                          enter | QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | enter));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), temporary.filePath(QStringLiteral("full.pdf"))));
        }
        const QString target = QDir(folder).filePath(where);
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                          QDir::System);
        };
        const QStringList before = entries();

        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        dialog->setAskFileName([&](QWidget *, const QString &) { return target; });
        // More than the stick holds.
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Последний вариант")), 99);
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Первый вариант")), 0);
        QString said;
        {
            const MessageWatch watch;
            const Unprivileged user;
            QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!watch.text().isEmpty() || !dialog->isVisible(), 20000);
            said = watch.text();
        }
        QVERIFY2(said.startsWith(QStringLiteral("Не удалось записать файл «%1».").arg(target)),
                 qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("\n\n") + reason), qPrintable(said));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->saving());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(entries(), before);
        if (onAStick) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == good, "the good file was changed");
        }
    }

    // A hundred sheets with their key take a second or two to write on a slow machine: the window's event
    // loop goes on meanwhile, never held up for more than a page, so that an automatic run behind the dialog
    // keeps its rhythm of a step a second and the window repaints; a progress dialog stands ready for a long
    // write.
    void shouldKeepTheEventLoopGoingWhileItWrites()
    {
        QTemporaryDir folder;
        TForm1 f;
        showActive(f);
        f.bbAuto->click();
        SheetsDialog *dialog = open(f);
        dialog->setAskFileName([&](QWidget *, const QString &) { return folder.filePath("all.pdf"); });
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Последний вариант")), 99);
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Первый вариант")), 0);
        const int step = f.engine_.Shown.step;
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        int beats = 0;
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        connect(&beat, &QTimer::timeout, this, [&] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
            ++beats;
        });
        QProgressDialog *progress = nullptr;
        clock.start();
        beat.start(2);
        QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
        QVERIFY(dialog->saving());
        progress = dialog->findChild<QProgressDialog *>();
        QVERIFY(progress);
        QCOMPARE(progress->minimumDuration(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 30000);
        const qint64 took = clock.elapsed();
        beat.stop();
        longest = qMax(longest, took - last);
        qInfo("written in %lld ms, the event loop held up for %lld ms at most", took, longest);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY2(longest < 100,
                 qPrintable(QStringLiteral("the event loop stood still for %1 ms of %2 ms, %3 beats")
                                .arg(longest)
                                .arg(took)
                                .arg(beats)));
        QVERIFY2(beats > 20, qPrintable(QStringLiteral("%1 beats in %2 ms").arg(beats).arg(took)));
        // The run went on behind it, and goes on.
        QVERIFY(f.engine_.Auto && f.Timer1->Enabled());
        emit f.Timer1->OnTimer(f.Timer1);
        QVERIFY(f.engine_.Shown.step > step);
        QCOMPARE(readPdfPages(folder.filePath("all.pdf")), Sheets::pages(dialog->request()).total());
    }

    // Given up while it writes, by the progress dialog's "Отменить" or by closing the dialog, a save leaves
    // the old file as it was and no other.
    void shouldWriteNothingWhenGivenUpWhileItWrites_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the progress dialog's cancel") << "cancel";
        QTest::newRow("Esc in the sheets dialog") << "Esc";
    }
    void shouldWriteNothingWhenGivenUpWhileItWrites()
    {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("class.pdf"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the sheets of the last class") > 0);
        old.close();
        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        dialog->setAskFileName([&](QWidget *, const QString &) { return target; });
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Последний вариант")), 99);
        typeNumber(field<QSpinBox>(dialog, QStringLiteral("Первый вариант")), 0);
        QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
        QVERIFY(dialog->saving());
        if (how == "cancel")
            dialog->findChild<QProgressDialog *>()->cancel();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->saving());
        QCOMPARE(dialog->isVisible(), how == "cancel");
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"class.pdf"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the sheets of the last class"));
    }

    // Each field has a name a screen reader says, and what it is for; Save tells what it will write, which
    // follows the fields.
    void shouldNameEveryFieldForAScreenReader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("description");
        const QString variant = "номер варианта, от 0 до 99",
                      written = "46 страниц: 30 листов и ключ на 16 страницах";
        QTest::newRow("the first variant") << "Первый вариант" << int(QAccessible::SpinBox) << variant;
        QTest::newRow("the last variant") << "Последний вариант" << int(QAccessible::SpinBox) << variant;
        QTest::newRow("what to write, heard by its choice")
            << "Листы и ключ с ответами" << int(QAccessible::ComboBox) << "";
        QTest::newRow("double-sided") << "Для двусторонней печати" << int(QAccessible::CheckBox) << "";
        QTest::newRow("the line of what will be written")
            << written << int(QAccessible::StaticText) << "что будет записано";
        QTest::newRow("save") << "Сохранить PDF…" << int(QAccessible::Button) << written;
        QTest::newRow("close") << "Закрыть" << int(QAccessible::Button) << "";
    }
    void shouldNameEveryFieldForAScreenReader()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, description);
        TForm1 f;
        showActive(f);
        SheetsDialog *dialog = open(f);
        QWidget *found = field<QWidget>(dialog, name);
        QVERIFY(found);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(found);
        QCOMPARE(int(spoken->role()), role);
        QCOMPARE(spoken->text(QAccessible::Description), description);
        QVERIFY(found->isVisible());
        if (role == QAccessible::Button && !description.isEmpty()) {
            choose(dialog, QStringLiteral("Только листы"));
            QCOMPARE(spoken->text(QAccessible::Description),
                     QStringLiteral("30 страниц: 30 листов, без ключа"));
        }
    }

    void shouldGoThroughTheFieldsByTabInTheirOrder()
    {
        TForm1 f;
        showActive(f);
        QVERIFY(open(f));
        QStringList order;
        for (int n = 0; n < 7; ++n) {
            QWidget *focus = QApplication::focusWidget();
            // A spin box's focus is in its line edit.
            while (focus && QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty())
                focus = focus->parentWidget();
            order << (focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name)
                            : "nothing");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{"Первый вариант", "Последний вариант", "Листы и ключ с ответами",
                              "Для двусторонней печати", "Сохранить PDF…", "Закрыть", "Первый вариант"}));
    }

    // The pupil's result on one page: who, when, the variant, the count as the window says it, how far the
    // run got, and the row of every step that judged something, each judged cell with the pupil's answer
    // marked right ("√") or wrong (the right value after it in brackets, "—" where the step writes nothing
    // there).
    void shouldWriteThePupilsResultOnOnePage_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QStringList>("cells"); // "step column: text" as the page shows it
        QTest::addColumn<QString>("count");
        // Variant 0: step 2 runs A[i] := i with i = 0, step 3 sets i to 1, step 25 prints A[0], step 47 is
        // writeln, step 50 swaps A[0] := A[5], reading A[5].
        QTest::newRow("right and wrong under the variables and on the screen, the run stopped half way")
            << 0 << QStringList{"2 A[0]:0", "3 i:5", "25 Экран:0", "47 Экран:0", "50 A[0]:0", "50 A[5]:5"}
            << 50 << "Программа остановлена на шаге 50 из 92"
            << QStringList{"2 A[0]: 0 √",     "3 i: 5 (1)",     "25 Экран: 0 √",
                           "47 Экран: 0 (¶)", "50 A[0]: 0 (5)", "50 A[5]: 5 (—)"}
            << "Верно 2 из 6";
        QStringList everyStep, cells;
        int right = 0;
        const QList<TraceStep> run = runVariant(Variant::of(7));
        for (const TraceStep &step : run) {
            everyStep << QStringLiteral("%1 i:0").arg(step.step);
            const bool writesZero = step.i.use == BoxUse::Written && step.i.value == 0;
            right += writesZero;
            const QString correct =
                step.i.use == BoxUse::Written ? QString::number(*step.i.value) : QStringLiteral("—");
            cells << QStringLiteral("%1 i: %2")
                         .arg(step.step)
                         .arg(writesZero ? QStringLiteral("0 √") : QStringLiteral("0 (%1)").arg(correct));
        }
        QTest::newRow("every step of a run answered, the run at its end")
            << 7 << everyStep << 0
            << QStringLiteral("Программа выполнена до конца (шагов: %1)").arg(run.size()) << cells
            << QStringLiteral("Верно %1 из %2").arg(right).arg(run.size());
    }
    void shouldWriteThePupilsResultOnOnePage()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, answers);
        QFETCH(int, step);
        QFETCH(QString, progress);
        QFETCH(QStringList, cells);
        QFETCH(QString, count);
        Sheets::Result result = resultOf(variant, answers);
        if (step > 0) {
            result.step = step;
            result.ended = false;
        }
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("result.pdf"));
        QCOMPARE(Sheets::writeResult(pdf, result), QString());
        const QList<Page> pages = readPages(pdf);
        QCOMPARE(pages.size(), 1);
        const Page &page = pages.first();
        const QString text = pageText(page);
        for (const QString &fact :
             {QStringLiteral("Вариант %1").arg(variant), QStringLiteral("Результат ученика"),
              QStringLiteral("Ученик Анна Петрова"), QStringLiteral("Дата 03.01.2027"), count, progress})
            QVERIFY2(text.contains(fact), qPrintable(fact + QStringLiteral(" is not in: ") + text));
        // The rows of the judged steps, and no other.
        QSet<int> judged;
        for (const QString &cell : cells) {
            const int at = cell.section(QLatin1Char(' '), 0, 0).toInt();
            judged << at;
            const QString column = cell.section(QLatin1Char(' '), 1).section(QLatin1Char(':'), 0, 0);
            const Line *row = rowOf(page, variant, at);
            QVERIFY2(row, qPrintable(QStringLiteral("no row of step %1").arg(at)));
            QCOMPARE(QStringLiteral("%1 %2: %3").arg(at).arg(column, inColumn(*row, traceColumn(column))),
                     cell);
        }
        const int header = findLine(page, QStringLiteral("Шаг Строка i k A[0]"));
        QVERIFY(header >= 0);
        QCOMPARE(page.size() - header - 1, judged.size());
    }

    // On a black-and-white printer a wrong answer stands apart from a right one without its colour: in a
    // black frame, where a right one has the cell's grey rule and its "√". Read from the page as a printer's
    // grey.
    void shouldMarkRightAndWrongAnswersApartInGrey()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("result.pdf"));
        QCOMPARE(Sheets::writeResult(pdf, resultOf(0, {"2 A[0]:0", "3 i:5", "4 A[1]:1", "5 i:7"})),
                 QString());
        const Page page = readPages(pdf).first();
        QVERIFY(pageText(page).contains(QStringLiteral("верно: со знаком √, на зелёном")));
        QVERIFY(pageText(page).contains(QStringLiteral("неверно: в чёрной рамке")));
        constexpr int Dpi = 100;
        QProcess render;
        render.start(QStringLiteral(POLYOBMEN_PDFTOPPM),
                     {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(Dpi),
                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                      folder.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        const QImage grey(folder.filePath(QStringLiteral("page.png")));
        QVERIFY(!grey.isNull());
        // The darkest that a cell gets along the line through its text, off its words, inside its rule.
        const auto darkest = [&](const Line &line, int answer) {
            constexpr qreal scale = Dpi / 72.0;
            const auto [left, right] = resultColumn(answer);
            const int y = qRound(line.first().box.center().y() * scale);
            int found = 255;
            for (int x = qRound(left * scale) + 2; x < qRound(right * scale) - 1; ++x) {
                const bool onAWord = std::any_of(line.begin(), line.end(), [&](const Word &w) {
                    return x >= w.box.left() * scale - 1 && x <= w.box.right() * scale + 1;
                });
                if (!onAWord)
                    found = qMin(found, qGray(grey.pixel(x, y)));
            }
            return found;
        };
        for (const auto &[step, column, right] :
             {std::tuple{2, "A[0]", true}, {3, "i", false}, {4, "A[1]", true}, {5, "i", false}}) {
            const Line *row = rowOf(page, 0, step);
            QVERIFY(row);
            const int dark = darkest(*row, traceColumn(QString::fromLatin1(column)));
            QVERIFY2(right ? dark > 80 : dark < 40,
                     qPrintable(QStringLiteral("step %1, %2: darkest %3").arg(step).arg(column).arg(dark)));
        }
    }

    // The trace bar's "Результат…" is offered once the trace has judged an answer, which stands for the run
    // through Back, and not for a new run; its dialog takes the pupil's name in a plain, named box (a
    // learning system's name fills it), writes nothing without one, and writes the page under a name that
    // names the variant and the pupil.
    void shouldOfferTheResultOnceAnAnswerIsJudged()
    {
        TForm1 f;
        showActive(f);
        f.PageControl1->setCurrentIndex(2);
        TBitBtn *button = f.tracePage_->runBar()->result();
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Результат…"));
        QVERIFY(!button->isEnabled());
        f.bbStart->click();
        emit f.tracePage_->model()->typed(2, traceColumn(QStringLiteral("A[0]")), QStringLiteral("0"));
        QVERIFY2(!button->isEnabled(), "typed is not judged");
        f.bbNext->click();
        QVERIFY(button->isEnabled());
        f.bbBack->click();
        QVERIFY2(button->isEnabled(), "Back keeps the judgement");
        f.bbStop->click();
        QVERIFY2(button->isEnabled(), "Stop keeps the judgement");
        f.bbStart->click();
        QVERIFY2(!button->isEnabled(), "a new run has judged nothing");
        emit f.tracePage_->model()->typed(2, traceColumn(QStringLiteral("A[0]")), QStringLiteral("7"));
        f.bbNext->click();
        QVERIFY(button->isEnabled());

        QTest::mouseClick(button, Qt::LeftButton);
        ResultDialog *dialog = f.resultDialog_;
        QVERIFY(dialog && dialog->isVisible());
        QApplication::setActiveWindow(dialog);
        auto *name = field<QLineEdit>(dialog, QStringLiteral("Имя и фамилия"));
        QVERIFY(name);
        QVERIFY(name->hasFocus());
        QPushButton *save = field<QPushButton>(dialog, QStringLiteral("Сохранить PDF…"));
        QVERIFY(save);
        QVERIFY(!save->isEnabled());
        QCOMPARE(summaryLine(dialog)->text(),
                 QStringLiteral("Впишите имя и фамилию: они будут в результате."));
        QTemporaryDir folder;
        QString offered;
        dialog->setAskFileName([&](QWidget *, const QString &suggested) {
            offered = suggested;
            return folder.filePath(QStringLiteral("result.pdf"));
        });
        dialog->setToday([] { return QDate(2027, 1, 3); });
        typeText(name, QStringLiteral("Анна Петрова"));
        QVERIFY(save->isEnabled());
        QCOMPARE(summaryLine(dialog)->text(), QStringLiteral("Вариант 0: Верно 0 из 1"));
        QCOMPARE(save->accessibleDescription(), summaryLine(dialog)->text());
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(offered, QStringLiteral("polyobmen-rezultat-0-Анна-Петрова.pdf"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString text = pdfText(folder.filePath(QStringLiteral("result.pdf")));
        for (const char *fact : {"Анна Петрова", "03.01.2027", "Вариант 0", "Верно 0 из 1",
                                 "Программа остановлена на шаге 2 из 92"})
            QVERIFY2(text.contains(QString::fromUtf8(fact)), fact);

        // The name a learning system gives stands in the box of a dialog opened afresh.
        TForm1 named;
        showActive(named);
        named.SetLearner(QStringLiteral("Иван Иванов"));
        named.PageControl1->setCurrentIndex(2);
        // A number that names no variant says so in the result's place, whose width its line needs.
        TraceBar *bar = named.tracePage_->runBar();
        typeNumber(bar->variantBox(), 150);
        QVERIFY(bar->variantComplaint()->isVisible());
        QVERIFY(!bar->result()->isVisible());
        QVERIFY(bar->variantComplaint()->geometry().right() < bar->sheets()->x());
        typeNumber(bar->variantBox(), 0);
        QVERIFY(!bar->variantComplaint()->isVisible());
        QVERIFY(bar->result()->isVisible());
        named.bbStart->click();
        emit named.tracePage_->model()->typed(2, traceColumn(QStringLiteral("A[0]")), QStringLiteral("0"));
        named.bbNext->click();
        QTest::mouseClick(named.tracePage_->runBar()->result(), Qt::LeftButton);
        QVERIFY(named.resultDialog_);
        QCOMPARE(field<QLineEdit>(named.resultDialog_, QStringLiteral("Имя и фамилия"))->text(),
                 QStringLiteral("Иван Иванов"));
    }

    // A result that cannot be written is said as the sheets say it, and leaves the old file as it was.
    void shouldSayWhyTheResultCouldNotBeWritten_data()
    {
        QTest::addColumn<bool>("onAStick");
        QTest::newRow("a full device") << false;
        QTest::newRow("a nearly full stick that holds a good file of that name") << true;
    }
    void shouldSayWhyTheResultCouldNotBeWritten()
    {
        QFETCH(bool, onAStick);
        QTemporaryDir temporary;
        std::optional<SmallDisk> stick;
        QString folder = temporary.path();
        const QString where = QStringLiteral("result.pdf");
        QByteArray good;
        if (onAStick) {
            stick.emplace(QStringLiteral("64k"));
            if (!stick->isMounted())
                QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(stick->error())));
            folder = stick->path();
            // Last week's result, and room for not much more.
            QFile file(stick->filePath(where));
            QVERIFY(file.open(QIODevice::WriteOnly));
            good = QByteArray(60 * 1024, 'r');
            QVERIFY(file.write(good) == good.size() && file.flush());
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), temporary.filePath(where)));
        }
        const QString target = QDir(folder).filePath(where);
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                          QDir::System);
        };
        const QStringList before = entries();

        TForm1 f;
        showActive(f);
        f.PageControl1->setCurrentIndex(2);
        f.bbStart->click();
        emit f.tracePage_->model()->typed(2, traceColumn(QStringLiteral("A[0]")), QStringLiteral("0"));
        f.bbNext->click();
        f.ShowResultDialog();
        ResultDialog *dialog = f.resultDialog_;
        QVERIFY(dialog && dialog->isVisible());
        dialog->setAskFileName([&](QWidget *, const QString &) { return target; });
        typeText(field<QLineEdit>(dialog, QStringLiteral("Имя и фамилия")), QStringLiteral("Анна"));
        QString said;
        {
            const MessageWatch watch;
            QTest::mouseClick(field<QPushButton>(dialog, QStringLiteral("Сохранить PDF…")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!watch.text().isEmpty() || !dialog->isVisible(), 20000);
            said = watch.text();
        }
        QVERIFY2(said.startsWith(QStringLiteral("Не удалось записать файл «%1».").arg(target)),
                 qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("\n\n") + qt_error_string(ENOSPC)), qPrintable(said));
        QVERIFY(dialog->isVisible());
        QCOMPARE(entries(), before);
        if (onAStick) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == good, "the good file was changed");
        }
    }

    // A Russian noun after a number takes one of three forms.
    void shouldCountInRussian_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("counted");
        QTest::newRow("1 takes the first form") << 1 << "1 лист";
        QTest::newRow("2 to 4 take the second") << 3 << "3 листа";
        QTest::newRow("5 and on take the third") << 5 << "5 листов";
        QTest::newRow("11 to 14 take the third, not the first or second") << 12 << "12 листов";
        QTest::newRow("21 ends in 1: the first") << 21 << "21 лист";
        QTest::newRow("22 ends in 2: the second") << 22 << "22 листа";
        QTest::newRow("111 ends in 11: the third") << 111 << "111 листов";
        QTest::newRow("200 ends in 0: the third") << 200 << "200 листов";
    }
    void shouldCountInRussian()
    {
        QFETCH(int, n);
        QFETCH(QString, counted);
        QCOMPARE(SheetsDialog::counted(
                     n, {QStringLiteral("лист"), QStringLiteral("листа"), QStringLiteral("листов")}),
                 counted);
    }
};

POLYOBMEN_TEST_MAIN(TestSheetsDialog)
#include "TestSheetsDialog.moc"
