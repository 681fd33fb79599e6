// SPDX-License-Identifier: MIT
// The window's keyboard: its shortcuts, made from the table of keys, the command each gives, the letter keys
// by their place, and which box keeps which keys.

#include "Keys.h"
#include "Unit1.h"

#include "toolkit/Platform.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

// The shortcuts belong to the window, not to a page: they act on every tab and while the tab strip has the
// focus. Only a box that claims a key before the shortcuts do (by ShortcutOverride) keeps it: an editable box
// every key it types or edits with, and the read-only text boxes the keys that move the caret (TMemo::event),
// by which a screen reader reads them line by line.
// A run key clicks its button, so it does nothing while its button is disabled; Home, which has no button,
// goes to step 1 where Back could go back.
void TForm1::CreateKeys()
{
    using Keys::Command;
    for (const Keys::Entry &entry : Keys::table()) {
        if (entry.command == Command::FocusedButton)
            continue;
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(entry.keys);
        connect(shortcut, &QShortcut::activated, this,
                [this, command = entry.command] { KeyCommand(command); });
    }
    ShowKeyTips();
}

void TForm1::ShowKeyTips()
{
    using Keys::Command;
    actNext->setToolTip(Keys::tooltip(Command::Next));
    actBack->setToolTip(Keys::tooltip(Command::Back));
    actStart->setToolTip(Keys::tooltip(Command::Start));
    actAuto->setToolTip(Keys::tooltip(Command::Auto));
    actPauseAuto->setToolTip(Keys::tooltip(Command::Pause));
    actStop->setToolTip(Keys::tooltip(Command::Stop));
}

void TForm1::KeyCommand(Keys::Command command)
{
    using Keys::Command;
    switch (command) {
    case Command::Next:
        NextKey();
        break;
    case Command::Back:
        actBack->trigger();
        break;
    case Command::FirstStep:
        GoToStep(1);
        break;
    case Command::Start:
        actStart->trigger();
        break;
    case Command::Auto:
        actAuto->trigger();
        break;
    case Command::Pause:
        actPauseAuto->trigger();
        break;
    case Command::Stop:
        actStop->trigger();
        break;
    case Command::FocusedButton:
        break;
    case Command::ProjectorView:
        SetProjectorView(!ProjectorView());
        break;
    case Command::ZoomIn:
        StepZoom(+1);
        break;
    case Command::ZoomOut:
        StepZoom(-1);
        break;
    case Command::ZoomBack:
        StepZoom(0);
        break;
    case Command::Sheets:
        ShowSheetsDialog();
        break;
    }
}

// A letter key of the table acts by its place on the keyboard, so that P pauses on the Russian layout too,
// where it types "з": a key press that no shortcut took reaches the window here, before any widget. Qt
// matches the shortcuts by the letter typed, and by the letters of the other layouts only where the system
// has a Latin one beside. As with the letter itself, a box that claims the key (a cell typing "з") keeps it.
bool TForm1::LetterKeyByPlace(const QKeyEvent &event)
{
    // Wine in a UTF-8 locale gives the Russian layout's letter keys made-up scan codes and virtual keys: only
    // the letter typed tells which key it was.
    Qt::Key letter = Platform::physicalLetter(event);
    if (letter == Qt::Key_unknown)
        letter = Keys::onRussianLayout(event.text());
    if (letter == Qt::Key_unknown || letter == event.key())
        return false;
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const std::optional<Keys::Command> command = Keys::commandOf(QKeyCombination(chord, letter));
    if (!command)
        return false;
    if (QWidget *focus = QApplication::focusWidget()) {
        QKeyEvent claim(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.nativeScanCode(),
                        event.nativeVirtualKey(), event.nativeModifiers(), event.text(), event.isAutoRepeat(),
                        event.count());
        claim.ignore();
        QApplication::sendEvent(focus, &claim);
        if (claim.isAccepted())
            return false;
    }
    KeyCommand(*command);
    return true;
}

// The window's own native window exists once it is shown; key presses reach it before any widget.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    windowHandle()->installEventFilter(this);
}

// Between runs the Next keys start one, so that a remote's one key plays the whole lesson; at the end of a
// run the finished run stays on show, and only Start begins another.
void TForm1::NextKey()
{
    if (engine_.Mode == RunMode::Manual)
        actNext->trigger();
    else if (engine_.Mode == RunMode::BeforeRun || engine_.Mode == RunMode::Stopped)
        actStart->trigger();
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
    // The listing takes its size from the zoom, and the variant's mark on it follows.
    if (watched == Memo1 && event->type() == QEvent::Resize)
        PlaceVariantMark();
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
