// SPDX-License-Identifier: MIT
#include "SheetsDialog.h"

#include "Unit1.h"
#include "VariantBox.h"
#include "engine/Variant.h"
#include "sheets/Sheets.h"
#include "toolkit/Platform.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

// A save-file dialog in the user's documents folder; it asks before it replaces a file.
QString askPdfFileName(QWidget *parent, const QString &title, const QString &suggested)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, title, folder, QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void PdfDialogFoot::make(QDialog *dialog, QVBoxLayout *layout)
{
    summary = new QLabel(dialog);
    summary->setAccessibleDescription(QCoreApplication::translate("Sheets", "что будет записано"));
    save = new QPushButton(QCoreApplication::translate("Sheets", "Сохранить PDF…"), dialog);
    save->setDefault(true);
    close = new QPushButton(QCoreApplication::translate("Sheets", "Закрыть"), dialog);
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addWidget(summary);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

void PdfDialogFoot::show(const QString &text, bool mayWrite) const
{
    summary->setText(text);
    save->setAccessibleDescription(text);
    save->setEnabled(mayWrite);
}

namespace {

QString askWhere(QWidget *parent, const QString &suggested)
{
    return askPdfFileName(parent, QCoreApplication::translate("Sheets", "Сохранить листы"), suggested);
}

VariantBox *variantBox(QWidget *parent, int value, const QString &name)
{
    auto *box = new VariantBox(parent);
    box->setRange(0, Variant::Count - 1);
    box->setValue(value);
    box->setAccessibleName(name);
    box->setAccessibleDescription(
        QCoreApplication::translate("Sheets", "номер варианта, от 0 до %1").arg(Variant::Count - 1));
    return box;
}

} // namespace

SheetsDialog::SheetsDialog(QWidget *parent) : QDialog(parent), askFileName_(askWhere)
{
    setWindowTitle(QCoreApplication::translate("Sheets", "Листы для учеников"));

    // A class of thirty, each pupil with a variant of their own; variant 0 is the window's program.
    from_ = variantBox(this, 1, QCoreApplication::translate("Sheets", "Первый вариант"));
    to_ = variantBox(this, 30, QCoreApplication::translate("Sheets", "Последний вариант"));
    auto *range = new QHBoxLayout;
    auto *fromLabel = new QLabel(QCoreApplication::translate("Sheets", "Варианты &с"), this);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QCoreApplication::translate("Sheets", "&по"), this);
    toLabel->setBuddy(to_);
    range->addWidget(fromLabel);
    range->addWidget(from_);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addStretch();

    // The key apart from the pupils' sheets, or alone, so that no answer reaches a pupil's desk.
    parts_ = new QComboBox(this);
    parts_->addItem(QCoreApplication::translate("Sheets", "Листы и ключ с ответами"),
                    int(Sheets::Request::Parts::SheetsAndKey));
    parts_->addItem(QCoreApplication::translate("Sheets", "Только листы"),
                    int(Sheets::Request::Parts::SheetsOnly));
    parts_->addItem(QCoreApplication::translate("Sheets", "Только ключ с ответами"),
                    int(Sheets::Request::Parts::KeyOnly));
    parts_->setAccessibleName(QCoreApplication::translate("Sheets", "Что записать"));
    auto *partsLabel = new QLabel(QCoreApplication::translate("Sheets", "&Записать:"), this);
    partsLabel->setBuddy(parts_);
    auto *parts = new QHBoxLayout;
    parts->addWidget(partsLabel);
    parts->addWidget(parts_);
    parts->addStretch();

    doubleSided_ = new QCheckBox(
        QCoreApplication::translate("Sheets", "Для &двусторонней печати: оборот каждого листа чистый"), this);
    doubleSided_->setAccessibleName(QCoreApplication::translate("Sheets", "Для двусторонней печати"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(parts);
    layout->addWidget(doubleSided_);
    foot_.make(this, layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(from_, to_);
    setTabOrder(to_, parts_);
    setTabOrder(parts_, doubleSided_);
    setTabOrder(doubleSided_, foot_.save);
    setTabOrder(foot_.save, foot_.close);

    connect(from_, &QSpinBox::valueChanged, this, &SheetsDialog::showSummary);
    connect(to_, &QSpinBox::valueChanged, this, &SheetsDialog::showSummary);
    connect(from_, &VariantBox::complaintChanged, this, &SheetsDialog::showSummary);
    connect(to_, &VariantBox::complaintChanged, this, &SheetsDialog::showSummary);
    connect(parts_, &QComboBox::currentIndexChanged, this, &SheetsDialog::showSummary);
    connect(doubleSided_, &QCheckBox::toggled, this, &SheetsDialog::showSummary);
    connect(foot_.save, &QPushButton::clicked, this, &SheetsDialog::saveSheets);
    showSummary();
    from_->setFocus();
}

SheetsDialog::~SheetsDialog() = default;

void SheetsDialog::setZoom(qreal factor)
{
    QFont font = QApplication::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    setFont(font);
}

int SheetsDialog::from() const
{
    return from_->value();
}

int SheetsDialog::to() const
{
    return to_->value();
}

Sheets::Request SheetsDialog::request() const
{
    Sheets::Request request;
    request.from = from();
    request.to = to();
    request.parts = Sheets::Request::Parts(parts_->currentData().toInt());
    request.doubleSided = doubleSided_->isChecked();
    return request;
}

QString SheetsDialog::counted(int n, const QStringList &forms)
{
    const int tens = n % 100, ones = n % 10;
    const int form = tens >= 11 && tens <= 14 ? 2 : ones == 1 ? 0 : ones >= 2 && ones <= 4 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(n).arg(forms[form]);
}

QString SheetsDialog::summary() const
{
    // A number that names no variant is said where the count would stand, and nothing is written for it.
    for (const VariantBox *box : {from_, to_})
        if (!box->complaint().isEmpty())
            return box->complaint() + QLatin1Char('.');
    if (from() > to())
        return QCoreApplication::translate("Sheets", "Первый вариант больше последнего: записывать нечего.");
    const Sheets::Request chosen = request();
    const Sheets::Pages pages = Sheets::pages(chosen);
    // The forms a number takes, as "1 лист", "3 листа", "5 листов", come from the language's file, Russian's
    // too.
    const QString total = QCoreApplication::translate("Sheets", "%n страниц", "pages in all", pages.total());
    const QString key = QCoreApplication::translate("Sheets", "ключ на %1")
                            .arg(QCoreApplication::translate("Sheets", "%n страницах",
                                                             "the key takes that many pages", pages.key));
    if (!chosen.withSheets())
        return QCoreApplication::translate("Sheets", "%1: только %2").arg(total, key);
    QString sheets = QCoreApplication::translate("Sheets", "%n листов", "worksheets", pages.sheets);
    if (chosen.doubleSided)
        sheets += QCoreApplication::translate("Sheets", " с чистым оборотом");
    if (!chosen.withKey())
        return QCoreApplication::translate("Sheets", "%1: %2, без ключа").arg(total, sheets);
    // The key starts a page of its own paper, never on the back of a pupil's sheet.
    if (!chosen.doubleSided && pages.blank > 0)
        sheets += QCoreApplication::translate("Sheets", ", пустая страница");
    return QCoreApplication::translate("Sheets", "%1: %2 и %3").arg(total, sheets, key);
}

QString SheetsDialog::suggestedName() const
{
    if (from() == to())
        return QStringLiteral("polyobmen-variant-%1.pdf").arg(from());
    return QStringLiteral("polyobmen-varianty-%1-%2.pdf").arg(from()).arg(to());
}

void SheetsDialog::showSummary()
{
    foot_.show(summary(), mayWrite());
}

bool SheetsDialog::mayWrite() const
{
    return from() <= to() && from_->complaint().isEmpty() && to_->complaint().isEmpty();
}

void SheetsDialog::saveSheets()
{
    if (!mayWrite() || saving())
        return;
    QIODevice *device = nullptr;
    if (Platform::downloadsFiles()) {
        fileName_.clear();
        download_ = std::make_unique<QBuffer>();
        download_->open(QIODevice::WriteOnly);
        device = download_.get();
    } else {
        fileName_ = askFileName_(this, suggestedName());
        if (fileName_.isEmpty())
            return;
        output_ = std::make_unique<Sheets::Output>(fileName_);
        if (const QString reason = output_->open(); !reason.isEmpty()) {
            endSaving(reason);
            return;
        }
        device = &output_->device();
    }
    writer_ = std::make_unique<Sheets::Writer>(*device, request());
    for (QWidget *control : std::initializer_list<QWidget *>{from_, to_, parts_, doubleSided_, foot_.save})
        control->setEnabled(false);
    // Shown only where the writing takes longer than half a second, as a hundred sheets do.
    progress_ = new QProgressDialog(QCoreApplication::translate("Sheets", "Листы записываются…"),
                                    QCoreApplication::translate("Sheets", "Отменить"), 0,
                                    writer_->pageCount() + 1, this);
    progress_->setWindowTitle(windowTitle());
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(500);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    progress_->setValue(0);
    QTimer::singleShot(0, this, &SheetsDialog::writeNextPage);
}

// One page a turn of the event loop; the last turn ends the PDF and puts the file in place.
void SheetsDialog::writeNextPage()
{
    if (!saving())
        return;
    if (progress_->wasCanceled()) {
        endSaving(QString());
        return;
    }
    if (!writer_->done()) {
        if (!writer_->drawPage()) {
            endSaving(QCoreApplication::translate("Sheets", "Не удалось составить PDF."));
            return;
        }
        progress_->setValue(writer_->pagesDrawn());
        QTimer::singleShot(0, this, &SheetsDialog::writeNextPage);
        return;
    }
    if (!writer_->finish()) {
        endSaving(QCoreApplication::translate("Sheets", "Не удалось составить PDF."));
        return;
    }
    if (download_) {
        QFileDialog::saveFileContent(download_->data(), suggestedName());
    } else if (const QString reason = output_->commit(); !reason.isEmpty()) {
        endSaving(reason);
        return;
    }
    endSaving(QString());
    accept();
}

// Ends a save, written or not: a file not yet in place is thrown away, and the old one stays as it was. A
// failure is said with the system's reason; a cancel says nothing.
void SheetsDialog::endSaving(const QString &failure)
{
    // An Output not committed throws its file away as it goes.
    writer_.reset();
    output_.reset();
    download_.reset();
    // Later: a modal progress dialog turns the event loop inside its setValue(), where Esc may end the save.
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    progress_ = nullptr;
    for (QWidget *control : std::initializer_list<QWidget *>{from_, to_, parts_, doubleSided_})
        control->setEnabled(true);
    showSummary();
    if (failure.isEmpty())
        return;
    const QString text = fileName_.isEmpty()
                             ? failure
                             : QCoreApplication::translate("Sheets", "Не удалось записать файл «%1».\n\n%2")
                                   .arg(QDir::toNativeSeparators(fileName_), failure);
    QMessageBox::warning(this, QCoreApplication::translate("Sheets", "Листы не записаны"), text);
}

void SheetsDialog::reject()
{
    // Closed while it writes, the dialog writes nothing.
    if (saving())
        endSaving(QString());
    QDialog::reject();
}

// The form's command for Ctrl+P and the trace bar's button. The dialog is kept, with the range last chosen,
// for the next class. It is modal to the window, and an automatic run goes on behind it: the sheets take
// nothing from the run, and the class keeps watching it while the teacher prints.
void TForm1::ShowSheetsDialog()
{
    if (!sheetsDialog_) {
        sheetsDialog_ = new SheetsDialog(this);
        // A dialog shows the icon of the window it belongs to, where that window has one.
        if (!Platform::showsWindowIcon())
            sheetsDialog_->setWindowIcon(ProgramIcon());
        // Closed, the dialog gives the keys back to the window: a window manager does that itself, a web
        // page's Qt does not, and the run's keys would reach nothing until a click.
        connect(sheetsDialog_, &QDialog::finished, this, [this] { activateWindow(); });
    }
    sheetsDialog_->setZoom(zoomDesign_.factor());
    sheetsDialog_->open();
}
