// SPDX-License-Identifier: MIT
#include "TInplaceEdit.h"

#include "TApplication.h"
#include "TControl.h"
#include "Zoom.h"

#include <QKeyEvent>

TInplaceEdit::TInplaceEdit(QWidget *host, std::function<QFont(QFont)> fontOf)
    : QLineEdit(host), fontOf_(std::move(fontOf))
{
    setFrame(false);
    Zoom::leaveToHost(this);
    host->installEventFilter(this);
    fitHost();
    takeHostFont();
}

void TInplaceEdit::fitHost()
{
    const auto *container = dynamic_cast<const TWinContainer *>(parentWidget());
    setGeometry(container ? container->clientRect() : parentWidget()->rect());
}

void TInplaceEdit::takeHostFont()
{
    setFont(fontOf_(parentWidget()->font()));
}

bool TInplaceEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            fitHost();
        else if (event->type() == QEvent::FontChange)
            takeHostFont();
    }
    return QLineEdit::eventFilter(watched, event);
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
