// SPDX-License-Identifier: MIT
#include "TraceBar.h"

#include "VariantBox.h"
#include "engine/Variant.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"
#include "window/Keys.h"

#include "toolkit/Language.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The buttons' places at zoom 1: Start and Next where the demonstration tab has them, Back after them, then
// the count, spaced as Back and the count are there.
constexpr QRect ButtonPlaces[]{{0, 1, 81, 40}, {81, 1, 75, 40}, {168, 1, 75, 40}};
constexpr QRect CountPlace{255, 14, 150, 13};
// The variant's label and box, after the count.
constexpr QRect VariantLabelPlace{420, 14, 50, 13};
constexpr QRect VariantPlace{472, 9, 52, 23};
// The language's label and a button for each language after them, as high as the variant's box.
constexpr QRect LanguageLabelPlace{530, 14, 60, 13};
constexpr QRect LanguagePlace{594, 9, 32, 23};
// What is wrong with the number typed, after the languages, up to the worksheets' button.
constexpr int ComplaintGap = 8;
// The worksheets' button at the bar's right end, as wide as Start, its right edge the table's.
constexpr int SheetsWidth = 81;
// The result's button before it, wider than Start for its longer caption.
constexpr int ResultWidth = 104;

} // namespace

TraceBar::TraceBar(const QList<TBitBtn *> &designed, TLabel *designedCount, QWidget *parent)
    : QWidget(parent), designedCount_(designedCount)
{
    for (TBitBtn *button : designed) {
        auto *standIn = new TBitBtn(this);
        standIn->setText(button->text());
        standIn->setGlyph(button->Glyph());
        standIn->setAccessibleDescription(button->accessibleDescription());
        standIn->setFocusPolicy(button->focusPolicy());
        standIn->setAction(button->action());
        buttons_.append(qMakePair(button, standIn));
    }
    count_ = new TLabel(this);
    count_->setAutoSize(false);

    variantLabel_ = new TLabel(this);
    variantLabel_->setAutoSize(false);
    variantLabel_->setAlignment(taRightJustify);
    variant_ = new VariantBox(this);
    variant_->setObjectName(QStringLiteral("variant"));
    variant_->setRange(0, Variant::Count - 1);
    variant_->setKeyboardTracking(false);
    // Shown only while there is something to say, so that the bar is as designed otherwise; a reader hears it
    // as the box's description.
    complaint_ = new TLabel(this);
    complaint_->setAutoSize(false);
    complaint_->hide();
    connect(variant_, &VariantBox::complaintChanged, this, [this](const QString &complaint) {
        complaint_->setCaption(complaint);
        complaint_->setVisible(!complaint.isEmpty());
        // The line takes the result's place while it shows: the longest, in English, needs it, and a number
        // that names no variant is typed between runs, when the pupil is not handing anything in.
        if (result_)
            result_->setVisible(complaint.isEmpty());
        layOut();
        variant_->setAccessibleDescription(complaint.isEmpty() ? variant_->toolTip() : complaint);
    });

    languageLabel_ = new TLabel(this);
    languageLabel_->setAutoSize(false);
    languageLabel_->setAlignment(taRightJustify);
    languages_ = new QButtonGroup(this);
    // Each language by its code, and by its own name for a screen reader and in its tooltip, which a learner
    // finds whatever the window speaks now.
    for (const QString &code : Language::available()) {
        auto *button = new QPushButton(code.toUpper(), this);
        button->setObjectName(QStringLiteral("language-") + code);
        button->setCheckable(true);
        button->setChecked(code == Language::current());
        button->setAccessibleName(Language::nativeName(code));
        languages_->addButton(button, int(Language::available().indexOf(code)));
    }

    sheets_ = new TBitBtn(this);
    sheets_->setGlyph(QStringLiteral(":/glyphs/sheets.bmp"));
    if (!designed.isEmpty())
        sheets_->setFocusPolicy(designed.first()->focusPolicy());
    connect(sheets_, &QAbstractButton::clicked, this, &TraceBar::sheetsRequested);
    // Nothing to report before the first judged answer.
    result_ = new TBitBtn(this);
    result_->setGlyph(QStringLiteral(":/glyphs/result.bmp"));
    result_->setFocusPolicy(sheets_->focusPolicy());
    result_->setEnabled(false);
    connect(result_, &QAbstractButton::clicked, this, &TraceBar::resultRequested);
    retranslate();
    layOut();
}

