// SPDX-License-Identifier: MIT
// The trace tab of the window, drawn from the engine's records, its run bar's choices of the variant and the
// language, open between runs only, and where the focus stands in for a run button while it shows.

#include "Unit1.h"

#include "TraceBar.h"
#include "TracePage.h"
#include "TraceTable.h"
#include "toolkit/Language.h"

#include <QAbstractButton>
#include <QButtonGroup>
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
