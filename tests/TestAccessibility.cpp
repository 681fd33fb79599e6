// SPDX-License-Identifier: MIT
// What assistive technology is told, through Qt's accessibility interfaces: the toolkit's value boxes,
// lists, labels and screen edits, and the form's description of each step. Qt raises no accessibility
// events on the offscreen platform; TestAtSpi hears those from the real program.

#include "Expected.h"
#include "TestMain.h"

#include "toolkit/Accessibility.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPanel.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTextBlock>

namespace {

// Looks up the interface through which assistive technology sees the object. The interface stays
// Qt's, so callers must not delete it, and the result is not checked: an object without one would
// crash the test rather than fail it.
QAccessibleInterface *a11y(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Reads the whole text, from 0 to the character count, as a screen reader would. An object with an
// interface but no text gives a marker, so that the comparison fails with something readable
// instead of a null dereference.
QString contentOf(QObject *o)
{
    QAccessibleTextInterface *text = a11y(o)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

} // namespace

// Qt Test runs each private slot as a test, and one ending in _data supplies the rows for the slot
// of the same name. The tests build their own widgets or form, so none depends on what another
// left behind.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The box's caption stays "?!" while its value text moves on to "5", so the last check shows
    // that the content comes from setValueText and not from the caption. Setting "5" twice must
    // leave it as it is.
    void shouldReadAValueBoxAsANamedReadOnlyText()
    {
        TPanel box;
        box.setAccessibleName(QStringLiteral("A[3]"));
        box.setCaption(QStringLiteral("?!"));
        Accessibility::setValueText(&box, QStringLiteral("не задано"));
        Accessibility::setValueText(&box, QStringLiteral("5"));
        Accessibility::setValueText(&box, QStringLiteral("5"));
        QAccessibleInterface *i = a11y(&box);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("A[3]"));
        QVERIFY(i->state().readOnly);
        QCOMPARE(contentOf(&box), QStringLiteral("5"));
    }

    void shouldListItemsByNumberWithOneCurrent()
    {
        TPanel list;
        list.setObjectName(QStringLiteral("list"));
        QList<TLabel *> lines;
        for (const char *caption : {"program p;", "  x := 1;", "end."}) {
            lines << new TLabel(&list);
            lines.last()->setCaption(QString::fromLatin1(caption));
            lines.last()->setObjectName(QStringLiteral("line%1").arg(lines.size()));
        }
        // The spacer is a child widget of the list like the labels, but as decoration it must not
        // count: the list has three children, not four, and the spacer's index is -1.
        auto *spacer = new TPanel(&list);
        Accessibility::setDecoration(spacer);
        Accessibility::setList(&list);
        // The current item goes from the second line to the third, to none, and back to the
        // second. Only one item may be left selected, so a mark that is not taken away at each
        // move shows up in the comparison below.
        Accessibility::setCurrentItem(&list, lines[1]);
        Accessibility::setCurrentItem(&list, lines[2]);
        Accessibility::setCurrentItem(&list, nullptr);
        Accessibility::setCurrentItem(&list, lines[1]);

        QAccessibleInterface *l = a11y(&list);
        QCOMPARE(l->role(), QAccessible::List);
        QCOMPARE(l->childCount(), 3);
        QStringList items;
        for (int n = 0; n < l->childCount(); ++n) {
            // Child and index must agree in both directions, as a skipped spacer could otherwise
            // shift one against the other.
            QCOMPARE(l->indexOfChild(l->child(n)), n);
            // Gathers role, name and selection in one string per item, so that a single comparison
            // covers the list. The second label gives "item 2: x := 1; (current)": its name is the
            // number from 1 and the caption without its indent, while its text content keeps the
            // two blanks.
            items << QStringLiteral("%1 %2%3").arg(
                l->child(n)->role() == QAccessible::ListItem ? "item" : "?",
                l->child(n)->text(QAccessible::Name), l->child(n)->state().selected ? " (current)" : "");
        }
        QCOMPARE(items, QStringList({"item 1: program p;", "item 2: x := 1; (current)", "item 3: end."}));
        QCOMPARE(l->indexOfChild(a11y(spacer)), -1);
        QCOMPARE(contentOf(lines[1]), QStringLiteral("  x := 1;"));
    }

