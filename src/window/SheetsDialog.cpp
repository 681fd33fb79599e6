// SPDX-License-Identifier: MIT
#include "SheetsDialog.h"

#include "Sheets.h"
#include "Unit1.h"
#include "engine/Variant.h"
#include "toolkit/Platform.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// A save-file dialog in the teacher's documents folder; it asks before it replaces a file.
QString askWhere(QWidget *parent, const QString &suggested)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QCoreApplication::translate("Sheets", "Сохранить листы"), folder,
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The wait cursor while the PDF is drawn: a hundred sheets with their key take a second or two.
class Busy
{
public:
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

QSpinBox *variantBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, Variant::Count - 1);
    box->setValue(value);
    return box;
}

} // namespace

SheetsDialog::SheetsDialog(QWidget *parent) : QDialog(parent), askFileName_(askWhere)
{
    // A class of thirty, each pupil with a variant of their own; variant 0 is the window's program.
    from_ = variantBox(this, 1);
    to_ = variantBox(this, 30);
    auto *range = new QHBoxLayout;
    fromLabel_ = new QLabel(this);
    fromLabel_->setBuddy(from_);
    toLabel_ = new QLabel(this);
    toLabel_->setBuddy(to_);
    range->addWidget(fromLabel_);
    range->addWidget(from_);
    range->addWidget(toLabel_);
    range->addWidget(to_);
    range->addStretch();

    key_ = new QCheckBox(this);
    key_->setChecked(true);

    summary_ = new QLabel(this);
    save_ = new QPushButton(this);
    save_->setDefault(true);
    close_ = new QPushButton(this);
    close_->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(close_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(key_);
    layout->addWidget(summary_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(from_, to_);
    setTabOrder(to_, key_);
    setTabOrder(key_, save_);
    setTabOrder(save_, close_);

    connect(from_, &QSpinBox::valueChanged, this, &SheetsDialog::showSummary);
    connect(to_, &QSpinBox::valueChanged, this, &SheetsDialog::showSummary);
    connect(key_, &QCheckBox::toggled, this, &SheetsDialog::showSummary);
    connect(save_, &QPushButton::clicked, this, &SheetsDialog::save);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    from_->setFocus();
}

void SheetsDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("Sheets", "Листы для учеников"));
    from_->setAccessibleName(QCoreApplication::translate("Sheets", "Первый вариант"));
    to_->setAccessibleName(QCoreApplication::translate("Sheets", "Последний вариант"));
    for (QSpinBox *box : {from_, to_})
        box->setAccessibleDescription(
            QCoreApplication::translate("Sheets", "номер варианта, от 0 до %1").arg(Variant::Count - 1));
    fromLabel_->setText(QCoreApplication::translate("Sheets", "Варианты &с"));
    toLabel_->setText(QCoreApplication::translate("Sheets", "&по"));
    key_->setText(QCoreApplication::translate("Sheets", "&Ключ с ответами после листов"));
    key_->setAccessibleName(QCoreApplication::translate("Sheets", "Ключ с ответами после листов"));
    // A reader hears the line itself, and the save button tells it again as its description.
    summary_->setAccessibleDescription(QCoreApplication::translate("Sheets", "что будет записано"));
    save_->setText(QCoreApplication::translate("Sheets", "Сохранить PDF…"));
    close_->setText(QCoreApplication::translate("Sheets", "Закрыть"));
    showSummary();
}

void SheetsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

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

bool SheetsDialog::answerKey() const
{
    return key_->isChecked();
}

QString SheetsDialog::summary() const
{
    if (from() > to())
        return QCoreApplication::translate("Sheets", "Первый вариант больше последнего: записывать нечего.");
    const Sheets::Pages pages = Sheets::pages(from(), to(), answerKey());
    // The forms a number takes, as "1 лист", "3 листа", "5 листов", come from the language's file, Russian's
    // too.
    const QString total = QCoreApplication::translate("Sheets", "%n страниц", "pages in all", pages.total());
    const QString sheets = QCoreApplication::translate("Sheets", "%n листов", "worksheets", pages.sheets);
    if (!answerKey())
        return QCoreApplication::translate("Sheets", "%1: %2, без ключа").arg(total, sheets);
    return QCoreApplication::translate("Sheets", "%1: %2 и ключ на %3")
        .arg(total, sheets,
             QCoreApplication::translate("Sheets", "%n страницах", "the key takes that many pages",
                                         pages.key));
}

QString SheetsDialog::suggestedName() const
{
    if (from() == to())
        return QStringLiteral("polyobmen-variant-%1.pdf").arg(from());
    return QStringLiteral("polyobmen-varianty-%1-%2.pdf").arg(from()).arg(to());
}

void SheetsDialog::showSummary()
{
    summary_->setText(summary());
    save_->setAccessibleDescription(summary());
    save_->setEnabled(from() <= to());
}

void SheetsDialog::save()
{
    if (from() > to())
        return;
    if (Platform::downloadsFiles()) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        bool made = false;
        {
            const Busy busy;
            made = Sheets::write(buffer, from(), to(), answerKey());
        }
        if (!made) {
            QMessageBox::warning(this, QCoreApplication::translate("Sheets", "Листы не записаны"),
                                 QCoreApplication::translate("Sheets", "Не удалось составить PDF."));
            return;
        }
        QFileDialog::saveFileContent(pdf, suggestedName());
        accept();
        return;
    }
    const QString fileName = askFileName_(this, suggestedName());
    if (fileName.isEmpty())
        return;
    QString reason;
    {
        const Busy busy;
        reason = Sheets::write(fileName, from(), to(), answerKey());
    }
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, QCoreApplication::translate("Sheets", "Листы не записаны"),
                             QCoreApplication::translate("Sheets", "Не удалось записать файл «%1».\n\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    accept();
}

// The form's command for Ctrl+P and the trace bar's button. The dialog is kept, with the range last chosen,
// for the next class. It is modal to the window, and an automatic run goes on behind it: the sheets take
// nothing from the run, and the class keeps watching it while the teacher prints.
void TForm1::ShowSheetsDialog()
{
    if (!sheetsDialog_) {
        sheetsDialog_ = new SheetsDialog(this);
        // Closed, the dialog gives the keys back to the window: a window manager does that itself, a web
        // page's Qt does not, and the run's keys would reach nothing until a click.
        connect(sheetsDialog_, &QDialog::finished, this, [this] { activateWindow(); });
    }
    sheetsDialog_->setZoom(zoomDesign_.factor());
    sheetsDialog_->open();
}
