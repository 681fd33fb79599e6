// SPDX-License-Identifier: MIT
#include "VariantBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// More digits than this are refused as they are typed: no variant needs them, and the complaint stays short.
constexpr int LongestNumber = 4;

} // namespace

VariantBox::VariantBox(QWidget *parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString wrong = outOfRange(text);
        const QString now = wrong.isEmpty()
                                ? QString()
                                : QCoreApplication::translate("Window", "Нет варианта %1: номера от %2 до %3")
                                      .arg(wrong)
                                      .arg(minimum())
                                      .arg(maximum());
        if (now != complaint_) {
            complaint_ = now;
            emit complaintChanged(complaint_);
        }
    });
}

QString VariantBox::complaint() const
{
    return complaint_;
}

QString VariantBox::outOfRange(const QString &text) const
{
    const QString number = text.trimmed();
    if (number.isEmpty() || number.size() > LongestNumber)
        return {};
    for (QChar c : number)
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    const int n = number.toInt();
    return n < minimum() || n > maximum() ? number : QString();
}

QValidator::State VariantBox::validate(QString &input, int &pos) const
{
    if (!outOfRange(input).isEmpty())
        return QValidator::Intermediate;
    return QSpinBox::validate(input, pos);
}

bool VariantBox::takeTyped()
{
    if (!complaint_.isEmpty())
        return false;
    interpretText();
    return true;
}

// A spin box puts its last value back on Return and on leaving it; a number out of range stays instead, with
// its complaint, for the learner to mend.
void VariantBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !complaint_.isEmpty()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void VariantBox::focusOutEvent(QFocusEvent *event)
{
    if (complaint_.isEmpty()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The line edit still learns that it lost the focus, and stops its caret.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}