    void shouldExposeAnEtchedLabelAsEnabledTextNamingItsControl()
    {
        QWidget page;
        auto *label = new TLabel(&page);
        label->setObjectName(QStringLiteral("label"));
        label->setCaption(QStringLiteral("Экран:"));
        // Disabling changes only how the label is drawn here; the state told to assistive
        // technology must still not be disabled.
        label->setEnabled(false);
        auto *memo = new TMemo(&page);
        Accessibility::setLabelFor(label, memo);
        // The caption changes after the label was tied to the memo. The label's own name follows
        // to "Вывод:", but the memo keeps "Экран:", the name it got when they were tied.
        label->setCaption(QStringLiteral("Вывод:"));

        QAccessibleInterface *l = a11y(label);
        QCOMPARE(l->role(), QAccessible::StaticText);
        QCOMPARE(l->text(QAccessible::Name), QStringLiteral("Вывод:"));
        QCOMPARE(contentOf(label), QStringLiteral("Вывод:"));
        QVERIFY(!l->state().disabled);
        QCOMPARE(a11y(memo)->text(QAccessible::Name), QStringLiteral("Экран:"));
        const auto related = l->relations(QAccessible::Labelled);
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.first().first->object(), memo);
    }

    // The screen's mirror edits only what differs: the document's one change is what assistive technology
    // hears as the inserted or removed text.
    void shouldEditOnlyWhatDiffers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        // Written as position, characters removed and characters added: "5 -1 +1" replaces one
        // character at position 5. Empty means that the document reported no change.
        QTest::addColumn<QString>("change");
        QTest::newRow("a write adds its text at the end of the line") << "  0  1"
                                                                      << "  0  1  2" << 9 << "6 -0 +3";
        QTest::newRow("a write above a trailing break goes before the break") << "  0\n"
                                                                              << "  0  1\n"
                                                                              << 6 << "3 -0 +3";
        // Two breaks and the 22 characters of the message make 24 added at position 6. The text is
        // then 30 long, so caret 28 is not its end: the caret must go where it is asked to.
        QTest::newRow("a new line adds the break and its text")
            << "  0  1"
            << "  0  1\n\nПрограмма закончена..." << 28 << "6 -0 +24";
        QTest::newRow("a clear removes everything") << "  0\n\nx"
                                                    << "" << 0 << "0 -6 +0";
        QTest::newRow("a step back removes the last write") << "  0  1  2"
                                                            << "  0  1" << 6 << "6 -3 +0";
        QTest::newRow("a changed value in the middle replaces only it") << "  0  1  2"
                                                                        << "  0  7  2" << 9 << "5 -1 +1";
        QTest::newRow("the same text changes nothing") << "  0"
                                                       << "  0" << 3 << "";
    }

    void shouldEditOnlyWhatDiffers()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, change);
        TMemo memo;
        memo.setFontHeight(27);
        memo.setReadOnly(true);
        memo.showText(before, 0);
        // Spying starts after the first text is in, so only the second showText is recorded. An
        // update made in two edits would give two entries joined by a comma and fail.
        QSignalSpy changes(memo.document(), &QTextDocument::contentsChange);
        memo.showText(after, caret);
        QStringList seen;
        for (const QList<QVariant> &c : std::as_const(changes))
            seen << QStringLiteral("%1 -%2 +%3").arg(c[0].toInt()).arg(c[1].toInt()).arg(c[2].toInt());
        QCOMPARE(seen.join(QLatin1Char(',')), change);
        QCOMPARE(memo.toPlainText(), after);
        QCOMPARE(memo.textCursor().position(), caret);
        // New rows keep the fixed height of the row they split from.
        for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
    }

    // What the buttons tell after each command, in steps from the start of a run.
    void shouldDescribeWhatEachStepDid_data()
    {
        QTest::addColumn<int>("nexts");
        QTest::addColumn<QString>("description");
        QTest::newRow("Start enters the fill loop and writes i")
            << 0 << "Строка 6: for i := 0 to 10 do; записано i = 0";
        QTest::newRow("the fill writes a cell and reads i")
            << 1 << "Строка 7: A[i] := i; записано A[0] = 0; прочитано i = 0";
        // Start is step 0 and the fill takes two steps a cell, so A[10] is written at step 21.
        // Steps 22 and 23 end that loop and enter the print loop, and step 24 prints A[0].
        QTest::newRow("a print reads the cell and says what the screen received")
            << 24 << "Строка 9: write(A[i]:3); прочитано A[0] = 0; на экран: 0";
        QTest::newRow("writeln names no value, only the line break")
            << 46 << "Строка 10: writeln; перевод строки";
        QTest::newRow("k is written from the cell read")
            << 48 << "Строка 13: k := A[i]; записано k = 0; прочитано A[0] = 0";
        // Step 48 saved A[0] = 0 in k, so this line may overwrite A[0] with the 5 from A[5]; step
        // 50 then puts the saved 0 into A[5].
        QTest::newRow("a swap's middle line writes one cell and reads the other")
            << 49 << "Строка 14: A[i] := A[i+5]; записано A[0] = 5; прочитано A[5] = 5";
        QTest::newRow("a swap's last line writes the far cell and reads k")
            << 50 << "Строка 15: A[i+5] := k; записано A[5] = 0; прочитано k = 0";
        // Far more than the 92 steps of a run: the loop in the test stops earlier, when bbNext is
        // disabled.
        QTest::newRow("after the run the end message") << 1000 << Expected::EndMessage;
    }

    void shouldDescribeWhatEachStepDid()
    {
        QFETCH(int, nexts);
        QFETCH(QString, description);
        TForm1 f;
        QCOMPARE(f.bbNext->accessibleDescription(), QString());
        f.bbStartClick(nullptr);
        for (int n = 0; n < nexts && f.bbNext->isEnabled(); ++n)
            f.bbNextClick(nullptr);
        for (TBitBtn *button : {f.bbStart, f.bbNext, f.bbPauseAuto})
            QCOMPARE(button->accessibleDescription(), description);
        // The same, unasked: the step count is a notification that tells it.
        QAccessibleInterface *notice = a11y(f.lbStep);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Description), description);
        QCOMPARE(notice->text(QAccessible::Name), f.lbStep->Caption());
    }

    // Auto performs the first step itself and a timer tick the second. Pausing performs none, so
    // the description stays, and stopping replaces it with the end message.
    void shouldDescribeEveryCommandThatChangesTheDisplay()
    {
        TForm1 f;
        const auto said = [&] { return f.bbNext->accessibleDescription(); };
        f.bbAutoClick(nullptr);
        QCOMPARE(said(), QStringLiteral("Строка 6: for i := 0 to 10 do; записано i = 0"));
        f.Timer1Timer(nullptr);
        QCOMPARE(said(), QStringLiteral("Строка 7: A[i] := i; записано A[0] = 0; прочитано i = 0"));
        f.bbPauseAutoClick(nullptr);
        QCOMPARE(said(), QStringLiteral("Строка 7: A[i] := i; записано A[0] = 0; прочитано i = 0"));
        f.bbStopClick(nullptr);
        QCOMPARE(said(), Expected::EndMessage);
        QCOMPARE(a11y(f.CodePanel)->child(6)->state().selected, false);
    }

    // The form's code view and boxes as a whole: what a screen reader finds at start-up.
    void shouldShowTheLessonAtStartUp()
    {
        TForm1 f;
        QAccessibleInterface *code = a11y(f.CodePanel);
        QCOMPARE(code->text(QAccessible::Name), QStringLiteral("Программа"));
        QCOMPARE(code->childCount(), 19);
        QCOMPARE(code->child(13)->text(QAccessible::Name), QStringLiteral("14: A[i] := A[i+5];"));
        QCOMPARE(code->child(13)->text(QAccessible::Description), QStringLiteral("цикл в работе"));
        QCOMPARE(code->child(16)->text(QAccessible::Description), QString());
        // Only the list remains beside the number column and the white strip, and Label7 is gone.
        QCOMPARE(code->parent()->childCount(), 1);
        QAccessibleInterface *memory = a11y(f.Panel2);
        QCOMPARE(memory->indexOfChild(a11y(f.Label7)), -1);
        QVERIFY(memory->indexOfChild(a11y(f.Label18)) >= 0);
        // An unset box is read out in words, not as the "?!" that it shows.
        QCOMPARE(contentOf(f.z_k), QStringLiteral("не задано"));
    }
};

POLYOBMEN_TEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
