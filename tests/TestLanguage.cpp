// SPDX-License-Identifier: MIT
// The lesson in each of its languages: the choice of one, plural forms, a window and sheets with nothing left
// in another language and nothing cut off, and a switch that leaves the window as a fresh one in that
// language.

#include "TestMain.h"

#include "CommandLine.h"
#include "sheets/Sheets.h"
#include "toolkit/Fonts.h"
#include "toolkit/Language.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "window/ResultDialog.h"
#include "window/SheetsDialog.h"
#include "window/TraceBar.h"
#include "window/TraceModel.h"
#include "window/TracePage.h"
#include "window/TraceTable.h"
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>

namespace {

// Sets a language and lets every widget hear of it.
void speak(const QString &code)
{
    Language::set(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Everything a screen reader is told of a widget and what it holds, as one line per node.
void describeTree(QAccessibleInterface *node, int depth, QStringList &out)
{
    if (!node || !node->isValid())
        return;
    QString content;
    if (QAccessibleTextInterface *text = node->textInterface())
        content = text->text(0, text->characterCount());
    out << QStringLiteral("%1%2 \"%3\" [%4] =\"%5\" \"%6\"")
               .arg(QString(depth * 2, QLatin1Char(' ')))
               .arg(int(node->role()))
               .arg(node->text(QAccessible::Name), node->text(QAccessible::Description),
                    node->text(QAccessible::Value), content);
    for (int c = 0; c < node->childCount(); ++c)
        describeTree(node->child(c), depth + 1, out);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    static TracePage *openTrace(TForm1 &f)
    {
        f.PageControl1->setCurrentWidget(f.traceSheet_);
        return f.tracePage_;
    }

    // A lesson in the middle: the trace tab open, a run stepped by hand to step 50 with an answer typed and
    // judged in the trace, and predictions waiting for the end.
    static void stepIntoTheLesson(TForm1 &f)
    {
        f.engine_.SetPrediction(0, 5);
        f.engine_.SetPrediction(3, 8);
        openTrace(f);
        f.bbStart->click();
        for (int s = 1; s < 50; ++s) {
            if (s == 48)
                f.engine_.TypeAnswer(s + 1, 2, QStringLiteral("7"));
            f.bbNext->click();
        }
        QCOMPARE(f.engine_.Shown.step, 50);
    }

    static void runToTheEnd(TForm1 &f)
    {
        for (int s = 0; s < 200 && f.bbNext->isEnabled(); ++s)
            f.bbNext->click();
        QVERIFY(!f.bbNext->isEnabled());
    }

    // Every text a learner or a screen reader meets in the window and the sheets' dialog, each with where it
    // stands. The language buttons name each language in its own words, which is the point of them.
    static QList<QPair<QString, QString>> texts(TForm1 &f)
    {
        QList<QPair<QString, QString>> found;
        const auto add = [&](const QObject *where, const QString &text) {
            if (!text.isEmpty())
                found << qMakePair(where->objectName() + QLatin1Char(' ') + where->metaObject()->className(),
                                   text);
        };
        QList<QWidget *> widgets = f.findChildren<QWidget *>();
        widgets << &f;
        if (f.sheetsDialog_)
            widgets << f.sheetsDialog_ << f.sheetsDialog_->findChildren<QWidget *>();
        QList<QWidget *> languageButtons;
        if (f.tracePage_)
            for (QAbstractButton *b : f.tracePage_->runBar()->languages()->buttons())
                languageButtons << b;
        for (QWidget *w : std::as_const(widgets)) {
            if (languageButtons.contains(w))
                continue;
            add(w, w->windowTitle());
            add(w, w->toolTip());
            add(w, w->accessibleName());
            add(w, w->accessibleDescription());
            if (auto *label = qobject_cast<TLabel *>(w))
                add(w, label->Caption());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(w, button->text());
            if (auto *label = qobject_cast<QLabel *>(w))
                add(w, label->text());
            if (auto *tabs = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    add(w, tabs->tabText(i));
            if (auto *table = qobject_cast<QTableView *>(w)) {
                const QAbstractItemModel *model = table->model();
                for (int c = 0; c < model->columnCount(); ++c)
                    add(w, model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < model->rowCount(); ++r) {
                    add(w, model->headerData(r, Qt::Vertical).toString());
                    for (int c = 0; c < model->columnCount(); ++c)
                        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                         int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)})
                            add(w, model->index(r, c).data(role).toString());
                }
            }
        }
        QStringList tree;
        describeTree(QAccessible::queryAccessibleInterface(&f), 0, tree);
        for (const QString &line : std::as_const(tree))
            if (std::none_of(languageButtons.begin(), languageButtons.end(), [&](QWidget *b) {
                    return line.contains(QStringLiteral("\"%1\"").arg(b->accessibleName()));
                }))
                add(&f, line);
        return found;
    }

    // What a text may not hold in a language: in English no Cyrillic but a key cap's Russian letter beside
    // its Latin one ("P/З"), in Ukrainian none of the letters that only Russian has.
    static QRegularExpression foreign(const QString &code)
    {
        if (code == QLatin1String("en"))
            return QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        if (code == QLatin1String("uk"))
            return QRegularExpression(QStringLiteral("[ыэъёЫЭЪЁ]"));
        return QRegularExpression(QStringLiteral("[іїєґІЇЄҐ]"));
    }
    static QString withoutKeyCaps(QString text)
    {
        return text.remove(QRegularExpression(QStringLiteral("(?<=[A-Z]/)[\\x{0400}-\\x{04FF}]")));
    }

    static void verifyNothingForeign(const QList<QPair<QString, QString>> &found, const QString &code)
    {
        const QRegularExpression bad = foreign(code);
        for (const auto &[where, text] : found)
            QVERIFY2(!withoutKeyCaps(text).contains(bad), qPrintable(where + QStringLiteral(": ") + text));
    }

    // Where a text does not fit the rectangle it is drawn in, each as the control's place among the window's
    // and the dialog's widgets, its name and the text.
    static QMap<int, QString> cutOff(TForm1 &f)
    {
        QMap<int, QString> found;
        QList<QWidget *> widgets = f.findChildren<QWidget *>();
        if (f.sheetsDialog_)
            widgets << f.sheetsDialog_->findChildren<QWidget *>();
        for (qsizetype n = 0; n < widgets.size(); ++n) {
            QWidget *w = widgets[n];
            if (!w->isVisible())
                continue;
            QStringList cut;
            const QString name = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
            if (auto *label = qobject_cast<TLabel *>(w)) {
                // A label draws its line clipped to its rectangle, in the window's own metrics; the last
                // column of a bold face's second stroke may be clipped, as the designed indexes have it.
                for (const QString &line : label->Caption().split(QLatin1Char('\n')))
                    if (Fonts::textWidth(label->font(), line) - Fonts::overstrike(label->font()) >
                            label->width() ||
                        label->geometry().right() >= label->parentWidget()->width())
                        cut << name + QStringLiteral(": ") + line;
            } else if (auto *button = qobject_cast<TBitBtn *>(w)) {
                // The glyph and the caption stand centred, with the frame's edge left free on either side.
                if (button->glyphRect().left() < 3)
                    cut << name + QStringLiteral(": ") + button->text();
            } else if (auto *button = qobject_cast<QPushButton *>(w)) {
                // Its caption and the style's margins: less than the size it asks for, which has a least
                // width of the style's, and no less than that.
                const int margins =
                    2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
                const QString caption = QString(button->text()).remove(QLatin1Char('&'));
                if (button->width() < button->sizeHint().width() &&
                    button->fontMetrics().horizontalAdvance(caption) + margins > button->width())
                    cut << name + QStringLiteral(": ") + button->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (button->sizeHint().width() > button->width())
                    cut << name + QStringLiteral(": ") + button->text();
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->sizeHint().width() > label->width())
                    cut << name + QStringLiteral(": ") + label->text();
            } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                const QTabBar *bar = tabs->tabBar();
                for (int i = 0; i < tabs->count(); ++i)
                    if (bar->fontMetrics().horizontalAdvance(tabs->tabText(i)) >
                            bar->tabRect(i).width() - 4 ||
                        bar->tabRect(i).right() >= tabs->width())
                        cut << name + QStringLiteral(": ") + tabs->tabText(i);
            } else if (auto *table = qobject_cast<QTableView *>(w)) {
                const QHeaderView *header = table->horizontalHeader();
                const int margins =
                    2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
                for (int c = 0; c + 1 < table->model()->columnCount(); ++c) {
                    const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
                    if (header->fontMetrics().horizontalAdvance(text) + margins > header->sectionSize(c))
                        cut << name + QStringLiteral(": ") + text;
                }
            }
            if (!cut.isEmpty())
                found.insert(int(n), cut.join(QLatin1String("; ")));
        }
        return found;
    }

    // A lesson's states, and in each the controls whose text does not fit.
    static QList<QMap<int, QString>> cutOffThroughTheLesson(const QString &language)
    {
        speak(language);
        TForm1 f;
        showActive(f);
        QList<QMap<int, QString>> states{cutOff(f)};
        stepIntoTheLesson(f);
        states << cutOff(f);
        runToTheEnd(f);
        f.PageControl1->setCurrentIndex(0);
        states << cutOff(f);
        f.ShowSheetsDialog();
        states << cutOff(f);
        return states;
    }

