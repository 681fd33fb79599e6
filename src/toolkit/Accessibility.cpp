// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "Platform.h"
#include "TLabel.h"
#include "TPanel.h"

#include <QAccessibleWidget>

namespace {

// What the form said of a control, kept on the control itself so that it lives exactly as long.
constexpr char DecorationKey[] = "accessibleDecoration";
constexpr char ValueTextKey[] = "accessibleValueText";
constexpr char ListKey[] = "accessibleList";
constexpr char CurrentItemKey[] = "accessibleCurrentItem";
constexpr char LabelForKey[] = "accessibleLabelFor";
constexpr char AnnouncerKey[] = "accessibleAnnouncer";

bool isList(const QObject *object)
{
    return object && object->property(ListKey).toBool();
}

bool isAnnouncer(const QObject *object)
{
    return object->property(AnnouncerKey).toBool();
}

// Decoration, and a label without a caption, which shows nothing; a list keeps its empty lines, and an
// announcer speaks whatever it shows.
bool isDecoration(const QObject *object)
{
    // Being in a list or an announcer only lifts the empty-caption rule: such a label still drops
    // out if setDecoration marked it.
    if (const auto *label = qobject_cast<const TLabel *>(object);
        label && label->Caption().isEmpty() && !isList(label->parentWidget()) && !isAnnouncer(label))
        return true;
    return object->property(DecorationKey).toBool();
}

bool isValueBox(const QObject *object)
{
    // The property's presence is the test, not its text, so a box whose value is "" stays a value
    // box.
    return object->property(ValueTextKey).isValid();
}

QObject *objectProperty(const QObject *object, const char *key)
{
    return object->property(key).value<QObject *>();
}

// The labels of a list, in the order they were made.
QList<TLabel *> itemsOf(const QObject *list)
{
    QList<TLabel *> items;
    // An empty line counts as an item, so the numbers that LabelAccessible::text takes from this
    // order do not close up around it.
    for (QObject *child : list->children())
        if (auto *label = qobject_cast<TLabel *>(child); label && !isDecoration(label))
            items << label;
    return items;
}

void raise(QObject *object, QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// A text that cannot be edited, selected or navigated with a caret: all that the text interface asks,
// answered from content().
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    virtual QString content() const = 0;

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The interface gives an end offset and mid() wants a length: text(2, 5) of "abcdef" is
        // the three characters "cde".
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// A control whose children are its child widgets less those that only decorate.
class ControlAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> shownChildren() const
    {
        // childCount, child and indexOfChild all go through this list, so their indexes agree. It
        // is built anew on each call, so a new decoration mark or an emptied caption takes effect
        // at once. Windows parented to the control are left out.
        QList<QWidget *> shown;
        for (QObject *child : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow() && !isDecoration(w))
                shown << w;
        return shown;
    }
};

// A panel: a value box, a list, a captioned text or a plain pane, as the form made it.
class PanelAccessible : public ControlAccessible, public ReadOnlyText
{
public:
    explicit PanelAccessible(TPanel *panel) : ControlAccessible(panel) {}

    const TPanel *panel() const { return static_cast<const TPanel *>(widget()); }

    QAccessible::Role role() const override
    {
        // The order matters: a value box stays EditableText even if it is also a list or has a
        // caption, in line with the isValueBox tests in state, text and interface_cast.
        if (isValueBox(panel()))
            return QAccessible::EditableText;
        if (isList(panel()))
            return QAccessible::List;
        return panel()->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ControlAccessible::state();
        if (isValueBox(panel()))
            s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name, such as the one setLabelFor gives, goes before the caption; the base
        // class answers with it below.
        if (t == QAccessible::Name && panel()->accessibleName().isEmpty())
            return panel()->Caption();
        if (t == QAccessible::Value && isValueBox(panel()))
            return content();
        return ControlAccessible::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast has to come before the conversion to void *: the caller reads the pointer as a
        // QAccessibleTextInterface, and that base does not sit at the start of the object.
        if (t == QAccessible::TextInterface && isValueBox(panel()))
            return static_cast<QAccessibleTextInterface *>(this);
        return ControlAccessible::interface_cast(t);
    }

    QString content() const override { return Accessibility::valueText(panel()); }
};

// A label: a text, or an item of the list its panel makes. A disabled label is only drawn etched, so it
// never reports itself disabled.
class LabelAccessible : public ControlAccessible, public ReadOnlyText
{
public:
    explicit LabelAccessible(TLabel *label) : ControlAccessible(label) {}

    const TLabel *label() const { return static_cast<const TLabel *>(widget()); }
    bool isItem() const { return isList(label()->parentWidget()); }

