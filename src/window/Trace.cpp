// SPDX-License-Identifier: MIT
// The trace tab of the window, drawn from the engine's records, its run bar's choices of the variant and the
// language, open between runs only, and where the focus stands in for a run button while it shows.

#include "Unit1.h"

#include "TraceBar.h"
#include "TracePage.h"
#include "TraceTable.h"
#include "toolkit/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>

void TForm1::ShowVariantChoice()
{
    if (!tracePage_)
        return;
    QSpinBox *variant = tracePage_->runBar()->variantBox();
    if (variant->value() != engine_.Program.number) {
        const QSignalBlocker quiet(variant);
        variant->setValue(engine_.Program.number);
    }
    variant->setEnabled(MayChangeVariant() && !variantKept_);
    ShowLanguageChoice();
}

void TForm1::ShowLanguageChoice()
{
    if (!tracePage_)
        return;
    QButtonGroup *languages = tracePage_->runBar()->languages();
    if (QAbstractButton *now = languages->button(int(Language::available().indexOf(Language::current()))))
        now->setChecked(true);
    for (QAbstractButton *button : languages->buttons())
        button->setEnabled(MayChangeVariant());
}

QWidget *TForm1::FocusStandIn(QWidget *button) const
{
    if (!tracePage_ || PageControl1->currentWidget() != traceSheet_)
        return button;
    if (QWidget *standIn = tracePage_->runBar()->standIn(button))
        return standIn;
    return tracePage_->table();
}

void TForm1::DrawTrace()
{
    if (!tracePage_)
        return;
    const bool newRun = tracedRun_ != engine_.RunNumber();
    tracedRun_ = engine_.RunNumber();
    tracePage_->draw(engine_.Shown, engine_.Mode == RunMode::Manual, newRun);
    ShowVariantChoice();
}

// A pupil who has just pressed Start or Next types the answer at once, with the focus still on the bar's
// button or the tab strip: a digit or a minus that no widget took goes into the open row's framed cell, by
// the table, as after Tab. A box that takes keys (the variant box, a cell) has kept its own before the key
// gets here.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const bool number = typed.size() == 1 && (typed[0].isDigit() || typed[0] == QLatin1Char('-'));
    TraceTable *table = tracePage_ ? tracePage_->table() : nullptr;
    // The table lets a typed key go on to the window once it has opened its box for it.
    const QWidget *focus = QApplication::focusWidget();
    if (number && chord == Qt::NoModifier && table && PageControl1->currentWidget() == traceSheet_ &&
        table->openRow() >= 0 && focus != table && !table->isAncestorOf(focus)) {
        table->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), typed, event->isAutoRepeat(),
                        event->count());
        QCoreApplication::sendEvent(table, &again);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
