// SPDX-License-Identifier: MIT
// The exercise: between runs the learner predicts the array's final values in its cells, and the final step
// of a run judges them.

#include "window/Unit1.h"

#include <QValidator>
#include <limits>

namespace {

// A whole number that the demonstrated program's integers can hold, or nothing. Every other keystroke is
// refused, so a letter, a second minus or a digit too many never reaches the box.
class IntegerValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (input.isEmpty())
            return Acceptable;
        if (input == QLatin1String("-"))
            return Intermediate;
        static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,10}$"));
        if (!integer.match(input).hasMatch())
            return Invalid;
        const qlonglong value = input.toLongLong();
        return value >= std::numeric_limits<std::int32_t>::min() &&
                       value <= std::numeric_limits<std::int32_t>::max()
                   ? Acceptable
                   : Invalid;
    }
};

// A predicted value as the learner reads it: grey and slanted, unlike the program's own maroon upright
// values.
constexpr TColor PredictionColor = clGray;

} // namespace

void TForm1::CreatePredictionEdits()
{
    IndexLabel = {Label5,  Label18, Label10, Label11, Label12, Label13,
                  Label14, Label15, Label16, Label17, Label6};
    auto *validator = new IntegerValidator(this);
    for (int j = 0; j <= 10; ++j) {
        auto *edit = new TInplaceEdit(ZA[j]);
        edit->setObjectName(QStringLiteral("prediction%1").arg(j));
        // Smaller than the program's values too, so that a slanted "10" stands whole in the narrow cells.
        QFont font = ZA[j]->font();
        font.setBold(false);
        font.setItalic(true);
        font.setPixelSize(font.pixelSize() * 4 / 5);
        edit->setFont(font);
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, toQColor(clInfoBk));
        colours.setColor(QPalette::Text, toQColor(PredictionColor));
        edit->setPalette(colours);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(validator);
        edit->setToolTip(QStringLiteral("Введите прогноз: чему будет равен A[%1] в конце программы").arg(j));
        edit->setAccessibleName(QStringLiteral("прогноз A[%1]").arg(j));
        edit->setAlign(alClient);
        connect(edit, &TInplaceEdit::OnExit, this, &TForm1::PredictionEditExit);
        connect(edit, &QLineEdit::textEdited, this, &TForm1::ClearVerdict);
        PredictionEdit[j] = edit;
    }
    // Tab and Shift+Tab go through the cells between the screen and the buttons.
    QWidget::setTabOrder(mOut, PredictionEdit[0]);
    for (int j = 1; j <= 10; ++j)
        QWidget::setTabOrder(PredictionEdit[j - 1], PredictionEdit[j]);
    QWidget::setTabOrder(PredictionEdit[10], bbStart);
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
    for (TInplaceEdit *edit : PredictionEdit)
        edit->hide();
    ClearVerdict();
}

void TForm1::OfferPredictions()
{
    for (TInplaceEdit *edit : PredictionEdit)
        edit->show();
    if (std::any_of(Prediction.begin(), Prediction.end(), [](const auto &p) { return p.has_value(); }))
        lbVerdict->setCaption(QStringLiteral("Ответ проверяется в конце программы"));
    ShowVerdict();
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
        lbVerdict->setCaption(right == 11 ? QStringLiteral("Все ответы верны!")
                                          : QStringLiteral("Верно %1 из %2").arg(right).arg(predicted));
    ShowVerdict();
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
    DescribeStep();
}
