// SPDX-License-Identifier: MIT
// The exercise: between runs the learner predicts the array's final values in its cells, and the final step
// of a run judges them.

#include "Unit1.h"

#include "IntegerValidator.h"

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
            // An edit takes the last verdict away, which a snapshot of the lesson keeps.
            const bool judged = !engine_.VerdictText().isEmpty();
            engine_.ClearVerdict();
            lbVerdict->setCaption(engine_.VerdictText());
            ShowVerdict();
            DescribeStep();
            if (judged)
                emit lessonChanged();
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
    const std::optional<std::int32_t> predicted = isNumber ? std::optional(value) : std::nullopt;
    PredictionEdit[j]->setText(isNumber ? QString::number(value) : QString());
    const bool changed = engine_.Prediction[j] != predicted;
    engine_.SetPrediction(int(j), predicted);
    shownPredictions_[j] = predicted;
    ExposeBox(ZA[j]);
    if (changed)
        emit lessonChanged();
}

// The predictions as the engine holds them, where they are not what the boxes show: after a new variant or a
// restored lesson.
void TForm1::ShowPredictions()
{
    if (engine_.Prediction == shownPredictions_)
        return;
    shownPredictions_ = engine_.Prediction;
    if (!PredictionEdit[0]) {
        MakePredictionEdits();
        OfferCells(offered_);
    }
    for (int j = 0; j <= 10; ++j) {
        const std::optional<std::int32_t> &p = engine_.Prediction[j];
        PredictionEdit[j]->setText(p ? QString::number(*p) : QString());
        ExposeBox(ZA[j]);
    }
}

void TForm1::TakeCells()
{
    OfferCells(false);
    offered_ = false;
    cellsTaken_ = true;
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

void TForm1::ShowVerdict()
{
    using Judgement = Engine::Judgement;
    const auto &Verdict = engine_.Verdict;
    shownVerdict_ = Verdict;
    for (int j = 0; j <= 10; ++j) {
        IndexLabel[j]->setEnabled(Verdict[j] != Judgement::None);
        IndexLabel[j]->setFontColor(Verdict[j] == Judgement::Right   ? clGreen
                                    : Verdict[j] == Judgement::Wrong ? clRed
                                                                     : clWindowText);
        ExposeBox(ZA[j]);
    }
}
