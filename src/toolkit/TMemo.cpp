// SPDX-License-Identifier: MIT
#include "TMemo.h"

#include "Fonts.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace {

// Line breaks in the form that every text copied from the window carries.
QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

TMemo::TMemo(QWidget *parent) : QTextEdit(parent), TControl(this)
{
    setTabChangesFocus(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setScrollBars(ssNone);
    setColor(clWindow);
}

QStringList TMemo::Lines() const
{
    QStringList lines;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        lines << b.text();
    // A final line break leaves an empty block that is no line of the text.
    if (lines.size() == 1 && lines.first().isEmpty())
        lines.clear();
    return lines;
}

void TMemo::setLines(const QStringList &lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

QString TMemo::Text() const
{
    return withCrLf(toPlainText());
}

void TMemo::setColor(TColor color)
{
    color_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(color));
    setPalette(pal);
}

void TMemo::setScrollBars(TScrollStyle style)
{
    scrollBars_ = style;
    const bool v = style == ssVertical || style == ssBoth;
    const bool h = style == ssHorizontal || style == ssBoth;
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::setReadOnly(bool on)
{
    QTextEdit::setReadOnly(on);
    if (on)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// One edit replaces what lies between the common start and the common end of the two texts: assistive
// technology hears exactly what was added or taken away, and new rows take the fixed height of the row they
// split from.
void TMemo::showText(const QString &text, int caret)
{
    const QString shown = toPlainText();
    const qsizetype common = qMin(shown.size(), text.size());
    qsizetype head = 0;
    while (head < common && shown[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < common - head && shown[shown.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    if (head < shown.size() - tail || head < text.size() - tail) {
        QTextCursor edit(document());
        edit.setPosition(int(head));
        edit.setPosition(int(shown.size() - tail), QTextCursor::KeepAnchor);
        edit.insertText(text.mid(head, text.size() - head - tail));
    }
    QTextCursor c = textCursor();
    c.setPosition(caret);
    setTextCursor(c);
    if (caret == 0)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    ensureCursorVisible();
}

void TMemo::setText(const QString &text)
{
    setPlainText(text);
    applyLineHeight();
}

// Every row one line of the original face high, which for Tahoma is taller than the stand-in face's own.
void TMemo::applyLineHeight()
{
    QTextBlockFormat rows;
    rows.setLineHeight(Fonts::lineHeight(font()), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(rows);
}

void TMemo::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyLineHeight();
}

bool TMemo::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QTextEdit::event(event);
}

QMimeData *TMemo::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(withCrLf(textCursor().selection().toPlainText()));
    return data;
}
