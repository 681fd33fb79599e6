// SPDX-License-Identifier: MIT
#include "TraceBar.h"

#include "engine/Keys.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"

#include <QEvent>

namespace {

// The buttons' places at zoom 1: Start and Next where the demonstration tab has them, Back after them, then
// the count, spaced as Back and the count are there.
constexpr QRect ButtonPlaces[]{{0, 1, 81, 40}, {81, 1, 75, 40}, {168, 1, 75, 40}};
constexpr QRect CountPlace{255, 14, 150, 13};
// The worksheets' button at the bar's right end, as wide as Start, its right edge the table's: the room
// between it and the count is left for what the bar may hold later.
constexpr int SheetsWidth = 81;

} // namespace

TraceBar::TraceBar(const QList<TBitBtn *> &designed, TLabel *designedCount, QWidget *parent)
    : QWidget(parent), designedCount_(designedCount)
{
    for (TBitBtn *button : designed) {
        auto *standIn = new TBitBtn(this);
        standIn->setText(button->text());
        standIn->setGlyph(button->Glyph());
        standIn->setToolTip(button->toolTip());
        standIn->setEnabled(button->isEnabled());
        standIn->setFocusPolicy(button->focusPolicy());
        connect(standIn, &QAbstractButton::clicked, button, &QAbstractButton::click);
        button->installEventFilter(this);
        buttons_.append(qMakePair(button, standIn));
    }
    count_ = new TLabel(this);
    count_->setAutoSize(false);
    sheets_ = new TBitBtn(this);
    sheets_->setText(QStringLiteral("Листы…"));
    sheets_->setGlyph(QStringLiteral(":/glyphs/sheets.bmp"));
    sheets_->setToolTip(Keys::tooltip(Keys::Command::Sheets));
    if (!designed.isEmpty())
        sheets_->setFocusPolicy(designed.first()->focusPolicy());
    connect(sheets_, &QAbstractButton::clicked, this, &TraceBar::sheetsRequested);
    showCount();
    layOut();
}

TBitBtn *TraceBar::standIn(const QWidget *designed) const
{
    for (const auto &[button, standIn] : buttons_)
        if (button == designed)
            return standIn;
    return nullptr;
}

void TraceBar::showCount()
{
    count_->setCaption(designedCount_->Caption());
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
    if (!buttons_.isEmpty())
        sheets_->setFont(buttons_.first().first->font());
    const QRect place =
        Zoom::scaled(QRect(0, ButtonPlaces[0].y(), SheetsWidth, ButtonPlaces[0].height()), zoom);
    sheets_->setGeometry(place.translated(width() - place.width(), 0));
}

bool TraceBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTipChange)
        if (TBitBtn *standIn = this->standIn(static_cast<QWidget *>(watched))) {
            const auto *button = static_cast<const QWidget *>(watched);
            standIn->setEnabled(button->isEnabled());
            standIn->setToolTip(button->toolTip());
        }
    return QWidget::eventFilter(watched, event);
}
