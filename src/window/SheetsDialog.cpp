// SPDX-License-Identifier: MIT
#include "SheetsDialog.h"

#include "Sheets.h"
#include "Unit1.h"
#include "engine/Variant.h"
#include "toolkit/Platform.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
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
    QFileDialog dialog(parent, QStringLiteral("Сохранить листы"), folder, QStringLiteral("PDF (*.pdf)"));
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

QSpinBox *variantBox(QWidget *parent, int value, const QString &name)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, Variant::Count - 1);
    box->setValue(value);
    box->setAccessibleName(name);
    box->setAccessibleDescription(QStringLiteral("номер варианта, от 0 до %1").arg(Variant::Count - 1));
    return box;
}

} // namespace

SheetsDialog::SheetsDialog(QWidget *parent) : QDialog(parent), askFileName_(askWhere)
{
    setWindowTitle(QStringLiteral("Листы для учеников"));

    // A class of thirty, each pupil with a variant of their own; variant 0 is the window's program.
    from_ = variantBox(this, 1, QStringLiteral("Первый вариант"));
    to_ = variantBox(this, 30, QStringLiteral("Последний вариант"));
    auto *range = new QHBoxLayout;
    auto *fromLabel = new QLabel(QStringLiteral("Варианты &с"), this);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QStringLiteral("&по"), this);
    toLabel->setBuddy(to_);
    range->addWidget(fromLabel);
    range->addWidget(from_);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addStretch();

    key_ = new QCheckBox(QStringLiteral("&Ключ с ответами после листов"), this);
    key_->setChecked(true);
    key_->setAccessibleName(QStringLiteral("Ключ с ответами после листов"));

    // A reader hears the line itself, and the save button tells it again as its description.
    summary_ = new QLabel(this);
    summary_->setAccessibleDescription(QStringLiteral("что будет записано"));

    save_ = new QPushButton(QStringLiteral("Сохранить PDF…"), this);
    save_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("Закрыть"), this);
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
    showSummary();
    from_->setFocus();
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

QString SheetsDialog::counted(int n, const QStringList &forms)
{
    const int tens = n % 100, ones = n % 10;
    const int form = tens >= 11 && tens <= 14 ? 2 : ones == 1 ? 0 : ones >= 2 && ones <= 4 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(n).arg(forms[form]);
}

QString SheetsDialog::summary() const
{
    if (from() > to())
        return QStringLiteral("Первый вариант больше последнего: записывать нечего.");
    const Sheets::Pages pages = Sheets::pages(from(), to(), answerKey());
    const QString total = counted(
        pages.total(), {QStringLiteral("страница"), QStringLiteral("страницы"), QStringLiteral("страниц")});
    const QString sheets =
        counted(pages.sheets, {QStringLiteral("лист"), QStringLiteral("листа"), QStringLiteral("листов")});
    if (!answerKey())
        return QStringLiteral("%1: %2, без ключа").arg(total, sheets);
    return QStringLiteral("%1: %2 и ключ на %3")
        .arg(total, sheets,
             counted(pages.key,
                     {QStringLiteral("странице"), QStringLiteral("страницах"), QStringLiteral("страницах")}));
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
            QMessageBox::warning(this, QStringLiteral("Листы не записаны"),
                                 QStringLiteral("Не удалось составить PDF."));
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
        QMessageBox::warning(this, QStringLiteral("Листы не записаны"),
                             QStringLiteral("Не удалось записать файл «%1».\n\n%2")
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
