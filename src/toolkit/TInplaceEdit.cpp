// SPDX-License-Identifier: MIT
#include "TInplaceEdit.h"

#include "TApplication.h"
#include "TControl.h"
#include "Zoom.h"

#include <QKeyEvent>
#include <utility>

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
    selectOnEntry();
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
    if (event->type() == QEvent::InputMethod)
        selectOnEntry();
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

// Qt delivers the focus to a widget first and tells assistive technology of it after, so a line edit that
// selects its text on a Tab raises its selection and caret events before its focus event. A screen reader
// takes that caret for the focus's new place without a word, and then the focus event for old news: Orca says
// nothing of the box. So the box takes the focus as if from no key, and selects once control is back in the
// event loop, or at the first key, whichever comes first.
void TInplaceEdit::focusInEvent(QFocusEvent *event)
{
    textOnEntry_ = text();
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        selectOnEntry_ = true;
        QMetaObject::invokeMethod(this, &TInplaceEdit::selectOnEntry, Qt::QueuedConnection);
    } else {
        QLineEdit::focusInEvent(event);
    }
    update();
}

void TInplaceEdit::selectOnEntry()
{
    if (!std::exchange(selectOnEntry_, false) || !hasFocus())
        return;
    if (!hasSelectedText())
        selectAll();
}

void TInplaceEdit::focusOutEvent(QFocusEvent *event)
{
    selectOnEntry_ = false;
    QLineEdit::focusOutEvent(event);
    update();
    TApplication::Dispatch([this] { emit OnExit(this); });
}
