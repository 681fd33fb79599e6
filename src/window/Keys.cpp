// SPDX-License-Identifier: MIT
// The window's keys: the table, and the names and tooltips made from it. The window's shortcuts made from it
// are in Keyboard.cpp.

#include "Keys.h"

#include <QCoreApplication>
#include <QStringList>

namespace Keys {

namespace {

// The Russian layout's letters on the keys of A to Z: school PCs are often left on it.
const QString RussianLetters = QStringLiteral("ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ");

} // namespace

const QList<Entry> &table()
{
    // As a keyboard or a presentation remote sends them: a remote sends PageDown and PageUp for its arrows,
    // F5 or Shift+F5 to start a slide show and Esc to end it.
    static const QList<Entry> keys{
        {Command::Next,
         QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Next")),
         {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_F7, Qt::Key_F8}},
        {Command::Back, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Back")), {Qt::Key_PageUp, Qt::Key_Left}},
        {Command::FirstStep, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Go to step 1")), {Qt::Key_Home}},
        {Command::Start,
         QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Start")),
         {Qt::Key_F5, Qt::SHIFT | Qt::Key_F5}},
        {Command::Auto, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Auto")), {Qt::Key_F9}},
        {Command::Pause, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Pause")), {Qt::Key_Pause, Qt::Key_P}},
        {Command::Stop,
         QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Stop")),
         {Qt::Key_Escape, Qt::CTRL | Qt::Key_F2}},
        {Command::FocusedButton,
         QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Press the focused button")),
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}},
        {Command::ProjectorView, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Projector view")), {Qt::Key_F11}},
        {Command::ZoomIn,
         QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Zoom in")),
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
        {Command::ZoomOut, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Zoom out")), {Qt::CTRL | Qt::Key_Minus}},
        {Command::ZoomBack, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Zoom back")), {Qt::CTRL | Qt::Key_0}},
        // Printing's key in every program; named by the trace bar's button for it.
        {Command::Sheets, QStringLiteral(QT_TRANSLATE_NOOP("Keys", "Листы")), {Qt::CTRL | Qt::Key_P}},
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

std::optional<Command> commandOf(QKeyCombination key)
{
    for (const Entry &e : table())
        if (e.keys.contains(QKeySequence(key)))
            return e.command;
    return std::nullopt;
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
    if (chord.key() >= Qt::Key_A && chord.key() <= Qt::Key_Z) {
        const int letter = chord.key() - Qt::Key_A;
        return modifiers + QChar(u'A' + letter) + QLatin1Char('/') + RussianLetters[letter];
    }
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

Qt::Key onRussianLayout(const QString &text)
{
    if (text.size() != 1)
        return Qt::Key_unknown;
    const qsizetype letter = RussianLetters.indexOf(text.toUpper());
    return letter < 0 ? Qt::Key_unknown : Qt::Key(Qt::Key_A + letter);
}

QString tooltip(Command command)
{
    const Entry &e = entry(command);
    QStringList keys;
    for (const QKeySequence &key : e.keys)
        keys << written(key);
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Keys", e.name.toUtf8().constData()),
                                         keys.join(QStringLiteral(", ")));
}

} // namespace Keys
