// SPDX-License-Identifier: MIT
// The command line as the parser reads it, with no process and no display: help, version, mistakes, and Qt's
// own options let through.

#include "TestMain.h"

#include "CommandLine.h"

namespace {

const QString TryHelp = QStringLiteral("Try 'polyobmen --help' for more information.\n");

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("--version shows the version")
            << QStringList{"--version"} << A::ShowVersion << version << 0;
        QTest::newRow("-v shows the version") << QStringList{"-v"} << A::ShowVersion << version << 0;
        QTest::newRow("an unknown long option fails as typed")
            << QStringList{"--foo"} << A::Fail << "polyobmen: unknown option '--foo'\n" + TryHelp << 2;
        QTest::newRow("an unknown single-dash word fails as typed")
            << QStringList{"-foo"} << A::Fail << "polyobmen: unknown option '-foo'\n" + TryHelp << 2;
        QTest::newRow("an unknown option with a value fails as typed")
            << QStringList{"--foo=1"} << A::Fail << "polyobmen: unknown option '--foo=1'\n" + TryHelp << 2;
        QTest::newRow("an unknown option after a known one fails")
            << QStringList{"-platform", "xcb", "-x"} << A::Fail
            << "polyobmen: unknown option '-x'\n" + TryHelp << 2;
        QTest::newRow("a file name fails, as the program reads none")
            << QStringList{"notes.txt"} << A::Fail << "polyobmen: unexpected argument 'notes.txt'\n" + TryHelp
            << 2;
        QTest::newRow("an option after -- is an argument and fails")
            << QStringList{"--", "-h"} << A::Fail << "polyobmen: unexpected argument '-h'\n" + TryHelp << 2;
        QTest::newRow("Qt's option without its value fails")
            << QStringList{"-platform"} << A::Fail << "polyobmen: missing value after '-platform'\n" + TryHelp
            << 2;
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
        const QString zooms = QStringLiteral("it takes a zoom in per cent, 50 to 300\n") + TryHelp;
        QTest::newRow("a zoom out of range fails")
            << QStringList{"--zoom=30"} << A::Fail << "polyobmen: invalid value '30' for '--zoom': " + zooms
            << 2;
        QTest::newRow("a zoom that is no number fails")
            << QStringList{"--zoom", "big"} << A::Fail
            << "polyobmen: invalid value 'big' for '--zoom': " + zooms << 2;
        QTest::newRow("a zoom without its value fails")
            << QStringList{"--zoom"} << A::Fail << "polyobmen: missing value after '--zoom'\n" + TryHelp << 2;
    }

    void shouldTakeTheZoomAndTheProjectorView_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("the designed size by default") << QStringList{} << 100 << false;
        QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150 << false;
        QTest::newRow("--zoom 50, the smallest") << QStringList{"--zoom", "50"} << 50 << false;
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

    void shouldReadTheCommandLineLikeGnuAndQtPrograms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, text);
        const CommandLine command = parseCommandLine(QStringList{"/usr/bin/polyobmen"} + arguments);
        QCOMPARE(command.action, action);
        QTEST(command.exitStatus(), "exitStatus");
        if (action == CommandLine::Action::ShowHelp)
            QCOMPARE(command.text.section(QLatin1Char('\n'), 0, 0), text);
        else
            QCOMPARE(command.text, text);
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
        QVERIFY(!help.contains(QLatin1String("platform")));
        for (const char *qt : {"--platform <name[:options]>", "--display <hostname:screen_number>",
                               "--style <style>", "--reverse"})
            QVERIFY2(all.contains(QLatin1String(qt)), qt);
        QVERIFY(help.endsWith(QLatin1Char('\n')) && all.endsWith(QLatin1Char('\n')));
    }
};

POLYOBMEN_TEST_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
