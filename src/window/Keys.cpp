// SPDX-License-Identifier: MIT
// The window's keys: the table, and the shortcuts and tooltips made from it.

#include "Keys.h"

#include "toolkit/Platform.h"
#include "window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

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