void TraceBar::retranslate()
{
    for (const auto &[button, standIn] : buttons_) {
        standIn->setText(button->text());
        standIn->setAccessibleDescription(button->accessibleDescription());
    }
    variantLabel_->setCaption(QCoreApplication::translate("Window", "Вариант:"));
    variant_->setAccessibleName(QCoreApplication::translate("Window", "Вариант"));
    variant_->setToolTip(QCoreApplication::translate("Window",
                                                     "Вариант программы, 0–%1: у каждого ученика свои числа. "
                                                     "Меняется между запусками; 0 — программа урока")
                             .arg(Variant::Count - 1));
    variant_->setAccessibleDescription(complaint_->isHidden() ? variant_->toolTip() : complaint_->Caption());
    languageLabel_->setCaption(QCoreApplication::translate("Window", "Язык:"));
    for (QAbstractButton *button : languages_->buttons()) {
        button->setToolTip(QStringLiteral("%1: %2").arg(
            button->accessibleName(),
            QCoreApplication::translate("Window", "Язык окна и листов; меняется между запусками")));
        button->setAccessibleDescription(button->toolTip());
    }
    sheets_->setText(QCoreApplication::translate("Window", "Листы…"));
    sheets_->setToolTip(Keys::tooltip(Keys::Command::Sheets));
    result_->setText(QCoreApplication::translate("Window", "Результат…"));
    result_->setToolTip(QCoreApplication::translate(
        "Window", "Результат ученика в PDF: имя, вариант, дата, счёт и трассировка с проверенными ответами"));
    result_->setAccessibleDescription(result_->toolTip());
    showCount(designedCount_->Caption());
}

// Returns null for a widget that was not in the constructor's list; FocusStandIn() then falls back
// to the table.
TBitBtn *TraceBar::standIn(const QWidget *designed) const
{
    for (const auto &[button, standIn] : buttons_)
        if (button == designed)
            return standIn;
    return nullptr;
}

void TraceBar::showCount(const QString &count)
{
    count_->setCaption(count);
}

void TraceBar::layOut()
{
    const qreal zoom = Zoom::of(this);
    for (qsizetype n = 0; n < buttons_.size(); ++n) {
        const auto &[button, standIn] = buttons_[n];
        standIn->setFont(button->font());
        standIn->setGeometry(Zoom::scaled(ButtonPlaces[n], zoom));
    }
    count_->setFont(designedCount_->font());
    count_->setGeometry(Zoom::scaled(CountPlace, zoom));
    variantLabel_->setFont(designedCount_->font());
    variantLabel_->setGeometry(Zoom::scaled(VariantLabelPlace, zoom));
    variant_->setFont(designedCount_->font());
    variant_->setGeometry(Zoom::scaled(VariantPlace, zoom));
    languageLabel_->setFont(designedCount_->font());
    languageLabel_->setGeometry(Zoom::scaled(LanguageLabelPlace, zoom));
    for (QAbstractButton *button : languages_->buttons()) {
        button->setFont(designedCount_->font());
        button->setGeometry(
            Zoom::scaled(LanguagePlace.translated(languages_->id(button) * LanguagePlace.width(), 0), zoom));
    }
    if (!buttons_.isEmpty())
        sheets_->setFont(buttons_.first().first->font());
    const QRect place =
        Zoom::scaled(QRect(0, ButtonPlaces[0].y(), SheetsWidth, ButtonPlaces[0].height()), zoom);
    sheets_->setGeometry(place.translated(width() - place.width(), 0));
    if (!buttons_.isEmpty())
        result_->setFont(buttons_.first().first->font());
    const QRect resultPlace =
        Zoom::scaled(QRect(0, ButtonPlaces[0].y(), ResultWidth, ButtonPlaces[0].height()), zoom);
    result_->setGeometry(resultPlace.translated(sheets_->x() - resultPlace.width(), 0));
    complaint_->setFont(designedCount_->font());
    const int afterLanguages =
        LanguagePlace.x() + int(languages_->buttons().size()) * LanguagePlace.width() + ComplaintGap;
    QRect complaint =
        Zoom::scaled(QRect(afterLanguages, LanguageLabelPlace.y(), 0, LanguageLabelPlace.height()), zoom);
    complaint.setRight((result_->isHidden() ? sheets_->x() : result_->x()) - qRound(ComplaintGap * zoom));
    complaint_->setGeometry(complaint);
}
