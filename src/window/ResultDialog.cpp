// SPDX-License-Identifier: MIT
#include "ResultDialog.h"

#include "SheetsDialog.h"
#include "TraceBar.h"
#include "TracePage.h"
#include "Unit1.h"
#include "sheets/Sheets.h"
#include "toolkit/Platform.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// The file question and the clock are held as callables, so saveResult() and written() go through
// askFileName_ and today_ instead of calling the file dialog or QDate themselves. foot_.make()
// comes before the save button is connected and before the first showSummary(), which both use the
// foot.
ResultDialog::ResultDialog(QWidget *parent)
    : QDialog(parent), askFileName_([](QWidget *parent, const QString &suggested) {
          return askPdfFileName(parent, QCoreApplication::translate("Sheets", "Сохранить результат"),
                                suggested);
      }),
      today_(&QDate::currentDate)
{
    setWindowTitle(QCoreApplication::translate("Sheets", "Результат ученика"));

    name_ = new QLineEdit(this);
    name_->setAccessibleName(QCoreApplication::translate("Sheets", "Имя и фамилия"));
    name_->setMaxLength(80);
    auto *nameLabel = new QLabel(QCoreApplication::translate("Sheets", "&Имя и фамилия:"), this);
    nameLabel->setBuddy(name_);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    foot_.make(this, layout);
    // The dialog keeps to its layout's size hint: it cannot be resized by hand, and follows the
    // summary's length and the zoomed font.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    name_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);

    // textChanged comes from setText() as well as from typing, so a name filled in by setResult()
    // also refreshes the summary.
    connect(name_, &QLineEdit::textChanged, this, &ResultDialog::showSummary);
    connect(foot_.save, &QPushButton::clicked, this, &ResultDialog::saveResult);
    showSummary();
    name_->setFocus();
}

void ResultDialog::setResult(const Sheets::Result &result)
{
    result_ = result;
    // The lesson's name fills only a blank box, so a name already typed survives each later
    // result.
    if (name_->text().trimmed().isEmpty() && !result.learner.isEmpty())
        name_->setText(result.learner);
    // Needed even when the name stays the same: textChanged is then silent, though the score may
    // be new.
    showSummary();
}

// The name and the date are settled at the moment of saving; result_ itself keeps what the lesson
// gave.
Sheets::Result ResultDialog::written() const
{
    Sheets::Result result = result_;
    result.learner = name_->text().simplified();
    result.date = today_();
    return result;
}

void ResultDialog::setZoom(qreal factor)
{
    // Scaling starts from the application's font, not the dialog's, so factors do not multiply: at
    // 20 pixels, 1.5 and then 2 give 30 and then 40, not 60.
    QFont font = QApplication::font();
    // A font set in points reports a pixel size of -1 and is scaled in points instead.
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    setFont(font);
}

// The two refusals mirror the conditions of mayWrite(), so the score is shown just when the result
// may be written.
QString ResultDialog::summary() const
{
    if (result_.exercise.score().judged == 0)
        return QCoreApplication::translate("Sheets", "В трассировке ещё нет проверенных ответов.");
    if (name_->text().trimmed().isEmpty())
        return QCoreApplication::translate("Sheets", "Впишите имя и фамилию: они будут в результате.");
    return QCoreApplication::translate("Sheets", "Вариант %1: %2")
        .arg(result_.variant)
        .arg(result_.exercise.scoreText());
}

QString ResultDialog::suggestedName() const
{
    // The name as a file's name takes it anywhere: letters and digits, the rest one hyphen.
    static const QRegularExpression other(QStringLiteral("[^\\p{L}\\p{N}]+"));
    // "Ab  C. D!" becomes "Ab-C-D-" here, and the loops below take the outer hyphens off:
    // "Ab-C-D".
    QString name = name_->text().simplified().replace(other, QStringLiteral("-"));
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    // A name of signs alone, such as "!!!", passes mayWrite() but leaves nothing here, so the
    // variant alone names the file.
    return name.isEmpty() ? QStringLiteral("polyobmen-rezultat-%1.pdf").arg(result_.variant)
                          : QStringLiteral("polyobmen-rezultat-%1-%2.pdf").arg(result_.variant).arg(name);
}

void ResultDialog::showSummary()
{
    foot_.show(summary(), mayWrite());
}

bool ResultDialog::mayWrite() const
{
    return result_.exercise.score().judged > 0 && !name_->text().trimmed().isEmpty();
}

void ResultDialog::saveResult()
{
    if (!mayWrite())
        return;
    // Copied before the file is asked for: a lessonChanged meanwhile replaces result_, but not
    // what this press writes.
    const Sheets::Result result = written();
    // One page is written at once: no progress to show, nothing to give up half way.
    if (Platform::downloadsFiles()) {
        QBuffer download;
        download.open(QIODevice::WriteOnly);
        if (!Sheets::writeResult(download, result)) {
            QMessageBox::warning(this, QCoreApplication::translate("Sheets", "Результат не записан"),
                                 QCoreApplication::translate("Sheets", "Не удалось составить PDF."));
            return;
        }
        QFileDialog::saveFileContent(download.data(), suggestedName());
        accept();
        return;
    }
    const QString fileName = askFileName_(this, suggestedName());
    // An empty name counts as a cancelled question, and the dialog stays open.
    if (fileName.isEmpty())
        return;
    // An empty reason means success; after a failure the dialog stays open with its name for
    // another try.
    if (const QString reason = Sheets::writeResult(fileName, result); !reason.isEmpty()) {
        QMessageBox::warning(this, QCoreApplication::translate("Sheets", "Результат не записан"),
                             QCoreApplication::translate("Sheets", "Не удалось записать файл «%1».\n\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    accept();
}

// The form's part: the result as the lesson stands, for the trace bar's button. The dialog is kept with the
// name typed, for the next run's result.
Sheets::Result TForm1::LessonResult() const
{
    Sheets::Result result;
    result.learner = learner_;
    result.variant = engine_.Program.number;
    result.step = engine_.Shown.step;
    result.ended = engine_.RunEnded();
    result.exercise = engine_.Exercise;
    return result;
}

void TForm1::ShowResultDialog()
{
    // Made and connected once, as connecting at each opening would pile the calls up.
    if (!resultDialog_) {
        resultDialog_ = new ResultDialog(this);
        connect(resultDialog_, &QDialog::finished, this, [this] { activateWindow(); });
        // An automatic run goes on behind the dialog, and may end while it is open.
        connect(this, &TForm1::lessonChanged, resultDialog_,
                [this] { resultDialog_->setResult(LessonResult()); });
    }
    // The zoom may have changed since the last opening, so it is set each time.
    resultDialog_->setResult(LessonResult());
    resultDialog_->setZoom(zoomDesign_.factor());
    resultDialog_->open();
}
