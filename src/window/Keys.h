// SPDX-License-Identifier: MIT
// The window's keys: each command with the keys that give it. The shortcuts, the buttons' tooltips and the
// key lists of the README and the manual page are all made from, or held equal to, this one table.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

namespace Keys {

enum class Command {
    Next,
    Back,
    FirstStep,
    Start,
    Auto,
    Pause,
    Stop,
    // The keys that press the focused button, which the buttons handle themselves: no shortcut of the window.
    FocusedButton,
    ProjectorView,
    ZoomIn,
    ZoomOut,
    ZoomBack,
    // The dialog that writes the pupils' worksheets.
    Sheets,
};

struct Entry
{
    Command command;
    // The command as people name it: a run command by its button's caption. The README's and the manual
    // page's description of the command begins with it. This is the source's text; tooltip() gives it in the
    // language set.
    QString name;
    QList<QKeySequence> keys;
};

// Every command with its keys, in the order that people are told them.
const QList<Entry> &table();
const Entry &entry(Command command);

// The command that a key of the table gives, if any.
std::optional<Command> commandOf(QKeyCombination key);

// A key as people write it: "PageDown", "→", "Esc", "Shift+F5", "Ctrl+Plus"; a letter key with the letter it
// bears on the Russian layout too, "P/З", as it acts by its place on every layout.
QString written(const QKeySequence &key);
// The letter key of a US keyboard that types `text` on the Russian layout (ЙЦУКЕН), either case: "з" is
// Qt::Key_P; Qt::Key_unknown for any other text.
Qt::Key onRussianLayout(const QString &text);

// A button's tooltip: the name of its command and every key of it, as "Next (PageDown, →, F7, F8)".
QString tooltip(Command command);

} // namespace Keys
