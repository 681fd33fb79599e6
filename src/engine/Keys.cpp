// SPDX-License-Identifier: MIT
// The window's keys: the table, and the shortcuts and tooltips made from it.

#include "Keys.h"

#include "window/Unit1.h"

#include <QShortcut>
#include <functional>

namespace Keys {

const QList<Entry> &table()
{
    // As a keyboard or a presentation remote sends them: a remote sends PageDown and PageUp for its arrows,
    // F5 or Shift+F5 to start a slide show and Esc to end it.
    static const QList<Entry> keys{
        {Command::Next, QStringLiteral("Next"), {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_F7, Qt::Key_F8}},
        {Command::Back, QStringLiteral("Back"), {Qt::Key_PageUp, Qt::Key_Left}},
        {Command::FirstStep, QStringLiteral("Go to step 1"), {Qt::Key_Home}},
        {Command::Start, QStringLiteral("Start"), {Qt::Key_F5, Qt::SHIFT | Qt::Key_F5}},
        {Command::Auto, QStringLiteral("Auto"), {Qt::Key_F9}},
        {Command::Pause, QStringLiteral("Pause"), {Qt::Key_Pause, Qt::Key_P}},
        {Command::Stop, QStringLiteral("Stop"), {Qt::Key_Escape, Qt::CTRL | Qt::Key_F2}},
        {Command::FocusedButton,
         QStringLiteral("Press the focused button"),
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}},
        {Command::ProjectorView, QStringLiteral("Projector view"), {Qt::Key_F11}},
        {Command::ZoomIn, QStringLiteral("Zoom in"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
        {Command::ZoomOut, QStringLiteral("Zoom out"), {Qt::CTRL | Qt::Key_Minus}},
        {Command::ZoomBack, QStringLiteral("Zoom back"), {Qt::CTRL | Qt::Key_0}},
    };
    return keys;
}

const Entry &entry(Command command)
{
    for (const Entry &e : table())
        if (e.command == command)
            return e;
    qFatal("a command without keys");
}

QString written(const QKeySequence &key)
{
    const QKeyCombination chord = key[0];
    QString modifiers;
    if (chord.keyboardModifiers() & Qt::ControlModifier)
        modifiers += QStringLiteral("Ctrl+");
    if (chord.keyboardModifiers() & Qt::AltModifier)
        modifiers += QStringLiteral("Alt+");
    if (chord.keyboardModifiers() & Qt::ShiftModifier)
        modifiers += QStringLiteral("Shift+");
    switch (chord.key()) {
    case Qt::Key_PageDown:
        return modifiers + QStringLiteral("PageDown");
    case Qt::Key_PageUp:
        return modifiers + QStringLiteral("PageUp");
    case Qt::Key_Right:
        return modifiers + QStringLiteral("→");
    case Qt::Key_Left:
        return modifiers + QStringLiteral("←");
    case Qt::Key_Plus:
        return modifiers + QStringLiteral("Plus");
    case Qt::Key_Minus:
        return modifiers + QStringLiteral("Minus");
    default:
        return modifiers + QKeySequence(chord.key()).toString(QKeySequence::PortableText);
    }
}

QString tooltip(Command command)
{
    const Entry &e = entry(command);
    QStringList keys;
    for (const QKeySequence &key : e.keys)
        keys << written(key);
    return QStringLiteral("%1 (%2)").arg(e.name, keys.join(QStringLiteral(", ")));
}

} // namespace Keys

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
        std::function<void()> command;
        switch (entry.command) {
        case Command::Next:
            command = [this] { NextKey(); };
            break;
        case Command::Back:
            command = [this] { bbBack->click(); };
            break;
        case Command::FirstStep:
            command = [this] { GoToStep(1); };
            break;
        case Command::Start:
            command = [this] { bbStart->click(); };
            break;
        case Command::Auto:
            command = [this] { bbAuto->click(); };
            break;
        case Command::Pause:
            command = [this] { bbPauseAuto->click(); };
            break;
        case Command::Stop:
            command = [this] { bbStop->click(); };
            break;
        case Command::FocusedButton:
            continue;
        case Command::ProjectorView:
            command = [this] { SetProjectorView(!ProjectorView()); };
            break;
        case Command::ZoomIn:
            command = [this] { StepZoom(+1); };
            break;
        case Command::ZoomOut:
            command = [this] { StepZoom(-1); };
            break;
        case Command::ZoomBack:
            command = [this] { StepZoom(0); };
            break;
        }
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(entry.keys);
        connect(shortcut, &QShortcut::activated, this, command);
    }
    bbNext->setToolTip(Keys::tooltip(Command::Next));
    bbBack->setToolTip(Keys::tooltip(Command::Back));
    bbStart->setToolTip(Keys::tooltip(Command::Start));
    bbAuto->setToolTip(Keys::tooltip(Command::Auto));
    bbPauseAuto->setToolTip(Keys::tooltip(Command::Pause));
    bbStop->setToolTip(Keys::tooltip(Command::Stop));
}

// Between runs the Next keys start one, so that a remote's one key plays the whole lesson; at the end of a
// run the finished run stays on show, and only Start begins another.
void TForm1::NextKey()
{
    if (Mode == RunMode::Manual)
        bbNext->click();
    else if (Mode == RunMode::BeforeRun || Mode == RunMode::Stopped)
        bbStart->click();
}
