// SPDX-License-Identifier: MIT
// The teacher's way to the worksheets from the window: a range of variants, the sheets, the key or both, for
// one side of the paper or both, and where the PDF goes.
#pragma once

#include "sheets/Sheets.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QBuffer;
class QLabel;
class QProgressDialog;
class QVBoxLayout;
class QPushButton;
class VariantBox;

// A save-file dialog for a PDF in the user's documents folder, offering `suggested`: the file's name, or an
// empty string when the user cancels. It asks before it replaces a file.
QString askPdfFileName(QWidget *parent, const QString &title, const QString &suggested);

// The foot of a dialog that writes a PDF (the sheets', the result's): the line that says what Save will
// write, which a reader hears again as Save's description, then Save, the default button, and Close, which
// rejects the dialog.
struct PdfDialogFoot
{
    // Makes the line and the buttons, in that order, and puts them below what `layout` holds.
    void make(QDialog *dialog, QVBoxLayout *layout);
    // Says `text` on the line and on Save, which writes only where `mayWrite`.
    void show(const QString &text, bool mayWrite) const;

    QLabel *summary = nullptr;
    QPushButton *save = nullptr;
    QPushButton *close = nullptr;
};

// Writes nothing until Save is pressed and a place is given: Close, Esc or a cancelled file dialog leave
// everything as it was. The PDF is drawn a page at a time from the event loop, so that the window and an
// automatic run behind it go on, with a progress dialog where it takes longer than half a second; the file is
// put in place only when whole. A file that cannot be written is said in a message box with the system's
// reason, the old one is left as it was, and the dialog stays open; only a written PDF closes it as accepted.
class SheetsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SheetsDialog(QWidget *parent);
    ~SheetsDialog() override;

    // Asks where to write the PDF, offering `suggested`: the file's name, or an empty string when the teacher
    // cancels. A save-file dialog in the documents folder, unless the tests give their own.
    using AskFileName = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

    // Draws the dialog's text at the window's zoom, so that it reads as large as the window's own.
    void setZoom(qreal factor);

    int from() const;
    int to() const;
    Sheets::Request request() const;
    // What Save writes, as the dialog says it: "47 страниц: 30 листов и ключ на 17 страницах".
    QString summary() const;
    // The file's name that the save dialog offers: "polyobmen-varianty-1-30.pdf".
    QString suggestedName() const;

    // A Russian noun after a number: `forms` are its forms after 1, 2 and 5 ("лист", "листа", "листов").
    static QString counted(int n, const QStringList &forms);

    // Whether a PDF is being written.
    bool saving() const { return writer_ != nullptr; }

    void reject() override;

private:
    void showSummary();
    // Whether the boxes name variants to write: the first not above the last, both numbers in range.
    bool mayWrite() const;
    void saveSheets();
    void writeNextPage();
    void endSaving(const QString &failure);

    VariantBox *from_;
    VariantBox *to_;
    QComboBox *parts_;
    QCheckBox *doubleSided_;
    PdfDialogFoot foot_;
    AskFileName askFileName_;

    // While a PDF is written: where it goes (a file put in place at the end, or the bytes a web page
    // downloads), its writer and the progress shown.
    QString fileName_;
    std::unique_ptr<Sheets::Output> output_;
    std::unique_ptr<QBuffer> download_;
    std::unique_ptr<Sheets::Writer> writer_;
    QProgressDialog *progress_ = nullptr;
};