    QAccessible::Role role() const override
    {
        return isItem()               ? QAccessible::ListItem
               : isAnnouncer(label()) ? QAccessible::Notification
                                      : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ControlAccessible::state();
        s.disabled = false;
        if (isItem()) {
            s.selectable = true;
            // Selection is not stored on the label but worked out from the list's current item, so
            // at most one item of a list reports it.
            s.selected =
                Accessibility::currentItem(static_cast<const TPanel *>(label()->parentWidget())) == label();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !label()->accessibleName().isEmpty())
            return ControlAccessible::text(t);
        if (!isItem())
            return label()->Caption();
        // Numbers start at 1 and the indentation is dropped for speech: a seventh item with the
        // caption "    A[i] := i;" is named "7: A[i] := i;". content() keeps the blanks.
        const qsizetype number = itemsOf(label()->parentWidget()).indexOf(label()) + 1;
        return QStringLiteral("%1: %2").arg(number).arg(label()->Caption().trimmed());
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = ControlAccessible::relations(match);
        // setLabelFor keeps the link on the label alone. Here it is reported as the control that
        // this label names, beside whatever relations the base class found.
        if (match & QAccessible::Labelled)
            if (QObject *control = objectProperty(label(), LabelForKey))
                related.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
        return related;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return ControlAccessible::interface_cast(t);
    }

    QString content() const override { return label()->Caption(); }
};

} // namespace

namespace Accessibility {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt asks with the object's own class name first and then with those of its bases, so a class
    // derived from TPanel or TLabel gets here too. A null result leaves the object to Qt's other
    // factories.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel *>(object));
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel *>(object));
    return nullptr;
}

void setDecoration(QWidget *control)
{
    // The mark is set before the event, so a client that asks the parent for its children in
    // response no longer finds the control.
    control->setProperty(DecorationKey, true);
    if (QWidget *parent = control->parentWidget())
        raise(parent, QAccessible::ObjectReorder);
}

void setValueText(TPanel *box, const QString &text)
{
    const QVariant old = box->property(ValueTextKey);
    // On the first call old is invalid, so even an empty text is stored and turns the panel into a
    // value box. After that, an unchanged text raises no event.
    if (old.isValid() && old.toString() == text)
        return;
    box->setProperty(ValueTextKey, text);
    if (QAccessible::isActive()) {
        // raise() would carry no text. This event describes the whole old text replaced by the new
        // one at offset 0.
        QAccessibleTextUpdateEvent changed(box, 0, old.toString(), text);
        QAccessible::updateAccessibility(&changed);
    }
}

QString valueText(const TPanel *box)
{
    return box->property(ValueTextKey).toString();
}

void setList(TPanel *panel)
{
    panel->setProperty(ListKey, true);
}

void setCurrentItem(TPanel *list, TLabel *item)
{
    TLabel *old = currentItem(list);
    if (old == item)
        return;
    // Stored before the events, so a client that asks for an item's state while handling them gets
    // the new selection. The pointer goes in as QObject *, the type objectProperty reads back. A
    // null item clears the selection.
    list->setProperty(CurrentItemKey, QVariant::fromValue<QObject *>(item));
    if (old)
        raise(old, QAccessible::SelectionRemove);
    if (item)
        raise(item, QAccessible::SelectionAdd);
}

TLabel *currentItem(const TPanel *list)
{
    return qobject_cast<TLabel *>(objectProperty(list, CurrentItemKey));
}

void setLabelFor(TLabel *label, QWidget *control)
{
    label->setProperty(LabelForKey, QVariant::fromValue<QObject *>(control));
    // The caption is copied as it stands at this call; captionChanged does not pass later changes
    // on to the control.
    control->setAccessibleName(label->Caption());
}

void setAnnouncer(TLabel *label)
{
    label->setProperty(AnnouncerKey, true);
}

void announce(TLabel *announcer, const QString &text)
{
    // The description doubles as the record of what was last announced, so the same text twice in
    // a row is spoken once.
    if (announcer->accessibleDescription() == text)
        return;
    announcer->setAccessibleDescription(text);
    raise(announcer, QAccessible::ObjectShow);
    Platform::announce(announcer->Caption() + QStringLiteral(". ") + text);
}

void captionChanged(TLabel *label, bool cameOrWent)
{
    // Outside a list, a label without a caption is decoration unless it is an announcer, so a
    // caption that appears or vanishes changes the parent's children and not just a name.
    if (cameOrWent && label->parentWidget())
        raise(label->parentWidget(), QAccessible::ObjectReorder);
    else
        raise(label, QAccessible::NameChanged);
}

} // namespace Accessibility
