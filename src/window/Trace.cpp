// SPDX-License-Identifier: MIT
// The trace tab of the window: built the first time the learner opens it, drawn from the run's records.

#include "Unit1.h"

#include "TraceBar.h"
#include "TraceModel.h"
#include "TracePage.h"
#include "TraceTable.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

void TForm1::CreateTraceTab()
{
    // Only an empty page at start-up; the zoom leaves it to place and size what it will hold itself.
    traceSheet_ = new QWidget;
    traceSheet_->setObjectName(QStringLiteral("TraceSheet"));
    Zoom::leaveToHost(traceSheet_);
    PageControl1->addTab(traceSheet_, QCoreApplication::translate("Window", "Трассировка"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (!tracePage_ && PageControl1->widget(index) == traceSheet_)
            BuildTraceTab();
    });
}

void TForm1::BuildTraceTab()
{
    tracePage_ = new TracePage(Memo1->Lines(), ACodeString.first()->font(), mOut->font(), zoomDesign_, Trace,
                               Exercise, traceSheet_);
    auto *fill = new QVBoxLayout(traceSheet_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tracePage_);
    tracePage_->setRunBar(new TraceBar({bbStart, bbNext, bbBack}, lbStep, tracePage_));
    connect(tracePage_->runBar(), &TraceBar::sheetsRequested, this, &TForm1::ShowSheetsDialog);
    tracePage_->show();
    connect(tracePage_, &TracePage::stepClicked, this, [this](int step) { GoToStep(step); });
    // What the learner types into the open row reaches the exercise here, and only here.
    connect(tracePage_->model(), &TraceModel::typed, this,
            [this](int step, int answer, const QString &text) { Exercise.type(step, answer, text); });
    connect(tracePage_, &TracePage::nextRequested, this, [this] {
        if (Mode == RunMode::Manual)
            bbNext->click();
    });
    // The variant changes as the learner leaves the box or presses Return, not at every digit typed.
    QSpinBox *variant = tracePage_->runBar()->variantBox();
    connect(variant, &QSpinBox::valueChanged, this, [this](int number) { SetVariant(number); });
    ConnectLanguageChoice();
    newTrace_ = true;
    DrawTrace();
}

void TForm1::ShowVariantChoice()
{
    if (!tracePage_)
        return;
    QSpinBox *variant = tracePage_->runBar()->variantBox();
    if (variant->value() != Program.number) {
        const QSignalBlocker quiet(variant);
        variant->setValue(Program.number);
    }
    variant->setEnabled(MayChangeVariant());
    ShowLanguageChoice();
}

QWidget *TForm1::FocusStandIn(QWidget *button) const
{
    if (!tracePage_ || PageControl1->currentWidget() != traceSheet_)
        return button;
    if (QWidget *standIn = tracePage_->runBar()->standIn(button))
        return standIn;
    return tracePage_->table();
}

void TForm1::NewTrace()
{
    Exercise.clear();
    newTrace_ = true;
}

void TForm1::DrawTrace()
{
    if (!tracePage_)
        return;
    tracePage_->draw(Shown, Mode == RunMode::Manual, std::exchange(newTrace_, false));
    ShowVariantChoice();
}
