// SPDX-License-Identifier: MIT
// The window's language: every text shown again in the language now set, and the choice of another between
// runs.

#include "Unit1.h"

#include "SheetsDialog.h"
#include "TraceBar.h"
#include "TracePage.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Language.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>
#include <QToolButton>

#include <utility>

namespace {

// One of Qt's own texts in the language set, from Qt's translation rather than the program's files.
QString qtText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void TForm1::Retranslate()
{
    // The form's own texts, and its faces' names and glyphs again, which leave the zoom's sizes as they are.
    retranslateUi(this);
    designedTitle_ = windowTitle();
    designedTask_ = Label4->Caption();
    ShowProgram();
    PageControl1->setTabText(PageControl1->indexOf(traceSheet_),
                             QCoreApplication::translate("Window", "Трассировка"));
    // The commands' names for assistive technology, as their buttons now have them.
    for (const auto &[action, button] : {std::pair{actStart, bbStart},
                                         {actNext, bbNext},
                                         {actStop, bbStop},
                                         {actAuto, bbAuto},
                                         {actPauseAuto, bbPauseAuto},
                                         {actBack, bbBack}})
        action->setText(button->text());
    ShowKeyTips();
    NamePredictionEdits();
    lbVerdict->setCaption(engine_.VerdictText());
    // The screen's last line after a run is the window's, not the program's: it speaks the window's language.
    if ((engine_.Mode == RunMode::Stopped || engine_.Mode == RunMode::Ended) &&
        !engine_.Shown.screenLines.isEmpty())
        engine_.Shown.screenLines.last() = EndMessage();
    Accessibility::setLabelFor(Label8, mOut);
    // Qt names the tab strip's scroll buttons once, as it makes them.
    if (auto *left = PageControl1->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton")))
        left->setAccessibleName(qtText("QTabBar", "Scroll Left"));
    if (auto *right = PageControl1->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollRightButton")))
        right->setAccessibleName(qtText("QTabBar", "Scroll Right"));
    CodePanel->setAccessibleName(QCoreApplication::translate("Step", "Программа"));
    for (TPanel *box : ValueBoxes())
        ExposeBox(box);
    // The sheets' dialog is made again, in the language now set, the next time it is asked for.
    if (sheetsDialog_ && !sheetsDialog_->isVisible())
        sheetsDialog_->deleteLater();
    DrawShown();
    if (tracePage_) {
        tracePage_->retranslate();
        ShowLanguageChoice();
    }
}

void TForm1::ConnectLanguageChoice()
{
    QButtonGroup *languages = tracePage_->runBar()->languages();
    connect(languages, &QButtonGroup::idClicked, this, [this](int id) {
        if (MayChangeVariant())
            Language::set(Language::available().value(id));
        else
            ShowLanguageChoice();
    });
    ShowLanguageChoice();
}