private slots:
    void cleanup() { speak(QStringLiteral("ru")); }

    // The build's list, Russian first, and each by its own name on the language buttons.
    void shouldNameEachLanguageInItsOwnWords()
    {
        QCOMPARE(Language::available(), (QStringList{"ru", "en", "uk"}));
        QStringList names;
        for (const QString &code : Language::available())
            names << Language::nativeName(code);
        QCOMPARE(names, (QStringList{"Русский", "English", "Українська"}));
        TForm1 f;
        showActive(f);
        openTrace(f);
        QStringList buttons;
        for (QAbstractButton *b : f.tracePage_->runBar()->languages()->buttons())
            buttons << b->text() + QLatin1Char(' ') + b->accessibleName();
        QCOMPARE(buttons, (QStringList{"RU Русский", "EN English", "UK Українська"}));
    }

    void shouldTakeTheFirstLanguageAskedForThatTheProgramHas_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Ukrainian of Ukraine") << QStringList{"uk-UA", "ru-RU"} << "uk";
        QTest::newRow("a language it lacks, then English") << QStringList{"de-DE", "en-GB"} << "en";
        QTest::newRow("a locale's spelling") << QStringList{"en_US"} << "en";
        QTest::newRow("capitals") << QStringList{"UK"} << "uk";
        QTest::newRow("only languages it lacks: Russian") << QStringList{"de", "fr-FR"} << "ru";
        QTest::newRow("none at all: Russian") << QStringList{} << "ru";
    }
    void shouldTakeTheFirstLanguageAskedForThatTheProgramHas()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(Language::bestOf(preferred), chosen);
    }

    void shouldTakeALanguageByNameAndRefuseOneItLacks_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::newRow("English") << "--lang=en"
                                 << "en" << QString();
        QTest::newRow("Ukrainian") << "--lang=uk"
                                   << "uk" << QString();
        QTest::newRow("none: the system's") << "--fullscreen"
                                            << "" << QString();
        QTest::newRow("German, which it lacks")
            << "--lang=de"
            << ""
            << "polyobmen: invalid value 'de' for '--lang': it takes a language, ru, en, uk\n"
               "Try 'polyobmen --help' for more information.\n";
        QTest::newRow("a region's tag, which names no file") << "--lang=en-GB"
                                                             << ""
                                                             << "polyobmen: invalid value "
                                                                "'en-GB' for '--lang': it "
                                                                "takes a language, ru, en, "
                                                                "uk\nTry 'polyobmen --help' "
                                                                "for more information.\n";
    }
    void shouldTakeALanguageByNameAndRefuseOneItLacks()
    {
        QFETCH(QString, argument);
        QFETCH(QString, language);
        QFETCH(QString, failure);
        // The refusal in the system's language, here English.
        Language::set(QStringLiteral("en"));
        const auto back = qScopeGuard([] { Language::set(QStringLiteral("ru")); });
        const CommandLine command = parseCommandLine({QStringLiteral("polyobmen"), argument});
        if (failure.isEmpty()) {
            QCOMPARE(int(command.action), int(CommandLine::Action::Run));
            QCOMPARE(command.language, language);
        } else {
            QCOMPARE(int(command.action), int(CommandLine::Action::Fail));
            QCOMPARE(command.text, failure);
            QCOMPARE(command.exitStatus(), 2);
        }
    }

    // Qt's rules for each language: Russian and Ukrainian have three forms, by the last digits.
    void shouldCountByEachLanguagesRules_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("counted");
        const struct
        {
            const char *language;
            int n;
            const char *counted;
        } rows[] = {
            {"ru", 1, "1 лист"},       {"ru", 2, "2 листа"},        {"ru", 5, "5 листов"},
            {"ru", 11, "11 листов"},   {"ru", 21, "21 лист"},       {"uk", 1, "1 аркуш"},
            {"uk", 2, "2 аркуші"},     {"uk", 5, "5 аркушів"},      {"uk", 11, "11 аркушів"},
            {"uk", 21, "21 аркуш"},    {"en", 1, "1 worksheet"},    {"en", 2, "2 worksheets"},
            {"en", 5, "5 worksheets"}, {"en", 11, "11 worksheets"}, {"en", 21, "21 worksheets"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %d", row.language, row.n)
                << row.language << row.n << QString::fromUtf8(row.counted);
    }
    void shouldCountByEachLanguagesRules()
    {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, counted);
        speak(language);
        QCOMPARE(QCoreApplication::translate("Sheets", "%n листов", "worksheets", n), counted);
    }

    // The dialog's line, which counts three things in one sentence.
    void shouldCountTheSheetsInTheDialogsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("Russian") << "ru"
                                 << "34 страницы: 21 лист, пустая страница и ключ на 12 страницах";
        QTest::newRow("English") << "en"
                                 << "34 pages: 21 worksheets, a blank page and the key on 12 pages";
        QTest::newRow("Ukrainian") << "uk"
                                   << "34 сторінки: 21 аркуш, порожня сторінка і ключ на 12 сторінках";
    }
    void shouldCountTheSheetsInTheDialogsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        TForm1 f;
        showActive(f);
        // A dialog made before is made again in the language chosen since.
        f.ShowSheetsDialog();
        f.sheetsDialog_->reject();
        speak(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.ShowSheetsDialog();
        SheetsDialog *dialog = f.sheetsDialog_;
        QVERIFY(dialog);
        dialog->findChildren<QSpinBox *>().at(1)->setValue(21);
        QCOMPARE(dialog->summary(), line);
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel *l) { return l->text() == line; }));
    }

    void shouldLeaveNothingInAnotherLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Ukrainian") << "uk";
        QTest::newRow("Russian") << "ru";
    }
    void shouldLeaveNothingInAnotherLanguage()
    {
        QFETCH(QString, language);
        speak(language);
        TForm1 f;
        showActive(f);
        verifyNothingForeign(texts(f), language);
        stepIntoTheLesson(f);
        verifyNothingForeign(texts(f), language);
        runToTheEnd(f);
        f.ShowSheetsDialog();
        verifyNothingForeign(texts(f), language);
        f.sheetsDialog_->close();
        f.ShowResultDialog();
        QVERIFY(f.resultDialog_ && f.resultDialog_->isVisible());
        verifyNothingForeign(texts(f), language);
        // And the walk finds the texts it looks for: a judged trace cell, the verdict, the dialog.
        const auto all = texts(f);
        QVERIFY(std::any_of(all.begin(), all.end(), [&](const auto &t) {
            return t.second.contains(QCoreApplication::translate("Window", "Программа закончена..."));
        }));
        QVERIFY(!f.lbVerdict->Caption().isEmpty());
    }

    void shouldFitEveryTextInItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Ukrainian") << "uk";
    }
    // A text the Russian window draws alike at the same place is the designed window's, which its pixel tests
    // hold (a font engine may clip a designed line number's last column by a pixel); any other text cut off
    // is the translation's fault, or its place's.
    void shouldFitEveryTextInItsPlace()
    {
        QFETCH(QString, language);
        const QList<QMap<int, QString>> designed = cutOffThroughTheLesson(QStringLiteral("ru"));
        const QList<QMap<int, QString>> cut = cutOffThroughTheLesson(language);
        QCOMPARE(cut.size(), designed.size());
        for (qsizetype state = 0; state < cut.size(); ++state) {
            QStringList faults;
            for (auto it = cut[state].cbegin(); it != cut[state].cend(); ++it)
                if (designed[state].value(it.key()) != it.value())
                    faults << it.value();
            QCOMPARE(faults.join(QLatin1Char('\n')), QString());
        }
    }

    // A switch between runs leaves the window as one that started in the new language and took the same
    // steps: every pixel, and everything a screen reader is told.
    void shouldShowAfterASwitchWhatAWindowInThatLanguageShows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("Russian to English") << "ru"
                                            << "en" << 1.0;
        QTest::newRow("Russian to Ukrainian") << "ru"
                                              << "uk" << 1.0;
        QTest::newRow("Ukrainian to Russian") << "uk"
                                              << "ru" << 1.0;
        // The designed faces, scaled by the zoom, stay scaled through the switch.
        QTest::newRow("English to Ukrainian at 150 %") << "en"
                                                       << "uk" << 1.5;
    }
    void shouldShowAfterASwitchWhatAWindowInThatLanguageShows()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(qreal, zoom);
        const auto lesson = [zoom](TForm1 &f) {
            f.SetZoom(zoom);
            stepIntoTheLesson(f);
            runToTheEnd(f);
        };
        speak(to);
        TForm1 fresh;
        showActive(fresh);
        lesson(fresh);
        QStringList expected;
        describeTree(QAccessible::queryAccessibleInterface(&fresh), 0, expected);
        const QImage expectedImage = grabbed(&fresh);
        fresh.PageControl1->setCurrentIndex(0);
        const QImage expectedDemonstration = grabbed(&fresh);
        fresh.hide();

        speak(from);
        TForm1 f;
        showActive(f);
        lesson(f);
        // The language buttons, between runs, on the trace bar.
        QButtonGroup *languages = f.tracePage_->runBar()->languages();
        QAbstractButton *button = languages->button(int(Language::available().indexOf(to)));
        QVERIFY(button->isEnabled());
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        QCOMPARE(Language::current(), to);
        QStringList actual;
        describeTree(QAccessible::queryAccessibleInterface(&f), 0, actual);
        for (qsizetype n = 0; n < std::min(actual.size(), expected.size()); ++n)
            QCOMPARE(actual[n], expected[n]);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(grabbed(&f) == expectedImage, "the trace tab's pixels differ");
        f.PageControl1->setCurrentIndex(0);
        QVERIFY2(grabbed(&f) == expectedDemonstration, "the demonstration tab's pixels differ");
    }

    void shouldKeepTheLanguageDuringARun()
    {
        TForm1 f;
        showActive(f);
        openTrace(f);
        f.bbStart->click();
        QButtonGroup *languages = f.tracePage_->runBar()->languages();
        for (QAbstractButton *button : languages->buttons())
            QVERIFY(!button->isEnabled());
        f.bbStop->click();
        for (QAbstractButton *button : languages->buttons())
            QVERIFY(button->isEnabled());
        QVERIFY(languages->button(0)->isChecked());
    }

    // Qt's own dialogs speak the window's language: the save dialog of the sheets and the message boxes.
    void shouldSpeakQtsOwnDialogsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Russian") << "ru"
                                 << "Отмена";
        QTest::newRow("English") << "en"
                                 << "Cancel";
        QTest::newRow("Ukrainian") << "uk"
                                   << "Скасувати";
    }
    void shouldSpeakQtsOwnDialogsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        speak(language);
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    }

    // Every page of the sheets and the key, as a PDF reader finds its text.
    void shouldWriteTheSheetsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("task");
        QTest::newRow("English") << "en"
                                 << "Task 1";
        QTest::newRow("Ukrainian") << "uk"
                                   << "Завдання 1";
    }
    void shouldWriteTheSheetsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, task);
        speak(language);
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheets.pdf"));
        Sheets::Request request;
        request.from = 6;
        request.to = 8;
        QCOMPARE(Sheets::write(pdf, request), QString());
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!reader.waitForStarted())
            QSKIP("poppler's pdftotext reads the sheets back; this system has none (as Windows)");
        QVERIFY(reader.waitForFinished());
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(text.contains(task), qPrintable(text));
        const QRegularExpression bad = foreign(language);
        for (const QString &line : text.split(QLatin1Char('\n')))
            QVERIFY2(!line.contains(bad), qPrintable(line));

        // The pupil's result page, of a run with a judged answer, in the same language.
        TForm1 f;
        showActive(f);
        stepIntoTheLesson(f);
        Sheets::Result result = f.LessonResult();
        result.learner = QStringLiteral("Ann Lee");
        const QString page = folder.filePath(QStringLiteral("result.pdf"));
        QCOMPARE(Sheets::writeResult(page, result), QString());
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), page, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished());
        const QString written = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(written.contains(QStringLiteral("Ann Lee")) && written.contains(result.exercise.scoreText()),
                 qPrintable(written));
        for (const QString &line : written.split(QLatin1Char('\n')))
            QVERIFY2(!line.contains(bad), qPrintable(line));
    }
};

POLYOBMEN_TEST_MAIN(TestLanguage)
#include "TestLanguage.moc"
