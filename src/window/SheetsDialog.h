// SPDX-License-Identifier: MIT
// The teacher's way to the worksheets from the window: a range of variants, the key or not, and where the PDF
// goes.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Writes nothing until Save is pressed and a place is given: Close, Esc or a cancelled file dialog leave
// everything as it was. A file that cannot be written is said in a message box with the system's reason, and
// the dialog stays open; only a written PDF closes it as accepted.
class SheetsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SheetsDialog(QWidget *parent);

    // Asks where to write the PDF, offering `suggested`: the file's name, or an empty string when the teacher
    // cancels. A save-file dialog in the documents folder, unless the tests give their own.
    using AskFileName = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

    // Draws the dialog's text at the window's zoom, so that it reads as large as the window's own.
    void setZoom(qreal factor);

    int from() const;
    int to() const;
    bool answerKey() const;
    // What Save writes, as the dialog says it: "60 страниц: 30 листов и ключ на 30 страницах".
    QString summary() const;
    // The file's name that the save dialog offers: "polyobmen-varianty-1-30.pdf".
    QString suggestedName() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Gives every text the language now set; the dialog is kept between uses, across a change of language.
    void retranslate();
    void showSummary();
    void save();

    QLabel *fromLabel_;
    QLabel *toLabel_;
    QSpinBox *from_;
    QSpinBox *to_;
    QCheckBox *key_;
    QLabel *summary_;
    QPushButton *save_;
    QPushButton *close_;
    AskFileName askFileName_;
};
