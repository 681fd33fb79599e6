// SPDX-License-Identifier: MIT
// The pupil's way to hand in the lesson without a learning system: the name typed, and the result as a PDF.
#pragma once

#include "SheetsDialog.h"
#include "sheets/Sheets.h"

#include <QDialog>

#include <functional>

class QLineEdit;

// Writes the result as it stands when Save is pressed, under the name typed, dated that day: a file put in
// place only when whole, or a download in a web page. A file that cannot be written is said in a message box
// with the system's reason, the old one is left as it was, and the dialog stays open. The name is the
// dialog's alone, kept while the window lives and never in the lesson's snapshot: nothing judges it.
class ResultDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResultDialog(QWidget *parent);

    // Asks where to write the PDF, offering `suggested`; empty when the pupil cancels.
    using AskFileName = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }
    // The day the result is dated; today's unless the tests give their own.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }

    // The lesson as it stands now; its learner's name, where it has one, fills an empty name box.
    void setResult(const Sheets::Result &result);
    Sheets::Result written() const;
    void setZoom(qreal factor);

    // "Вариант 7: верно 5 из 6", or what is missing before the result can be written.
    QString summary() const;
    // "polyobmen-rezultat-7-Анна-Петрова.pdf".
    QString suggestedName() const;

private:
    void showSummary();
    bool mayWrite() const;
    void saveResult();

    QLineEdit *name_;
    PdfDialogFoot foot_;
    AskFileName askFileName_;
    std::function<QDate()> today_;
    Sheets::Result result_;
};
