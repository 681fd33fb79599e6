// SPDX-License-Identifier: MIT
// The form as it is made: the designed controls wired to their commands, the code view built, the keys, the
// prediction boxes' cells, the trace tab and what assistive technology is told, and the first drawing.

#include "Unit1.h"

#include "TraceBar.h"
#include "TraceModel.h"
#include "TracePage.h"
#include "toolkit/Platform.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/Zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QSpinBox>
#include <QVBoxLayout>

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    Timer1 = new TTimer(this);
    setFixedSize(DesignedSize);

    // Where the window shows no icon, reading its eight drawings, and handing one to the window system, would
    // only delay the first frame; the sheets dialog takes it then (ShowSheetsDialog).
    if (Platform::showsWindowIcon())
        setWindowIcon(ProgramIcon());

    // One action for each run command, which its button, its stand-in on the trace tab and its keys give.
    const auto act = [this](TBitBtn *button, void (TForm1::*command)(QObject *)) {
        auto *action = new QAction(button->text(), this);
        connect(action, &QAction::triggered, this,
                [this, command, button] { TApplication::Dispatch([&] { (this->*command)(button); }); });
        button->setAction(action);
        return action;
    };
    actStart = act(bbStart, &TForm1::bbStartClick);
    actNext = act(bbNext, &TForm1::bbNextClick);
    actStop = act(bbStop, &TForm1::bbStopClick);
    actAuto = act(bbAuto, &TForm1::bbAutoClick);
    actPauseAuto = act(bbPauseAuto, &TForm1::bbPauseAutoClick);
    actBack = act(bbBack, &TForm1::bbBackClick);
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
    CreateKeys();

    FormCreate(this);
    CreatePredictionEdits();
    CreateTraceTab();
    bbStart->setFocus();

    SetUpAccessibility();
    DrawShown();
}

TForm1::~TForm1()
{
    // A prediction's box loses the focus as the window goes, when only the QWidget of this form is left: it
    // must not report that to the form.
    for (TInplaceEdit *edit : PredictionEdit)
        if (edit)
            edit->disconnect(this);
    // A box open in the trace commits what it holds as it loses the focus: the window hides while the
    // trace it writes into is still there.
    hide();
}

// Builds the code view's lines, binds the cells, shows the program and sets the start-up state.
void TForm1::FormCreate(QObject *)
{
    ACodeString.resize(Variant::Lines);
    for (qsizetype i = 0; i < ACodeString.size(); ++i) {
        auto *code = new TLabel(this);
        code->setFontSize(18);
        code->setFontBold(true);
        code->setAlign(alTop);
        code->setTransparent(false);
        code->setColor(clWhite);
        code->setParent(CodePanel);
        code->show();
        ACodeString[i] = code;

        auto *number = new TLabel(this);
        number->setFont(code->font());
        number->setFontColor(0x00E9E9E9);
        number->setAlign(alTop);
        number->setAlignment(taRightJustify);
        number->setTransparent(false);
        number->setColor(clWhite);
        number->setCaption(QString::number(i + 1));
        number->setParent(NPanel);
        number->show();
    }
    for (int n = 0; n <= 10; ++n)
        ZA[n] = findChild<TPanel *>(QStringLiteral("za%1").arg(n));
    designedTitle_ = windowTitle();
    designedTask_ = Label4->Caption();
    ShowProgram();

    actStart->setEnabled(true);
    actNext->setEnabled(false);
    actStop->setEnabled(false);
    actPauseAuto->setEnabled(false);
}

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
    tracePage_ = new TracePage(Memo1->Lines(), ACodeString.first()->font(), mOut->font(), zoomDesign_,
                               engine_.Trace, engine_.Exercise, traceSheet_);
    auto *fill = new QVBoxLayout(traceSheet_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tracePage_);
    tracePage_->setRunBar(new TraceBar({bbStart, bbNext, bbBack}, lbStep, tracePage_));
    connect(tracePage_->runBar(), &TraceBar::sheetsRequested, this, &TForm1::ShowSheetsDialog);
    connect(tracePage_->runBar(), &TraceBar::resultRequested, this, &TForm1::ShowResultDialog);
    tracePage_->runBar()->result()->setEnabled(engine_.Exercise.score().judged > 0);
    tracePage_->show();
    connect(tracePage_, &TracePage::stepClicked, this, [this](int step) { GoToStep(step); });
    // What the learner types into the open row reaches the exercise here, and only here.
    connect(tracePage_->model(), &TraceModel::typed, this, [this](int step, int answer, const QString &text) {
        if (engine_.TypeAnswer(step, answer, text))
            emit lessonChanged();
    });
    connect(tracePage_, &TracePage::nextRequested, this, [this] {
        if (engine_.Mode == RunMode::Manual)
            bbNext->click();
    });
    // The variant changes as the learner leaves the box or presses Return, not at every digit typed.
    QSpinBox *variant = tracePage_->runBar()->variantBox();
    connect(variant, &QSpinBox::valueChanged, this, [this](int number) { SetVariant(number); });
    ConnectLanguageChoice();
    tracedRun_ = -1;
    DrawTrace();
}
