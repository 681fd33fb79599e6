// SPDX-License-Identifier: MIT
// What assistive technology is told of the toolkit's controls: their roles, names and texts, and the events
// of their changes. Kept apart from the painting; the controls only say when their captions change.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;
class TLabel;
class TPanel;

namespace Accessibility {

// The interfaces of the toolkit's panels and labels; TApplication installs it.
QAccessibleInterface *factory(const QString &className, QObject *object);

// Leaves a control, with all it holds, out of what assistive technology sees: it is only decoration.
void setDecoration(QWidget *control);

// Makes a panel a value box: a read-only text, named by its accessible name, whose content is `text` rather
// than the caption it draws. A change of the content raises a text change; what the program did with the
// value belongs in the panel's accessible description.
void setValueText(TPanel *box, const QString &text);
QString valueText(const TPanel *box);

// Makes a panel a list whose items are its labels in the order they were made; an item is named by its
// number and its caption.
void setList(TPanel *panel);
// The item shown as the current one (selected), or none; a change raises the selection events of the item
// left and of the item reached.
void setCurrentItem(TPanel *list, TLabel *item);
TLabel *currentItem(const TPanel *list);

// Lets a label name a control, as a buddy does: the control takes the label's caption as its name.
void setLabelFor(TLabel *label, QWidget *control);

// Makes a label the window's announcer: a notification, which a screen reader speaks as it appears, with the
// label's caption and the text of the last announcement as its description; an announcement of the text
// already announced says nothing. Qt 6.4 has no event of its own for an announcement.
void setAnnouncer(TLabel *label);
void announce(TLabel *announcer, const QString &text);

// Raises the name change of a label whose caption changed. A label without a caption shows nothing and is
// left out, so a label that gains or loses its caption comes or goes.
void captionChanged(TLabel *label, bool cameOrWent);

} // namespace Accessibility
