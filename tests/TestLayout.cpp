// SPDX-License-Identifier: MIT
// The designed window: every control in its place, drawn by the rules of the classic desktop look.

#include "Designed.h"
#include "Expected.h"
#include "TestMain.h"

#include "toolkit/Fonts.h"
#include "window/Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>

namespace {

using Expected::Listing;

// Tries the toolkit's label and panel first, then any Qt button. Other widgets give a null string,
// which is what the rows without a caption to check hold as well.
QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const TLabel *>(w))
        return label->Caption();
    if (auto *panel = qobject_cast<const TPanel *>(w))
        return panel->Caption();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QString();
}

// A colour in the form that QImage::pixel returns, so that the two compare directly. QColor::rgb
// sets the alpha to 255, so a sampled pixel has to be opaque to match.
QRgb rgb(TColor c)
{
    return toQColor(c).rgb();
}

} // namespace

// The tests share one window, built before the first of them and deleted after the last, so a test
// that turns a page, writes on the screen or recolours a label has to put things back: the pixel
// test, for one, samples the first page without selecting it. The test for assistive technology
// starts a run, and therefore works on a window of its own. Places and fonts are checked row by
// row from data functions, colours by sampling a grabbed picture at points given relative to a
// control.
class TestLayout : public QObject
{
    Q_OBJECT

    TForm1 *form = nullptr;

    // Searches the whole tree below the window, so a control is found however deeply its panels
    // nest. The result is null when no widget bears the name.
    QWidget *control(const QString &name) const { return form->findChild<QWidget *>(name); }
    // The place of a control in the window's client coordinates.
    QRect inForm(const QWidget *w) const { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }
    // Grabs the window as it stands at the call. An image taken earlier keeps the old look, which
    // lets a test change something and compare before with after.
    QImage picture() const { return grabbed(form); }

private slots:
    // Qt Test calls this once, ahead of the first test, and not before each one. If a check fails
    // here, the tests are not run.
    void initTestCase()
    {
        // The window has no parent to delete it, so it lives until cleanupTestCase.
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanupTestCase() { delete form; }

    void shouldBeAFixedDialogWindow()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Обработка массивов. Полуобмен."));
        QCOMPARE(form->size(), QSize(1056, 692));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The mask joins both hints, so the check fails if either button is offered.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form->PageControl1->currentWidget(),
                 form->findChild<QWidget *>(QStringLiteral("Демонстрация")));
        QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Демонстрация"));
        QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Скопировать текст программы"));
        QVERIFY(!form->windowIcon().isNull());
        // The order counts as well as the sizes: the list has to run from 16 to 48.
        QCOMPARE(form->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    }

