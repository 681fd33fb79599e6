// SPDX-License-Identifier: MIT
// The window's variant of the program: what shows it, and the choice of another between runs.

#include "Unit1.h"

#include "TraceBar.h"
#include "TracePage.h"
#include "VariantBox.h"

#include <QCoreApplication>

#include <utility>

void TForm1::ShowProgram()
{
    const Variant &Program = engine_.Program;
    shownVariant_ = Program.number;
    const QStringList lines = Program.listing();
    Memo1->setLines(lines);
    for (qsizetype i = 0; i < ACodeString.size(); ++i)
        ACodeString[i]->setCaption(lines[i]);
    if (tracePage_)
        tracePage_->setListing(lines);
    // The designed title and task line stand for variant 0; any other number stands in both, so that a
    // teacher walking past sees which variant a pupil runs.
    // A pupil named by a learning system stands beside the variant, variant 0 too, which is then one given.
    const bool designed = Program.number == 0 && learner_.isEmpty();
    const QString variant =
        learner_.isEmpty()
            ? QCoreApplication::translate("Window", "Вариант %1").arg(Program.number)
            : QCoreApplication::translate("Window", "%1, вариант %2").arg(learner_).arg(Program.number);
    setWindowTitle(designed ? designedTitle_ : QStringLiteral("%1 %2").arg(designedTitle_, variant));
    Label4->setCaption(designed ? designedTask_ : QStringLiteral("%1. %2").arg(variant, designedTask_));
    if (designed) {
        delete std::exchange(variantMark_, nullptr);
    } else {
        if (!variantMark_)
            CreateVariantMark();
        variantMark_->setCaption(QCoreApplication::translate("Window", "Вариант %1").arg(Program.number));
        variantMark_->show();
    }
}

// The listing tab has no task line, and the projector view no title bar: the number stands at the listing's
// top right, in the listing's size, for a teacher walking past. Made for a variant other than 0 only, so that
// the designed window has no control more, not even for a screen reader; it follows the zoom by the listing's
// size.
void TForm1::CreateVariantMark()
{
    variantMark_ = new TLabel(TabSheet2);
    variantMark_->setObjectName(QStringLiteral("variantMark"));
    Zoom::leaveToHost(variantMark_);
    variantMark_->setAutoSize(false);
    variantMark_->setAlignment(taRightJustify);
    variantMark_->setTransparent(false);
    variantMark_->setColor(clWindow);
    Memo1->installEventFilter(this);
    PlaceVariantMark();
}

void TForm1::PlaceVariantMark()
{
    if (!variantMark_)
        return;
    QFont font = Memo1->font();
    font.setBold(true);
    variantMark_->setFont(font);
    variantMark_->setGeometry(Zoom::scaled(VariantMarkPlace, zoomDesign_.factor()));
    variantMark_->raise();
}

bool TForm1::TakeTypedVariant()
{
    if (!tracePage_)
        return true;
    VariantBox *box = tracePage_->runBar()->variantBox();
    if (box->takeTyped())
        return true;
    // A number that names no variant stops the command where the learner sees why; typed on a tab that no
    // longer shows, it is forgotten.
    if (PageControl1->currentWidget() != traceSheet_) {
        box->setValue(engine_.Program.number);
        return true;
    }
    box->setFocus(Qt::OtherFocusReason);
    return false;
}
