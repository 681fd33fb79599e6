// SPDX-License-Identifier: MIT
// The exercise: between runs the learner predicts the array's final values in its cells, and the final step
// of a run judges them.

#include "window/Unit1.h"

#include "engine/IntegerValidator.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWindow>

namespace {

// A predicted value as the learner reads it: grey and slanted, unlike the program's own maroon upright
// values, and smaller too, so that a slanted "10" stands whole in the narrow cells.
constexpr TColor PredictionColor = clGray;

QFont predictionFont(QFont cellFont)
{
    cellFont.setBold(false);
    cellFont.setItalic(true);
    cellFont.setPixelSize(cellFont.pixelSize() * 4 / 5);
    return cellFont;
}

// What resting the mouse on a cell between runs says.
QString predictionTip(int j)
{
    return QCoreApplication::translate("Prediction",
                                       "Введите прогноз: чему будет равен A[%1] в конце программы")
        .arg(j);
}

} // namespace

// The cells take the focus in the order Tab and Shift+Tab go through them, between the screen and the
// buttons; the boxes come the first time the learner enters a cell, so a window that is only watched pays
// nothing for them.
void TForm1::CreatePredictionEdits()
{
    IndexLabel = {Label5,  Label18, Label10, Label11, Label12, Label13,
                  Label14, Label15, Label16, Label17, Label6};
    OfferCells(true);
    QWidget *before = mOut;
    for (TPanel *cell : ZA) {
        cell->installEventFilter(this);
        QWidget::setTabOrder(before, cell);
        before = cell;
    }
    QWidget::setTabOrder(before, bbStart);
}

void TForm1::MakePredictionEdits()
{
    auto *validator = new IntegerValidator(this);
    QWidget *before = mOut;
    for (int j = 0; j <= 10; ++j) {
        auto *edit = new TInplaceEdit(ZA[j], predictionFont);
        edit->setObjectName(QStringLiteral("prediction%1").arg(j));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, toQColor(clInfoBk));
        colours.setColor(QPalette::Text, toQColor(PredictionColor));
        edit->setPalette(colours);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(validator);
        edit->show();
        connect(edit, &TInplaceEdit::OnExit, this, &TForm1::PredictionEditExit);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            ClearVerdict();
            DescribeStep();
        });
        PredictionEdit[j] = edit;
        // The box takes the cell's place in the order of the focus.
        ZA[j]->setFocusPolicy(Qt::NoFocus);
        QWidget::setTabOrder(before, edit);
        before = edit;
    }
    QWidget::setTabOrder(before, bbStart);
    NamePredictionEdits();
}

