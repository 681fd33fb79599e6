// SPDX-License-Identifier: MIT
// The command line as the parser reads it, with no process and no display: help, version, mistakes, and Qt's
// own options let through.

#include "TestMain.h"

#include "CommandLine.h"
#include "toolkit/Language.h"
#include "toolkit/Platform.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#endif

namespace {

// Feeds argument lists straight to parseCommandLine() and compares the CommandLine that comes
// back: its action, texts, exit status and the settings for sheets, zoom, style and view. The
// tests are mostly tables, where a row gives the arguments without the program's name and the test
// puts that name in front. The texts depend on a language shared by the whole process: it is set
// to English before the first test, and the one test that changes it puts it back. The last test
// leaves the parser and checks how Platform::writeOutput() delivers text on Windows.
const QString TryHelp = QStringLiteral("Try 'polyobmen --help' for more information.\n");

} // namespace

// Qt Test pairs the slots by name: a slot X runs once for each row that X_data adds. Renaming one
// of a pair without the other leaves the test with no rows to fetch from.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // The texts below are the English ones; the other languages have their own test.
    void initTestCase() { Language::set(QStringLiteral("en")); }

    // A row holds what the user types and the outcome: Run with no text, ShowHelp or ShowVersion
    // with status 0, or Fail with status 2 and a message that ends in the hint to try --help. The
    // settings that an accepted option leaves behind are not checked here but in the tables
    // further down.
    void shouldReadTheCommandLineLikeGnuAndQtPrograms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("text"); // the whole text, or for help its first line
        QTest::addColumn<int>("exitStatus");
        using A = CommandLine::Action;
        const QString usage = QStringLiteral("Usage: polyobmen [options]");
        const QString version = QStringLiteral("polyobmen %1\n").arg(QLatin1String(POLYOBMEN_VERSION));
        QTest::newRow("no arguments run the program") << QStringList{} << A::Run << QString() << 0;
        QTest::newRow("--help shows the help") << QStringList{"--help"} << A::ShowHelp << usage << 0;
        QTest::newRow("-h shows the help") << QStringList{"-h"} << A::ShowHelp << usage << 0;
        QTest::newRow("--help-all shows the help") << QStringList{"--help-all"} << A::ShowHelp << usage << 0;
        QTest::newRow("/? shows the help, as Windows' programs do")
            << QStringList{"/?"} << A::ShowHelp << usage << 0;
        QTest::newRow("-? shows the help") << QStringList{"-?"} << A::ShowHelp << usage << 0;
        // The word "offscreen" has to be taken as the value of -platform; read as a word of its
        // own it would be refused as an unexpected argument before /? could count.
        QTest::newRow("/? after Qt's options shows the help")
            << QStringList{"-platform", "offscreen", "/?"} << A::ShowHelp << usage << 0;
        QTest::newRow("--version shows the version")
            << QStringList{"--version"} << A::ShowVersion << version << 0;
        QTest::newRow("-v shows the version") << QStringList{"-v"} << A::ShowVersion << version << 0;
        QTest::newRow("an unknown long option fails as typed")
            << QStringList{"--foo"} << A::Fail << "polyobmen: unknown option '--foo'\n" + TryHelp << 2;
        // A word after a single dash is one option name, not a bundle of the letters f, o and o,
        // and the message repeats it with the one dash that was typed.
        QTest::newRow("an unknown single-dash word fails as typed")
            << QStringList{"-foo"} << A::Fail << "polyobmen: unknown option '-foo'\n" + TryHelp << 2;
        QTest::newRow("an unknown option with a value fails as typed")
            << QStringList{"--foo=1"} << A::Fail << "polyobmen: unknown option '--foo=1'\n" + TryHelp << 2;
        // Here xcb belongs to -platform, so the message must name -x, the first word that nothing
        // accounts for.
        QTest::newRow("an unknown option after a known one fails")
            << QStringList{"-platform", "xcb", "-x"} << A::Fail
            << "polyobmen: unknown option '-x'\n" + TryHelp << 2;
        QTest::newRow("a file name fails, as the program reads none")
            << QStringList{"notes.txt"} << A::Fail << "polyobmen: unexpected argument 'notes.txt'\n" + TryHelp
            << 2;
        // After a bare -- options end, so -h no longer asks for help: it is refused like any other
        // word that is not an option.
        QTest::newRow("an option after -- is an argument and fails")
            << QStringList{"--", "-h"} << A::Fail << "polyobmen: unexpected argument '-h'\n" + TryHelp << 2;
        QTest::newRow("/? after -- is an argument and fails")
            << QStringList{"--", "/?"} << A::Fail << "polyobmen: unexpected argument '/?'\n" + TryHelp << 2;
        // Just the exact word /? asks for help; a longer word that starts with it counts as an
        // ordinary argument.
        QTest::newRow("a /? with more to it is an argument and fails")
            << QStringList{"/?a"} << A::Fail << "polyobmen: unexpected argument '/?a'\n" + TryHelp << 2;
        QTest::newRow("Qt's option without its value fails")
            << QStringList{"-platform"} << A::Fail << "polyobmen: missing value after '-platform'\n" + TryHelp
            << 2;
        // A flag with a value is a mistake even where the flag alone would succeed: the version is
        // not printed and the status is 2.
        QTest::newRow("a flag given a value fails")
            << QStringList{"--version=2"} << A::Fail
            << "polyobmen: unexpected value after '--version'\n" + TryHelp << 2;
        QTest::newRow("-platform with its value is Qt's")
            << QStringList{"-platform", "offscreen"} << A::Run << QString() << 0;
        QTest::newRow("--platform with its value is Qt's")
            << QStringList{"--platform", "offscreen"} << A::Run << QString() << 0;
        QTest::newRow("-display with its value is Qt's")
            << QStringList{"-display", ":1"} << A::Run << QString() << 0;
        QTest::newRow("-style= with its value is Qt's")
            << QStringList{"-style=fusion"} << A::Run << QString() << 0;
        QTest::newRow("Qt's flags are Qt's")
            << QStringList{"-reverse", "-widgetcount", "-nograb"} << A::Run << QString() << 0;
        // The shared end of each refusal of a zoom. Both limits are accepted values, as the rows
        // for 50 and 300 in the zoom table show, so 30 falls below the range.
        const QString zooms = QStringLiteral("it takes a zoom in per cent, 50 to 300\n") + TryHelp;
        QTest::newRow("a zoom out of range fails")
            << QStringList{"--zoom=30"} << A::Fail << "polyobmen: invalid value '30' for '--zoom': " + zooms
            << 2;
        QTest::newRow("a zoom that is no number fails")
            << QStringList{"--zoom", "big"} << A::Fail
            << "polyobmen: invalid value 'big' for '--zoom': " + zooms << 2;
        QTest::newRow("a zoom without its value fails")
            << QStringList{"--zoom"} << A::Fail << "polyobmen: missing value after '--zoom'\n" + TryHelp << 2;
        const QString variants = QStringLiteral("it takes a variant number, 0 to 99\n") + TryHelp;
        QTest::newRow("a variant that is no number fails")
            << QStringList{"--variant=seven", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value 'seven' for '--variant': " + variants << 2;
        QTest::newRow("a variant past 99 fails")
            << QStringList{"--variant=100", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '100' for '--variant': " + variants << 2;
        // Written with =, the value -1 stays attached to --variant, so the refusal is about the
        // value and not about an unknown option -1.
        QTest::newRow("a negative variant fails")
            << QStringList{"--variant=-1"} << A::Fail
            << "polyobmen: invalid value '-1' for '--variant': " + variants << 2;
        QTest::newRow("a variant with a sign fails")
            << QStringList{"--variant=+5"} << A::Fail
            << "polyobmen: invalid value '+5' for '--variant': " + variants << 2;
        // The same option has two uses: alone it runs the program with its window, and together
        // with --output it names the one sheet to write, as the row for v7.pdf shows.
        QTest::newRow("a variant opens the window at it")
            << QStringList{"--variant=57"} << A::Run << QString() << 0;
        QTest::newRow("variant 0 opens the window") << QStringList{"--variant=0"} << A::Run << QString() << 0;
        // One text serves --sheets and --key, as both take the same range. It covers a reversed
        // range (9-3), an end past 99 (1-100), a third number (1-2-3) and an open end (5-).
        const QString sheets =
            QStringLiteral("it takes variants as FROM-TO or one number, 0 to 99, the first no "
                           "larger than the last\n") +
            TryHelp;
        QTest::newRow("sheets from a larger to a smaller number fail")
            << QStringList{"--sheets=9-3", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '9-3' for '--sheets': " + sheets << 2;
        QTest::newRow("sheets past 99 fail")
            << QStringList{"--sheets=1-100", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '1-100' for '--sheets': " + sheets << 2;
        QTest::newRow("sheets of three numbers fail")
            << QStringList{"--sheets=1-2-3", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '1-2-3' for '--sheets': " + sheets << 2;
        QTest::newRow("sheets with an open end fail")
            << QStringList{"--sheets=5-", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '5-' for '--sheets': " + sheets << 2;
        // The missing file is reported under the option that needs it, so --sheets, --no-key and
        // --double-sided each have a row with their own name in the message.
        QTest::newRow("sheets without a file fail")
            << QStringList{"--sheets=1-30"} << A::Fail
            << "polyobmen: --sheets writes a PDF file: name it with --output=FILE.pdf\n" + TryHelp << 2;
        QTest::newRow("no key without sheets fails")
            << QStringList{"--no-key"} << A::Fail
            << "polyobmen: --no-key writes a PDF file: name it with --output=FILE.pdf\n" + TryHelp << 2;
        QTest::newRow("a file without variants fails")
            << QStringList{"--output=class.pdf"} << A::Fail
            << "polyobmen: --output needs the variants to write: --sheets=FROM-TO, --key=FROM-TO or "
               "--variant=N\n" +
                   TryHelp
            << 2;
        QTest::newRow("a file that is no PDF fails, so that no other file is overwritten")
            << QStringList{"--sheets=1-30", "--output=Unit1.cpp"} << A::Fail
            << "polyobmen: invalid value 'Unit1.cpp' for '--output': it takes the name of a PDF file, ending "
               "in "
               ".pdf\n" +
                   TryHelp
            << 2;
        // One grammar on every system: what one machine takes, another takes too, and no value is guessed.
        QTest::newRow("a variant with a blank fails, as one with a sign does")
            << QStringList{"--variant= 7"} << A::Fail
            << "polyobmen: invalid value ' 7' for '--variant': " + variants << 2;
        QTest::newRow("a variant with a blank after it fails")
            << QStringList{"--variant=7 "} << A::Fail
            << "polyobmen: invalid value '7 ' for '--variant': " + variants << 2;
        QTest::newRow("a zoom with a sign fails")
            << QStringList{"--zoom=+150"} << A::Fail
            << "polyobmen: invalid value '+150' for '--zoom': " + zooms << 2;
        // The digit is the Arabic-Indic seven. Unicode counts it as a digit, so a check that asks
        // merely whether a character is a digit would let it through.
        QTest::newRow("a variant in other digits fails")
            << QStringList{"--variant=٧"} << A::Fail
            << "polyobmen: invalid value '٧' for '--variant': " + variants << 2;
        // Accepted, where a sign or a blank is refused: 07 consists of digits alone. The row
        // proves that it is accepted, not which number it becomes.
        QTest::newRow("a variant with a leading zero is the number")
            << QStringList{"--variant=07"} << A::Run << QString() << 0;
        // The shared end of the refusals of a repeated option. No value wins over the other,
        // neither the first nor the last, so the user learns of the slip instead of getting one of
        // the two without notice.
        const QString twice = QStringLiteral(" is given twice: give it once\n") + TryHelp;
        QTest::newRow("a variant given twice fails")
            << QStringList{"--variant=1", "--variant=2"} << A::Fail << "polyobmen: '--variant'" + twice << 2;
        // Equal values do not excuse the repetition, and the two spellings, with a blank and with
        // =, count as the same option.
        QTest::newRow("the same variant given twice fails too")
            << QStringList{"--variant", "3", "--variant=3"} << A::Fail << "polyobmen: '--variant'" + twice
            << 2;
        QTest::newRow("two files fail") << QStringList{"--sheets=1-2", "--output=a.pdf", "--output=b.pdf"}
                                        << A::Fail << "polyobmen: '--output'" + twice << 2;
        QTest::newRow("a flag given twice fails") << QStringList{"--fullscreen", "--fullscreen"} << A::Fail
                                                  << "polyobmen: '--fullscreen'" + twice << 2;
        QTest::newRow("Qt's option given twice fails")
            << QStringList{"-platform", "xcb", "-platform", "offscreen"} << A::Fail
            << "polyobmen: '-platform'" + twice << 2;
        // A message names what it refuses by its start: a whole pasted paragraph would bury the message.
        const QString pasted = QStringLiteral("Задание: определить чему окажутся равны элементы массива");
        // The cut is at 20 characters, not bytes: "Задание:" is 8, the blank makes 9, "определить"
        // 19 and the next blank 20, so the three dots follow a blank.
        QTest::newRow("a long value is quoted by its first 20 characters")
            << QStringList{"--variant=" + pasted} << A::Fail
            << "polyobmen: invalid value 'Задание: определить ...' for '--variant': " + variants << 2;
        // Here the two dashes belong to the quoted word and use up two of the 20 characters, so
        // the cut falls one letter before the end of "определить".
        QTest::newRow("a long unknown option is quoted by its first 20 characters")
            << QStringList{"--" + pasted} << A::Fail
            << "polyobmen: unknown option '--Задание: определит...'\n" + TryHelp << 2;
        QTest::newRow("a long argument is quoted by its first 20 characters")
            << QStringList{pasted} << A::Fail
            << "polyobmen: unexpected argument 'Задание: определить ...'\n" + TryHelp << 2;
        // The system's arguments give a name that is no text in its encoding as a null string.
        QTest::newRow("a file's name that is no text fails, rather than write another name")
            << QStringList{"--sheets=1-2", QString()} << A::Fail
            << "polyobmen: argument 2 is no text in this system's encoding: a file cannot be written under "
               "that name as given\n" +
                   TryHelp
            << 2;
        // Each of the three options says which variants to write, so any two together are refused
        // rather than ranked. The rows try --sheets with --variant and --sheets with --key.
        QTest::newRow("both --sheets and --variant fail")
            << QStringList{"--sheets=1-30", "--variant=3", "--output=a.pdf"} << A::Fail
            << "polyobmen: --sheets, --key and --variant name the variants twice: give one of them\n" +
                   TryHelp
            << 2;
        QTest::newRow("both --sheets and --key fail: the key alone is its own file")
            << QStringList{"--sheets=1-30", "--key=1-30", "--output=a.pdf"} << A::Fail
            << "polyobmen: --sheets, --key and --variant name the variants twice: give one of them\n" +
                   TryHelp
            << 2;
        // --key leaves out the pupils' sheets and --no-key leaves out the key, so together they
        // describe an empty file.
        QTest::newRow("the key without the key fails")
            << QStringList{"--key=1-30", "--no-key", "--output=a.pdf"} << A::Fail
            << "polyobmen: --key writes the key alone: --no-key would leave nothing\n" + TryHelp << 2;
        QTest::newRow("the key past 99 fails")
            << QStringList{"--key=1-100", "--output=a.pdf"} << A::Fail
            << "polyobmen: invalid value '1-100' for '--key': " + sheets << 2;
        QTest::newRow("double-sided without a file fails")
            << QStringList{"--double-sided"} << A::Fail
            << "polyobmen: --double-sided writes a PDF file: name it with --output=FILE.pdf\n" + TryHelp << 2;
    }

    // The arguments that lead to a PDF file. The range comes back as two numbers, both included,
    // and three flags tell what goes into the file: the pupils' sheets, the key, and the layout
    // for both sides of the paper.
    void shouldTakeTheSheetsToWrite_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("pupilSheets");
        QTest::addColumn<bool>("answerKey");
        QTest::addColumn<bool>("doubleSided");
        QTest::newRow("a class's sheets, with the key") << QStringList{"--sheets=1-30", "--output=7b.pdf"}
                                                        << 1 << 30 << "7b.pdf" << true << true << false;
        // A single number becomes a range with equal ends, 12 to 12. The row also shows that
        // values may stand as words of their own and that the ending .PDF is accepted in capitals.
        QTest::newRow("one number is one sheet") << QStringList{"--sheets", "12", "--output", "x.PDF"} << 12
                                                 << 12 << "x.PDF" << true << true << false;
        // The order of the options is free: --no-key stands before the --sheets it belongs to. The
        // range 0-99 takes in both ends of what is allowed.
        QTest::newRow("every variant, without the key")
            << QStringList{"--no-key", "--sheets=0-99", "--output=all.pdf"} << 0 << 99 << "all.pdf" << true
            << false << false;
        QTest::newRow("one variant's sheet by --variant")
            << QStringList{"--variant=7", "--output=v7.pdf"} << 7 << 7 << "v7.pdf" << true << true << false;
        // The reverse of --no-key: pupilSheets is false and answerKey true, so the same range
        // yields the key without any sheet for the pupils.
        QTest::newRow("the key alone") << QStringList{"--key=1-30", "--output=key.pdf"} << 1 << 30
                                       << "key.pdf" << false << true << false;
        QTest::newRow("double-sided sheets")
            << QStringList{"--sheets=1-30", "--double-sided", "--output=7b.pdf"} << 1 << 30 << "7b.pdf"
            << true << true << true;
    }
    void shouldTakeTheSheetsToWrite()
    {
        QFETCH(QStringList, arguments);
        const CommandLine command = parseCommandLine(QStringList{"polyobmen"} + arguments);
        QCOMPARE(command.action, CommandLine::Action::Run);
        // The action is Run both for the window and for writing a file, so a caller has to ask
        // writesSheets() to tell the two apart.
        QVERIFY(command.writesSheets());
        QTEST(command.sheetsFrom, "from");
        QTEST(command.sheetsTo, "to");
        QTEST(command.output, "output");
        QTEST(command.pupilSheets, "pupilSheets");
        QTEST(command.answerKey, "answerKey");
        QTEST(command.doubleSided, "doubleSided");
    }

    // Zoom and full screen are independent: --fullscreen alone leaves the zoom at its default of
    // 100. The rows for 50 and 300 stand on the limits themselves, so a comparison that shut them
    // out would fail here.
    void shouldTakeTheZoomAndTheProjectorView_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("the designed size by default") << QStringList{} << 100 << false;
        QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150 << false;
        QTest::newRow("--zoom 50, the smallest") << QStringList{"--zoom", "50"} << 50 << false;
        // A single dash works for the program's own long options too, as it does for Qt's.
        QTest::newRow("-zoom=300, the largest") << QStringList{"-zoom=300"} << 300 << false;
        QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << 100 << true;
        QTest::newRow("both, with Qt's options")
            << QStringList{"-platform", "xcb", "--fullscreen", "--zoom=75"} << 75 << true;
    }
    void shouldTakeTheZoomAndTheProjectorView()
    {
        QFETCH(QStringList, arguments);
        const CommandLine command = parseCommandLine(QStringList{"polyobmen"} + arguments);
        QCOMPARE(command.action, CommandLine::Action::Run);
        QTEST(command.zoomPercent, "zoom");
        QTEST(command.fullScreen, "fullScreen");
    }
    // Qt's -style is read here alone, and handed to the application object, which draws the window in it.
    void shouldNameTheWidgetStyle_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("style");
        QTest::newRow("none: the window's own") << QStringList{} << QString();
        QTest::newRow("-style and its value") << QStringList{"-style", "Windows"} << "Windows";
        QTest::newRow("-style= with its value") << QStringList{"-style=fusion"} << "fusion";
        // The style is found between other options, in its form with two dashes, and the words xcb
        // and Windows must each go to the option before them.
        QTest::newRow("--style among other options")
            << QStringList{"-platform", "xcb", "--style", "Windows", "--zoom=75"} << "Windows";
    }
    void shouldNameTheWidgetStyle()
    {
        QFETCH(QStringList, arguments);
        const CommandLine command = parseCommandLine(QStringList{"polyobmen"} + arguments);
        QCOMPARE(command.action, CommandLine::Action::Run);
        QTEST(command.style, "style");
    }

    // Runs the large table above. A refusal has to match the expected text to the last character,
    // so rewording a message means changing its rows as well.
    void shouldReadTheCommandLineLikeGnuAndQtPrograms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, text);
        // The program's name is given here as a full path, while the expected messages begin with
        // the bare "polyobmen:", so a message built from the first argument as it stands would
        // fail.
        const CommandLine command = parseCommandLine(QStringList{"/usr/bin/polyobmen"} + arguments);
        QCOMPARE(command.action, action);
        QTEST(command.exitStatus(), "exitStatus");
        // The help lists every option and would have to be copied here at each change, so its
        // first line stands for the whole; the tests of the help further down look at the rest.
        if (action == CommandLine::Action::ShowHelp)
            QCOMPARE(command.text.section(QLatin1Char('\n'), 0, 0), text);
        else
            QCOMPARE(command.text, text);
    }

    // "opened" is the zoom that the window really got. A note is due when the user asked for a
    // zoom and got a smaller one; an empty note means there is nothing to tell.
    void shouldNoteOnlyAZoomAskedForThatDoesNotFit_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("note");
        QTest::newRow("the designed size reduced to fit a small screen is no news")
            << QStringList{} << 90 << QString();
        QTest::newRow("the projector view's own zoom on a small screen is no news")
            << QStringList{"--fullscreen"} << 75 << QString();
        QTest::newRow("--zoom=150 reduced to 125")
            << QStringList{"--zoom=150"} << 125
            << "polyobmen: a zoom of 150% does not fit the screen; the window opens at 125%\n";
        // The zoom asked for equals the default, and the window is reduced to 90 just as in the
        // first row, yet here a note is due. The command must therefore carry whether --zoom was
        // given, as the value 100 alone cannot tell.
        QTest::newRow("--zoom=100 asked for outright and reduced to 90")
            << QStringList{"--zoom", "100"} << 90
            << "polyobmen: a zoom of 100% does not fit the screen; the window opens at 90%\n";
        QTest::newRow("--zoom=75 got as asked") << QStringList{"--zoom=75"} << 75 << QString();
    }
    void shouldNoteOnlyAZoomAskedForThatDoesNotFit()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, opened);
        const CommandLine command = parseCommandLine(QStringList{"polyobmen"} + arguments);
        QCOMPARE(command.action, CommandLine::Action::Run);
        QTEST(zoomNote(command, opened), "note");
    }

    // A message box wraps its text at its own width in a proportional font: each option is one paragraph,
    // its names and its whole description, with no column of spaces and no line break of the console's.
    void shouldLayTheHelpOutForAMessageBox_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("--help") << "--help";
        QTest::newRow("--help-all, Qt's options too") << "--help-all";
        QTest::newRow("/?") << "/?";
    }
    void shouldLayTheHelpOutForAMessageBox()
    {
        QFETCH(QString, argument);
        const CommandLine command = parseCommandLine({"polyobmen", argument});
        const QStringList box = command.boxText.split(QLatin1Char('\n'));
        QCOMPARE(box.constFirst(), QStringLiteral(POLYOBMEN_DESCRIPTION "."));
        // Two blanks in a row would be a remnant of the console's columns. The box text also has
        // no line end after its last paragraph, unlike the console's text.
        QVERIFY2(!command.boxText.contains(QLatin1String("  ")) &&
                     !command.boxText.endsWith(QLatin1Char('\n')),
                 qPrintable(command.boxText));
        // Empty lines may separate paragraphs, and front() must not be called on them, hence the
        // test for isEmpty() first.
        for (const QString &line : box)
            QVERIFY2(line.isEmpty() || !line.front().isSpace(), qPrintable(line));

        // The console's entries: "  NAMES  DESCRIPTION", the description wrapped onto indented lines.
        const auto consoleEntries = [](const QString &text) {
            QList<QPair<QStringList, QString>> entries;
            // The names begin with a dash after exactly two blanks and run to the first gap of two
            // or more blanks. A single blank does not end them, so "--variant <number>" stays
            // whole, and "-h, --help" is then split at the comma into two names.
            static const QRegularExpression entry(QStringLiteral("^  (-\\S.*?)  +(\\S.*)$"));
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                // A line that is no entry but is indented by four blanks or more continues the
                // description before it and is joined with one blank. Lines ahead of the first
                // entry, such as the usage line, are dropped because there is nothing to add them
                // to.
                if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch())
                    entries.append({m.captured(1).split(QLatin1String(", ")), m.captured(2)});
                else if (line.startsWith(QLatin1String("    ")) && !entries.isEmpty())
                    entries.last().second += QLatin1Char(' ') + line.trimmed();
            }
            return entries;
        };
        // The entries of --help serve as the list of the program's own options; whatever
        // --help-all has beyond them is taken for Qt's in the loop below.
        const auto own = consoleEntries(parseCommandLine({"polyobmen", "--help"}).text);
        const auto entries = consoleEntries(command.text);
        // Without a least number of entries, a change in the help's layout that the pattern no
        // longer matches would leave the loop nothing to check, and the test would pass.
        QVERIFY(own.size() >= 5 && entries.size() >= own.size());
        for (const auto &[names, description] : entries) {
            if (!own.contains(qMakePair(names, description))) {
                // Qt's, which --help-all names in one last paragraph: a line each would make the box taller
                // than a netbook's screen.
                QVERIFY2(box.constLast().startsWith(QLatin1String("Qt's options")) &&
                             box.constLast().contains(names.join(QLatin1String(", "))),
                         qPrintable(names.join(QLatin1String(", "))));
                continue;
            }
            // A paragraph of the box reads "NAMES: DESCRIPTION". It may carry more names than the
            // console's entry, so each console name has to be among them, while the description
            // must match to the end of the line.
            const bool found = std::any_of(box.begin(), box.end(), [&](const QString &line) {
                const QStringList boxNames =
                    line.section(QLatin1String(": "), 0, 0).split(QLatin1String(", "));
                return line.endsWith(QStringLiteral(": ") + description) &&
                       std::all_of(names.begin(), names.end(),
                                   [&](const QString &name) { return boxNames.contains(name); });
            });
            QVERIFY2(found, qPrintable(names.join(QLatin1String(", ")) + QLatin1String("  ") + description));
        }
        QVERIFY(box.contains(QStringLiteral("-h, --help, -?, /?: Displays help on commandline options.")));
    }

    // The help names the program's options; Qt's only in the long form, where each is listed with its value.
    void shouldListQtOptionsInTheLongHelpOnly()
    {
        const QString help = parseCommandLine({"polyobmen", "--help"}).text;
        const QString all = parseCommandLine({"polyobmen", "--help-all"}).text;
        for (const char *own : {"--help", "--help-all", "--version"}) {
            QVERIFY2(help.contains(QLatin1String(own)), own);
            QVERIFY2(all.contains(QLatin1String(own)), own);
        }
        for (const char *own : {"--variant <number>", "--sheets <from-to>", "--key <from-to>",
                                "--output <file.pdf>", "--no-key", "--double-sided"})
            QVERIFY2(help.contains(QLatin1String(own)), own);
        // Searched without dashes, so that neither spelling of the option, nor its mention in a
        // description, slips into the short help.
        QVERIFY(!help.contains(QLatin1String("platform")));
        for (const char *qt : {"--platform <name[:options]>", "--display <hostname:screen_number>",
                               "--style <style>", "--reverse"})
            QVERIFY2(all.contains(QLatin1String(qt)), qt);
        QVERIFY(help.endsWith(QLatin1Char('\n')) && all.endsWith(QLatin1Char('\n')));
    }

    // Everything the command line says, in the language that --lang names before the parser reads it: the
    // help, Qt's words in it among them, and a refusal with its quote. A word of Latin letters in Russian or
    // Ukrainian is a name the user types (an option, its value's placeholder in <>, the program) or one that
    // has no translation.
    void shouldSpeakTheLanguageItIsAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("begins");
        // Filled with two words in each language, the one for "Usage" and the one for "options";
        // the rest of the line is typed by the user and stays the same.
        const QString usage = QStringLiteral("%1: polyobmen [%2]\n");
        QTest::newRow("English help")
            << QStringList{"--lang=en", "--help"} << "en" << usage.arg("Usage", "options");
        QTest::newRow("Ukrainian help")
            << QStringList{"--lang=uk", "--help-all"} << "uk" << usage.arg("Використання", "параметри");
        // --lang may stand after other options and in the form with one dash and a separate value;
        // languageOf() has to find it there too.
        QTest::newRow("Russian help")
            << QStringList{"--help-all", "-lang", "ru"} << "ru" << usage.arg("Использование", "параметры");
        QTest::newRow("English refusal")
            << QStringList{"--lang=en", "--zoom=7"} << "en"
            << "polyobmen: invalid value '7' for '--zoom': it takes a zoom in per cent";
        QTest::newRow("Ukrainian refusal")
            << QStringList{"--lang", "uk", "--sheets=1-2"} << "uk"
            << "polyobmen: --sheets записує PDF-файл: назвіть його в --output=ФАЙЛ.pdf\nДокладніше:";
        QTest::newRow("Russian refusal") << QStringList{"--lang=ru", "--oops"} << "ru"
                                         << "polyobmen: неизвестный параметр '--oops'\nПодробности:";
        // Just the program's name is pinned, as the wording is Qt's. The checks of the letters in
        // the test itself decide whether the rest is in Ukrainian.
        QTest::newRow("Qt's own refusal, Ukrainian") << QStringList{"--lang=uk", "--zoom"} << "uk"
                                                     << "polyobmen: ";
    }
    void shouldSpeakTheLanguageItIsAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, begins);
        arguments.prepend(QStringLiteral("polyobmen"));
        QCOMPARE(languageOf(arguments), language);
        // The order matters: the language is read from the raw arguments and set before
        // parseCommandLine() runs, because the parser builds its texts in the language that is
        // current at that moment.
        Language::set(languageOf(arguments));
        // A failed check returns from the test at once, so the guard, not a last line, puts
        // English back; otherwise the tests that follow would compare against texts in another
        // language.
        const auto back = qScopeGuard([] { Language::set(QStringLiteral("en")); });
        const CommandLine command = parseCommandLine(arguments);
        QVERIFY2(command.text.startsWith(begins), qPrintable(command.text));
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        // Russian and Ukrainian share most letters, so a text in the wrong one is known by the
        // letters that just one alphabet has: ы, э, ъ and ё for Russian, і, ї, є and ґ for
        // Ukrainian.
        static const QRegularExpression russianOnly(QStringLiteral("[ыэъёЫЭЪЁ]"));
        static const QRegularExpression ukrainianOnly(QStringLiteral("[іїєґІЇЄҐ]"));
        // What the user types, and the names that stay as they are in every language.
        static const QRegularExpression typed(
            QStringLiteral(
                "(?<![\\w])[-/][-\\w=.:?/"
                "\\[\\]]*|<[^>]*>|'[^']*'|\\b(polyobmen|Qt|QML|X|PDF|A4|F11|N|help\\.txt|ru|en|uk)\\b"),
            QRegularExpression::UseUnicodePropertiesOption);
        for (const QString &text : {command.text, command.boxText}) {
            if (language == QLatin1String("en")) {
                QVERIFY2(!text.contains(cyrillic), qPrintable(text));
                continue;
            }
            QVERIFY2(text.contains(cyrillic), qPrintable(text));
            const QRegularExpression &other = language == QLatin1String("uk") ? russianOnly : ukrainianOnly;
            QVERIFY2(!text.contains(other), qPrintable(text));
            // What may stay in Latin letters is cut from a copy, and the copy is searched for
            // leftovers. In "--output=ФАЙЛ.pdf" the whole word goes, since with the Unicode option
            // \w takes Cyrillic letters as well; without it the match would stop before ФАЙЛ and
            // "pdf" would be left as a false alarm.
            QString rest = text;
            rest.remove(typed);
            // Two Latin letters in a row count as an untranslated word; a single one is let pass.
            static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
            QVERIFY2(!rest.contains(latin),
                     qPrintable(latin.match(rest).captured() + QLatin1Char('\n') + rest));
        }
    }

    // Where a Windows program's text goes: a console shows every letter, whatever its code page (the Russian
    // 866 where it takes it, in which the ANSI code page's bytes read as other letters), a pipe or a file
    // gets UTF-8, and with neither the program is told so, to show its message box.
    void shouldWriteEveryLetterToAConsoleAndUtf8ToAPipe()
    {
#ifndef Q_OS_WIN
        QSKIP("Windows' console and standard handles; the Linux program's output is TestProgramStart's");
#else
        // Two lines in two languages. The letter ґ is not in code page 866, so a way through that
        // code page could not show the second line whole.
        const QString text = QStringLiteral("Использование: polyobmen [параметры]\nВикористання: ґїє\n");
        // The test swaps the process's standard output several times, and the guard gives the
        // first handle back even when a check fails halfway.
        const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
        const auto back = qScopeGuard([&] { SetStdHandle(STD_OUTPUT_HANDLE, given); });

        HANDLE readEnd = nullptr, writeEnd = nullptr;
        // The text is written in full before anything is read, on the same thread, so the pipe's
        // buffer has to hold all of it; 1 << 16 asks for 65536 bytes, far more than the two lines
        // need.
        QVERIFY(CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16));
        SetStdHandle(STD_OUTPUT_HANDLE, writeEnd);
        QVERIFY(Platform::writeOutput(text, false));
        // The write end has to be closed before the loop reads: while it is open, ReadFile would
        // wait for more once the pipe is empty, and the test would hang.
        CloseHandle(writeEnd);
        QByteArray piped;
        char buffer[4096];
        for (DWORD got = 0; ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0;)
            piped.append(buffer, got);
        CloseHandle(readEnd);
        // In a pipe each line end arrives as CR LF and the letters as UTF-8. The text is copied
        // first because replace() changes the string it is called on.
        QCOMPARE(piped, QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8());

        // With no handle at all the answer must be false, the sign by which a caller knows that
        // the text reached nobody.
        SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
        QVERIFY(!Platform::writeOutput(text, false));

        // A process can be attached to one console at a time, so the one it may have inherited is
        // let go before a new one is made.
        FreeConsole();
        AllocConsole();
        const auto noConsole = qScopeGuard([] { FreeConsole(); });
        // CONOUT$ names the console's screen itself, wherever standard output points. Read access
        // is needed as well as write, since the test reads the cells back.
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
        DWORD mode = 0;
        // GetConsoleMode succeeds for a console handle alone, so its failure also covers a console
        // that was not made or could not be opened.
        if (!GetConsoleMode(console, &mode)) {
            // Wine makes a console only as a window on an X display (the test WineConsole gives it one).
            if (qEnvironmentVariableIsEmpty("DISPLAY"))
                QSKIP("Wine without a display makes no console");
            QFAIL("no console to write to");
        }
        // Wine's console keeps the one it has.
        SetConsoleOutputCP(866);
        // Read back rather than assumed, since the request may not have been taken; it serves the
        // message of a failure and does not change what is expected.
        const UINT codePage = GetConsoleOutputCP();
        CONSOLE_SCREEN_BUFFER_INFO info;
        QVERIFY(GetConsoleScreenBufferInfo(console, &info));
        // Taken before the write, as writing moves the cursor; the two lines are then looked for
        // in this row and the next.
        const COORD start = info.dwCursorPosition;
        SetStdHandle(STD_OUTPUT_HANDLE, console);
        QVERIFY(Platform::writeOutput(text, false));
        QStringList shown;
        for (SHORT row = 0; row < 2; ++row) {
            wchar_t cells[80];
            DWORD read = 0;
            // Reads the cells as characters from the first column on. A row is padded with blanks
            // up to its width, which trimmed() takes off before the comparison.
            QVERIFY(ReadConsoleOutputCharacterW(console, cells, 80, COORD{0, SHORT(start.Y + row)}, &read));
            shown << QString::fromWCharArray(cells, read).trimmed();
        }
        CloseHandle(console);
        // The text ends in a line end, which would give a third, empty part when split; trimmed()
        // removes it, so two rows are compared with two lines.
        QVERIFY2(
            shown == text.trimmed().split(QLatin1Char('\n')),
            qPrintable(QStringLiteral("code page %1: %2").arg(codePage).arg(shown.join(QLatin1Char('|')))));
#endif
    }
};

POLYOBMEN_TEST_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