    // The rows come from Designed::Places, which gives name, parent and rectangle. The table below
    // only adds the look at start-up, so a control missing from Places is not tested even if it
    // has a look here.
    void shouldPlaceEveryControlAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");
        // How each control looks at start-up: enabled or greyed, and its caption (null where it has none to
        // check, "*" for the credit line).
        const QHash<QString, std::pair<bool, QString>> looks = {
            {"PageControl1", {true, QString()}},
            {"Демонстрация", {true, QString()}},
            {"Panel7", {true, QStringLiteral("")}},
            {"Label4",
             {true, QStringLiteral("Задание: определить чему окажутся равны элементы этого массива.")}},
            {"Panel8", {true, QStringLiteral("")}},
            {"NPanel", {true, QStringLiteral("")}},
            {"Panel1", {true, QStringLiteral("")}},
            {"CodePanel", {true, QStringLiteral("")}},
            {"Panel2", {true, QStringLiteral("")}},
            {"Panel6", {true, QStringLiteral("")}},
            {"Label3", {false, QStringLiteral("Память:")}},
            {"Label2", {false, QStringLiteral("Массив А:")}},
            {"Label1", {false, QStringLiteral("I:")}},
            {"Label19", {false, QStringLiteral("K:")}},
            {"Label7", {false, QStringLiteral("1")}},
            {"za0", {true, QStringLiteral("?!")}},
            {"Label5", {false, QStringLiteral("0")}},
            {"za1", {true, QStringLiteral("?!")}},
            {"Label18", {false, QStringLiteral("1")}},
            {"za2", {true, QStringLiteral("?!")}},
            {"Label10", {false, QStringLiteral("2")}},
            {"za3", {true, QStringLiteral("?!")}},
            {"Label11", {false, QStringLiteral("3")}},
            {"za4", {true, QStringLiteral("?!")}},
            {"Label12", {false, QStringLiteral("4")}},
            {"za5", {true, QStringLiteral("?!")}},
            {"Label13", {false, QStringLiteral("5")}},
            {"za6", {true, QStringLiteral("?!")}},
            {"Label14", {false, QStringLiteral("6")}},
            {"za7", {true, QStringLiteral("?!")}},
            {"Label15", {false, QStringLiteral("7")}},
            {"za8", {true, QStringLiteral("?!")}},
            {"Label16", {false, QStringLiteral("8")}},
            {"za9", {true, QStringLiteral("?!")}},
            {"Label17", {false, QStringLiteral("9")}},
            {"za10", {true, QStringLiteral("?!")}},
            {"Label6", {false, QStringLiteral("10")}},
            {"z_i", {true, QStringLiteral("?!")}},
            {"z_k", {true, QStringLiteral("?!")}},
            {"Panel5", {true, QStringLiteral("")}},
            {"Label8", {false, QStringLiteral("Экран:")}},
            {"mOut", {true, QString()}},
            {"Label9", {true, QStringLiteral("*")}},
            {"bbStart", {true, QStringLiteral("Start")}},
            {"bbNext", {false, QStringLiteral("Next")}},
            {"bbStop", {false, QStringLiteral("Stop")}},
            {"bbAuto", {true, QStringLiteral("Auto")}},
            {"bbPauseAuto", {false, QStringLiteral("Pause")}},
            {"bbBack", {false, QStringLiteral("Back")}},
            {"lbStep", {true, QStringLiteral("")}},
            {"lbVerdict", {true, QStringLiteral("")}},
            {"TabSheet2", {true, QString()}},
            {"Memo1", {true, QString()}},
        };
        for (const Designed::Place &p : Designed::Places) {
            // The names are UTF-8, some of them Cyrillic, and are converted with their explicit
            // length. newRow below takes the same data as a plain C string, so the names in Places
            // must also end in a null character.
            const QString name = QString::fromUtf8(p.name.data(), qsizetype(p.name.size()));
            // A control without an entry in the table is expected to be enabled, and its null
            // caption means that the caption is not compared.
            const auto look = looks.value(name, {true, QString()});
            QTest::newRow(p.name.data())
                << name << QString::fromUtf8(p.parent.data(), qsizetype(p.parent.size())) << p.rect
                << look.first << look.second;
        }
    }
    // Finds the control, shows its page, then compares parent, rectangle, visibility, enabled
    // state and caption, and ends on the first page again.
    void shouldPlaceEveryControlAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QWidget *w = control(name);
        // Stops the row here when the name is unknown, since everything below dereferences the
        // pointer.
        QVERIFY(w);
        // A page's controls are measured with their page shown.
        for (int page = 0; page < form->PageControl1->count(); ++page)
            if (form->PageControl1->widget(page)->isAncestorOf(w) || form->PageControl1->widget(page) == w)
                form->PageControl1->setCurrentIndex(page);
        // QTabWidget moves its pages into an inner stacked widget, so a page's direct parent is
        // not PageControl1 and its geometry is relative to that stack. Membership is checked
        // through indexOf, and the rectangle is mapped to the tab control's own coordinates.
        if (parent == QLatin1String("PageControl1")) { // a page, which Qt lays in the control's own stack
            QVERIFY(form->PageControl1->indexOf(w) >= 0);
            QCOMPARE(QRect(w->mapTo(form->PageControl1, QPoint(0, 0)), w->size()), geometry);
        } else {
            QCOMPARE(w->parentWidget()->objectName(), parent);
            QCOMPARE(w->geometry(), geometry);
        }
        QVERIFY(w->isVisible());
        // QTEST compares with the "enabled" column of the current row, which is why that column is
        // not fetched above.
        QTEST(w->isEnabled(), "enabled");
        if (caption == QLatin1String("*")) // the credit line: one line of text that fits its place
            QVERIFY(!captionOf(w).isEmpty() && Fonts::textWidth(w->font(), captionOf(w)) <= w->width());
        else if (!caption.isNull())
            QCOMPARE(captionOf(w), caption);
        // The tests that follow expect the first page to be showing.
        form->PageControl1->setCurrentIndex(0);
    }

    // "TForm1" stands for the window itself, which is not among its own children; the other names
    // are looked up as controls.
    void shouldGiveEachControlItsFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("form font") << "TForm1"
                                   << "Tahoma" << 11 << false;
        QTest::newRow("task banner") << "Label4"
                                     << "Tahoma" << 11 << false;
        QTest::newRow("button caption") << "bbStart"
                                        << "Tahoma" << 11 << false;
        QTest::newRow("memory caption") << "Label3"
                                        << "Tahoma" << 19 << false;
        QTest::newRow("array caption") << "Label2"
                                       << "Tahoma" << 24 << true;
        QTest::newRow("index label") << "Label6"
                                     << "Tahoma" << 19 << true;
        QTest::newRow("value box") << "za10"
                                   << "Tahoma" << 40 << true;
        QTest::newRow("screen") << "mOut"
                                << "Liberation Mono" << 27 << true;
        QTest::newRow("listing tab") << "Memo1"
                                     << "Tahoma" << 24 << false;
    }
    void shouldGiveEachControlItsFont()
    {
        QFETCH(QString, name);
        const QWidget *w = name == QLatin1String("TForm1") ? form : control(name);
        // QFontInfo tells which family the system really uses, so a substituted font fails here
        // although the widget asked for the right one. Size and weight are read from the font as
        // requested.
        const QFontInfo info(w->font());
        QTEST(info.family(), "family");
        QTEST(w->font().pixelSize(), "pixels");
        QTEST(w->font().bold(), "bold");
    }

    // Checks colours, scroll bars, wrapping and text first, while the screen is still empty, and
    // only then writes on it to measure its rows.
    void shouldKeepTheScreenAndTheListingAsDesigned()
    {
        auto *mOut = form->findChild<TMemo *>(QStringLiteral("mOut"));
        auto *memo = form->findChild<TMemo *>(QStringLiteral("Memo1"));
        QCOMPARE(mOut->Color(), clCream);
        QVERIFY(mOut->isReadOnly() && mOut->WordWrap());
        QCOMPARE(mOut->ScrollBars(), ssVertical);
        QVERIFY(mOut->Lines().isEmpty());
        QCOMPARE(memo->Color(), clWindow);
        QVERIFY(memo->isReadOnly() && memo->WordWrap());
        QCOMPARE(memo->ScrollBars(), ssBoth);
        QCOMPARE(memo->Lines(), Listing);
        // Rows as tall as the original face makes them: 29 pixels for 24-pixel Tahoma, 30 for 27-pixel
        // Courier New.
        const auto rowHeight = [this](TMemo *m) {
            form->PageControl1->setCurrentWidget(m == form->Memo1 ? form->TabSheet2 : form->Демонстрация);
            // The row height is the distance between the tops of the first two blocks, so the
            // first block must fit on one row and a second must exist. With a single block the
            // cursor would not move and the result would be 0.
            QTextCursor row(m->document()->firstBlock());
            const int first = m->cursorRect(row).top();
            row.movePosition(QTextCursor::NextBlock);
            return m->cursorRect(row).top() - first;
        };
        // The empty screen has no second block to measure to; a line break supplies it. DrawShown
        // has to follow before the memo is read.
        form->ScreenNewLine();
        form->DrawShown();
        QCOMPARE(rowHeight(memo), 29);
        // Measured after the listing, because this call brings the first page back to the front
        // and so leaves the window as the next test needs it.
        QCOMPARE(rowHeight(mOut), 30);
        form->ScreenClear();
        form->DrawShown();
        // The longest line stands whole in the code column.
        for (const TLabel *line : std::as_const(form->ACodeString))
            QVERIFY2(Fonts::textWidth(line->font(), line->Caption()) <= 340, qPrintable(line->Caption()));
    }

    void shouldIgnoreTypingButCopyExactly_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::newRow("the screen") << "mOut";
        QTest::newRow("the listing") << "Memo1";
    }
    // Sends typing, deleting, pasting and cutting to a read-only memo, which must keep its text,
    // then copies the whole text and checks the clipboard to the character.
    void shouldIgnoreTypingButCopyExactly()
    {
        QFETCH(QString, memo);
        auto *box = form->findChild<TMemo *>(memo);
        form->PageControl1->setCurrentWidget(box->parentWidget() == form->TabSheet2 ? form->TabSheet2
                                                                                    : form->Демонстрация);
        // The screen starts empty and needs some text that an edit could damage. The listing
        // already has its own.
        if (memo == QLatin1String("mOut")) {
            form->ScreenWrite(QStringLiteral("  0  1"));
            form->ScreenNewLine();
            form->DrawShown();
        }
        const QString before = box->toPlainText();
        // Gives Ctrl+V something to insert; with an empty clipboard the paste below would prove
        // nothing.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("typed"));
        for (auto key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
            QTest::keyClick(box, key);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Everything is selected before the cut, so a cut that worked would empty the memo.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), before);
        // The Tab sent above can have moved the focus on, so it is brought back before the copy.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        // Copied lines are parted by CR LF, whereas toPlainText uses a bare line feed. The
        // screen's one written line is followed by three line ends; the listing has none after its
        // last line.
        const QString expected = memo == QLatin1String("mOut") ? QStringLiteral("  0  1\r\n\r\n\r\n")
                                                               : Listing.join(QStringLiteral("\r\n"));
        QCOMPARE(QApplication::clipboard()->text(), expected);
        form->ScreenClear();
        form->DrawShown();
        form->PageControl1->setCurrentIndex(0);
    }

    // Starts on the tab bar and records the name of the focused widget after each Tab, until the
    // focus has come round to the tab bar again.
    void shouldMoveTheFocusInTabOrder()
    {
        // Widgets get the keyboard focus only in the active window; without this focusWidget could
        // be null in the loop below.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTabBar *tabs = form->PageControl1->tabBar();
        tabs->setFocus();
        QStringList order;
        // One full round: the screen, 11 prediction cells, Start, Auto and the tab bar make 1 + 11
        // + 2 + 1 = 15 stops.
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        // Between runs the cells take a prediction each; of the buttons only the enabled ones take the focus,
        // at start-up Start and Auto.
        QStringList expected{"mOut"};
        for (int j = 0; j <= 10; ++j)
            expected << QStringLiteral("prediction%1").arg(j);
        expected << "bbStart"
                 << "bbAuto" << tabs->objectName();
        QCOMPARE(order, expected);
        form->PageControl1->setCurrentIndex(1);
        tabs->setFocus();
        // On the second page the listing is the first stop after the tab bar.
        QTest::keyClick(tabs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Memo1")));
        form->PageControl1->setCurrentIndex(0);
    }

    void shouldTellAssistiveTechnologyWhatTheBoxesAndButtonsShow()
    {
        // A separate window, because the run started below would leave the shared one with other
        // boxes and buttons enabled and filled.
        TForm1 f;
        // Puts name, value, description and the disabled state into one string, so that a single
        // comparison covers all four. A button has no value, hence the two spaces after its equals
        // sign below.
        const auto describe = [](QObject *o) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
            return QStringLiteral("%1 = %2 (%3)%4")
                .arg(a->text(QAccessible::Name), a->text(QAccessible::Value),
                     a->text(QAccessible::Description))
                .arg(a->state().disabled ? " disabled" : "");
        };
        QCOMPARE(describe(f.z_i), QStringLiteral("i = не задано (не задействовано)"));
        // Before a run the description of Next names its keys; once a run is on, it carries the
        // sentence about the current step instead.
        QCOMPARE(describe(f.bbNext), QStringLiteral("Next =  (Next (PageDown, →, F7, F8)) disabled"));
        // Calls the handlers directly, with no mouse or focus involved. Start followed by one Next
        // reaches the assignment A[0] = 0, which reads i and writes the first cell, so i is
        // reported as read, A[0] as written, and A[10] and k as untouched.
        f.bbStartClick(nullptr);
        f.bbNextClick(nullptr);
        const QString step = QStringLiteral("Строка 7: A[i] := i; записано A[0] = 0; прочитано i = 0");
        QCOMPARE(describe(f.z_i), QStringLiteral("i = 0 (прочитано)"));
        QCOMPARE(describe(f.ZA[0]), QStringLiteral("A[0] = 0 (записано)"));
        QCOMPARE(describe(f.ZA[10]), QStringLiteral("A[10] = не задано (не задействовано)"));
        QCOMPARE(describe(f.z_k), QStringLiteral("k = не задано (не задействовано)"));
        // Start and Next share the same sentence for the step; they differ in that Start is
        // disabled during the run.
        QCOMPARE(describe(f.bbStart), QStringLiteral("Start =  (%1) disabled").arg(step));
        QCOMPARE(describe(f.bbNext), QStringLiteral("Next =  (%1)").arg(step));
    }

    void shouldDrawByTheClassicRules()
    {
        // One picture of the whole window serves all the samples below, so overlapping controls
        // are seen as they cover each other.
        const QImage image = picture();
        const auto at = [&](const QString &name, int x, int y) {
            return image.pixel(inForm(control(name)).topLeft() + QPoint(x, y));
        };
        QCOMPARE(at("mOut", 20, 200), rgb(clCream));
        QCOMPARE(at("CodePanel", 300, 580), rgb(clWhite));
        QCOMPARE(at("Panel1", 7, 100), rgb(clWhite));
        QCOMPARE(at("NPanel", 2, 580), rgb(clWhite));
        // Each box: the sunken edge, the raised bevel, then its own colour from the fourth pixel in.
        for (const QString &name : QStringList{"z_i", "z_k", "za0", "za1", "za5", "za9", "za10"}) {
            // Four samples along row 20 go inwards from the left edge, one pixel at a time; the
            // one at 5, 5 then checks the fill near the corner.
            QCOMPARE(at(name, 0, 20), rgb(clBtnShadow));
            QCOMPARE(at(name, 1, 20), rgb(cl3DDkShadow));
            QCOMPARE(at(name, 2, 20), rgb(clBtnHighlight));
            QCOMPARE(at(name, 3, 20), rgb(clInfoBk));
            QCOMPARE(at(name, 5, 5), rgb(clInfoBk));
        }
        // A later cell covers the right edge of the cell before it: by 5 pixels from za1 to za2, 3 elsewhere.
        QCOMPARE(at("za1", 55 - 1, 20), rgb(clInfoBk));
        // The last pixel of the fill and the first of the next cell's shadow edge are neighbours:
        // in za1 x = 54 is still fill and x = 55 is already the edge of za2. The pairs at 57 and
        // 64 work alike.
        QCOMPARE(at("za1", 55, 20), rgb(clBtnShadow));
        QCOMPARE(at("za0", 57 - 1, 20), rgb(clInfoBk));
        QCOMPARE(at("za0", 57, 20), rgb(clBtnShadow));
        QCOMPARE(at("za9", 64 - 1, 20), rgb(clInfoBk));
        QCOMPARE(at("za9", 64, 20), rgb(clBtnShadow));
        // Label7 lies wholly under za1: the cell looks exactly as it does alone.
        QWidget *za1 = control("za1");
        // The label's rectangle is in window coordinates. For the picture of za1 alone it is moved
        // back by the cell's own corner, so that both copies cut out the same pixels.
        const QRect label7 = inForm(control("Label7"));
        QVERIFY(inForm(za1).contains(label7));
        const QImage alone = grabbed(za1);
        QCOMPARE(image.copy(label7), alone.copy(label7.translated(-inForm(za1).topLeft())));
        // Etched captions: shadow-coloured text over a highlight copy; their own font colour never shows.
        const QRect memory = inForm(control("Label3"));
        // Text in the shadow colour is counted inside the label, the highlight copy in the same
        // rectangle moved one pixel right and down, where that copy lies.
        QVERIFY(countColour(image, memory, toQColor(clBtnShadow)) > 20);
        QVERIFY(countColour(image, memory.translated(1, 1), toQColor(clBtnHighlight)) > 20);
        auto *label3 = form->findChild<TLabel *>(QStringLiteral("Label3"));
        QCOMPARE(label3->FontColor(), clSilver);
        // A disabled label must ignore its font colour: with blue set, a new picture has to match
        // the first one within the label. The silver is put back because the window is shared.
        label3->setFontColor(clBlue);
        QCOMPARE(picture().copy(memory), image.copy(memory));
        label3->setFontColor(clSilver);
        // No glyph shows its magenta background.
        QCOMPARE(countColour(image, inForm(control("Panel6")), QColor(255, 0, 255)), 0);
        QVERIFY(countColour(image, inForm(control("bbStart")), QColor(Qt::white)) > 10);
    }
};

POLYOBMEN_TEST_MAIN(TestLayout)
#include "TestLayout.moc"