// Before the boxes are made, a click into a cell makes them and puts the focus in the cell's box, and a cell
// that takes the focus hands it to its box. A cell never takes the focus by a click (nor by Tab, below): Qt
// would tell assistive technology of the cell's focus after the box's, and a screen reader would take the
// cell for the focus.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own key presses, before any widget has them (Keys.cpp).
    if (watched == windowHandle() && event->type() == QEvent::KeyPress)
        return LetterKeyByPlace(*static_cast<QKeyEvent *>(event)) || QWidget::eventFilter(watched, event);
    const auto j = std::find(ZA.begin(), ZA.end(), watched) - ZA.begin();
    if (j > 10)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && !PredictionEdit[j] &&
        ZA[j]->focusPolicy() != Qt::NoFocus) {
        MakePredictionEdits();
        PredictionEdit[j]->setFocus(Qt::MouseFocusReason);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (!PredictionEdit[j])
            MakePredictionEdits();
        PredictionEdit[j]->setFocus(static_cast<QFocusEvent *>(event)->reason());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Tab and Shift+Tab find the boxes themselves, made before the focus moves, so that the focus goes straight
// to a box and no cell is ever told to have it.
bool TForm1::focusNextPrevChild(bool next)
{
    if (!PredictionEdit[0] && ZA[0]->focusPolicy() != Qt::NoFocus)
        MakePredictionEdits();
    return QWidget::focusNextPrevChild(next);
}

// What the learner typed stands as the cell's prediction, written as the program would write the number; a
// lone minus is no number and leaves the cell without a prediction.
void TForm1::PredictionEditExit(QObject *Sender)
{
    const auto j = std::find(PredictionEdit.begin(), PredictionEdit.end(), Sender) - PredictionEdit.begin();
    if (j > 10)
        return;
    bool isNumber = false;
    const std::int32_t value = PredictionEdit[j]->text().toInt(&isNumber);
    Prediction[j] = isNumber ? std::optional(value) : std::nullopt;
    PredictionEdit[j]->setText(isNumber ? QString::number(value) : QString());
    ExposeBox(ZA[j]);
}

void TForm1::TakePredictions()
{
    OfferCells(false);
    ClearVerdict();
}

void TForm1::OfferPredictions()
{
    OfferCells(true);
    if (std::any_of(Prediction.begin(), Prediction.end(), [](const auto &p) { return p.has_value(); }))
        lbVerdict->setCaption(
            QCoreApplication::translate("Prediction", "Ответ проверяется в конце программы"));
    ShowVerdict();
}

// Lets the learner into the cells, or keeps them out: each cell's tooltip, and its box where the learner has
// had one, else the cell itself takes the focus.
void TForm1::OfferCells(bool on)
{
    for (int j = 0; j <= 10; ++j) {
        ZA[j]->setToolTip(on ? predictionTip(j) : QString());
        if (PredictionEdit[j])
            PredictionEdit[j]->setVisible(on);
        else
            ZA[j]->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    }
}

// Each predicted cell against the value the program left in the array; the verdict stands until the learner
// edits a prediction or starts a run.
void TForm1::JudgePredictions()
{
    int predicted = 0, right = 0;
    for (int j = 0; j <= 10; ++j) {
        Verdict[j] = !Prediction[j]           ? Judgement::None
                     : *Prediction[j] == A[j] ? Judgement::Right
                                              : Judgement::Wrong;
        predicted += Verdict[j] != Judgement::None;
        right += Verdict[j] == Judgement::Right;
    }
    if (predicted > 0)
        RetranslateVerdict();
    ShowVerdict();
}

void TForm1::RetranslateVerdict()
{
    int predicted = 0, right = 0;
    for (int j = 0; j <= 10; ++j) {
        predicted += Verdict[j] != Judgement::None;
        right += Verdict[j] == Judgement::Right;
    }
    if (predicted > 0)
        lbVerdict->setCaption(
            right == 11
                ? QCoreApplication::translate("Prediction", "Все ответы верны!")
                : QCoreApplication::translate("Prediction", "Верно %1 из %2").arg(right).arg(predicted));
    else if (!lbVerdict->Caption().isEmpty())
        lbVerdict->setCaption(
            QCoreApplication::translate("Prediction", "Ответ проверяется в конце программы"));
}

void TForm1::NamePredictionEdits()
{
    for (int j = 0; j <= 10; ++j) {
        if (!ZA[j]->toolTip().isEmpty())
            ZA[j]->setToolTip(predictionTip(j));
        if (TInplaceEdit *edit = PredictionEdit[j]) {
            edit->setToolTip(predictionTip(j));
            // What a screen reader says as the box takes the focus: which cell, and what to type there.
            edit->setAccessibleName(QCoreApplication::translate("Prediction", "прогноз A[%1]").arg(j));
            edit->setAccessibleDescription(predictionTip(j));
        }
    }
}

void TForm1::ClearVerdict()
{
    Verdict.fill(Judgement::None);
    lbVerdict->setCaption(QString());
    ShowVerdict();
}

void TForm1::ShowVerdict()
{
    for (int j = 0; j <= 10; ++j) {
        IndexLabel[j]->setEnabled(Verdict[j] != Judgement::None);
        IndexLabel[j]->setFontColor(Verdict[j] == Judgement::Right   ? clGreen
                                    : Verdict[j] == Judgement::Wrong ? clRed
                                                                     : clWindowText);
        ExposeBox(ZA[j]);
    }
}
