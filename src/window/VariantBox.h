// SPDX-License-Identifier: MIT
// The box for a variant's number, which says so when the number typed names no variant.
#pragma once

#include <QSpinBox>

// A spin box takes a number out of its range as no number at all: it refuses the digit that leaves the range
// (150 comes out as 15) or puts its old value back, and the learner is not told. This one keeps every number
// of up to four digits as typed, says in complaint() that it is out of range, and keeps it so, on Return and
// on leaving the box too, until the learner types another or the program sets a value. value() stays the
// last number in range all the while.
class VariantBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit VariantBox(QWidget *parent = nullptr);

    // "Нет варианта 150: номера от 0 до 99" while the box holds a number out of its range; otherwise empty.
    QString complaint() const;
    // Takes the number typed, as Return does: whether the box holds a number in its range now.
    bool takeTyped();

signals:
    void complaintChanged(const QString &complaint);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The typed text, when it is a number out of the range.
    QString outOfRange(const QString &text) const;
    QString complaint_;
};
