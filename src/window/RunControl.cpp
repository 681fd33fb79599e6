// SPDX-License-Identifier: MIT
// The window's run commands: the six buttons and the timer's tick go to the engine, which sets the buttons
// they concern; the window keeps the focus where the learner wants it and draws the lesson.

#include "Unit1.h"

#include <QAction>
#include <QPointer>

void TForm1::bbStartClick(QObject *)
{
    if (!TakeTypedVariant())
        return;
    const FocusFollows focus(this, bbNext);
    // The run shows the program's own values in the cells.
    TakeCells();
    engine_.bbStartClick();
    ShowLesson();
}

// A step that ends the run leaves the focus on Start before the cells take predictions again, so that it
// never passes through a cell.
void TForm1::bbNextClick(QObject *)
{
    {
        const FocusFollows focus(this, bbStart);
        engine_.bbNextClick();
    }
    ShowLesson();
}

void TForm1::bbAutoClick(QObject *)
{
    if (!TakeTypedVariant())
        return;
    const FocusFollows focus(this, bbPauseAuto);
    TakeCells();
    engine_.bbAutoClick();
    ShowLesson();
}

void TForm1::bbPauseAutoClick(QObject *)
{
    const FocusFollows focus(this, bbPauseAuto);
    engine_.bbPauseAutoClick();
    ShowLesson();
}

void TForm1::bbStopClick(QObject *)
{
    const FocusFollows focus(this, bbStart);
    {
        const FocusFollows ending(this, bbStart);
        engine_.bbStopClick();
    }
    ShowLesson();
}

void TForm1::Timer1Timer(QObject *)
{
    {
        const FocusFollows focus(this, bbStart);
        engine_.Timer1Timer();
    }
    ShowLesson();
}

void TForm1::bbBackClick(QObject *)
{
    GoToStep(engine_.Shown.step - 1);
}

void TForm1::GoToStep(int k)
{
    if (!MayGoBack() || !TakeTypedVariant() || k < 1 || k >= engine_.Shown.step)
        return;
    const FocusFollows focus(this, bbNext);
    // Back into a run that ended, whose cells show the program's own values again.
    if (engine_.RunEnded())
        TakeCells();
    engine_.GoToStep(k);
    ShowLesson();
}

void TForm1::SetEnabled(RunButton button, bool on)
{
    switch (button) {
    case RunButton::Start:
        actStart->setEnabled(on);
        break;
    case RunButton::Next:
        actNext->setEnabled(on);
        break;
    case RunButton::Stop:
        actStop->setEnabled(on);
        break;
    case RunButton::Auto:
        actAuto->setEnabled(on);
        break;
    case RunButton::PauseAuto:
        actPauseAuto->setEnabled(on);
        break;
    }
}

void TForm1::SetTimerEnabled(bool on)
{
    Timer1->setEnabled(on);
}

bool TForm1::SetVariant(int number)
{
    const int before = engine_.Program.number;
    if ((variantKept_ && number != before) || !engine_.SetVariant(number)) {
        ShowVariantChoice();
        return false;
    }
    if (engine_.Program.number == before)
        return true;
    ShowLesson();
    return true;
}

// The focus lands where the commands that led to the restored lesson would have left it: on Next in a run by
// hand, on Pause in an automatic one, on Start between runs. Left on a button the restore disables, it would
// go along the tab chain into the screen box, which keeps PageDown and the arrows, and a remote's Next would
// do nothing until a click.
bool TForm1::restoreLesson(const QByteArray &doc, QString *reason)
{
    const QPointer<QWidget> focused = focusWidget();
    if (!engine_.restoreLesson(doc, reason))
        return false;
    QWidget *next = engine_.Mode == RunMode::Manual      ? bbNext
                    : engine_.Mode == RunMode::Automatic ? bbPauseAuto
                                                         : bbStart;
    if (focused && (!focused->isEnabled() || focused->isHidden()))
        FocusStandIn(next)->setFocus(Qt::OtherFocusReason);
    ShowLesson();
    return true;
}
