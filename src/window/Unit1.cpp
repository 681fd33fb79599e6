// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "engine/Variant.h"
#include "toolkit/Images.h"

#include <QGuiApplication>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    Timer1 = new TTimer(this);
    setFixedSize(DesignedSize);

    // Each size brings its @2x drawing along for dense screens.
    QStringList iconFiles;
    for (int size : {16, 24, 32, 48})
        iconFiles << QStringLiteral(":/MAINICON/mainicon-%1.png").arg(size);
    setWindowIcon(Images::icon(iconFiles));

    connect(bbStart, &TBitBtn::OnClick, this, &TForm1::bbStartClick);
    connect(bbNext, &TBitBtn::OnClick, this, &TForm1::bbNextClick);
    connect(bbStop, &TBitBtn::OnClick, this, &TForm1::bbStopClick);
    connect(bbAuto, &TBitBtn::OnClick, this, &TForm1::bbAutoClick);
    connect(bbPauseAuto, &TBitBtn::OnClick, this, &TForm1::bbPauseAutoClick);
    connect(bbBack, &TBitBtn::OnClick, this, &TForm1::bbBackClick);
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

QList<TPanel *> TForm1::ValueBoxes() const
{
    QList<TPanel *> boxes{z_i, z_k};
    for (TPanel *cell : ZA)
        boxes << cell;
    return boxes;
}

// Builds the code view's lines, binds the cells, shows the program and sets the start-up state.
void TForm1::FormCreate(QObject *)
{
    ACodeString.resize(Program.listing().size());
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
    ShowStartUp();

    bbStart->setEnabled(true);
    bbNext->setEnabled(false);
    bbStop->setEnabled(false);
    bbPauseAuto->setEnabled(false);
    SetMode(RunMode::BeforeRun);
}
