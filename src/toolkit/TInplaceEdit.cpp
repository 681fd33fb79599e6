// SPDX-License-Identifier: MIT
#include "TInplaceEdit.h"

#include "TApplication.h"

#include <QKeyEvent>

TInplaceEdit::TInplaceEdit(QWidget *parent) : QLineEdit(parent), TControl(this)
{
    setFrame(false);
}

void TInplaceEdit::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty() && !hasFocus())
        return;
    QLineEdit::paintEvent(event);
}

void TInplaceEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        setText(textOnEntry_);
        selectAll();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

bool TInplaceEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TInplaceEdit::focusInEvent(QFocusEvent *event)
{
    textOnEntry_ = text();
    QLineEdit::focusInEvent(event);
    update();
}

void TInplaceEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
    TApplication::Dispatch([this] { emit OnExit(this); });
}
