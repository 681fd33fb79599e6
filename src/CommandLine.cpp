// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>

#include <functional>

namespace {

// One of the program's own options: how the parser knows it, and what it does to the command line. apply
// returns false for a value the option cannot take; `takes` says what it can.
struct Option
{
    QCommandLineOption option;
    std::function<bool(CommandLine &, const QString &value)> apply;
    QString takes;
};

// The program's own options, one row each, every one with a field of CommandLine that main() acts on.
QList<Option> ownOptions()
{
    const QString zooms = QStringLiteral("%1 to %2").arg(SmallestZoomPercent).arg(LargestZoomPercent);
    return {
        {QCommandLineOption(
             QStringLiteral("fullscreen"),
             QStringLiteral("Starts in the projector view: full screen, the window's content at "
                            "the largest zoom that fits. F11 leaves it.")),
         [](CommandLine &c, const QString &) { return c.fullScreen = true; }, QString()},
        {QCommandLineOption(
             QStringLiteral("zoom"),
             QStringLiteral("Draws the window at this zoom, %1 per cent; a zoom that does not fit "
                            "the screen is reduced to one that does, with a note.")
                 .arg(zooms),
             QStringLiteral("percent")),
         [](CommandLine &c, const QString &value) {
             bool isNumber = false;
             c.zoomPercent = value.toInt(&isNumber);
             return isNumber && c.zoomPercent >= SmallestZoomPercent && c.zoomPercent <= LargestZoomPercent;
         },
         QStringLiteral("a zoom in per cent, %1").arg(zooms)},
    };
}

// The options that QGuiApplication, QApplication and the xcb platform plugin take out of the command line
// themselves, with the name of their value where they take one.
QList<QCommandLineOption> qtOptions()
{
    const struct
    {
        const char *name, *value, *description;
    } rows[] = {
        {"platform", "name[:options]", "Runs on this Qt platform plugin."},
        {"platformpluginpath", "path", "Loads platform plugins from this folder."},
        {"platformtheme", "theme", "Takes this platform theme."},
        {"plugin", "plugin", "Loads this generic plugin."},
        {"display", "hostname:screen_number", "Opens this X display."},
        {"qwindowgeometry", "geometry", "Places the window by an X geometry."},
        {"geometry", "geometry", "Places the window by an X geometry."},
        {"qwindowtitle", "title", "Titles the window."},
        {"title", "title", "Titles the window."},
        {"qwindowicon", "icon", "Gives the window this icon."},
        {"icon", "icon", "Gives the window this icon."},
        {"name", "name", "Names the window's X resource class."},
        {"visual", "id", "Draws with this X visual."},
        {"style", "style", "Draws in this widget style."},
        {"stylesheet", "file", "Applies this style sheet."},
        {"session", "session", "Restores this session."},
        {"qmljsdebugger", "options", "Enables the QML debugger."},
        {"reverse", nullptr, "Lays out from right to left."},
        {"widgetcount", nullptr, "Prints how many widgets were made and left at the end."},
        {"testability", nullptr, "Loads the testability library."},
        {"nograb", nullptr, "Never grabs the pointer or the keyboard."},
        {"dograb", nullptr, "Grabs the pointer and the keyboard even under a debugger."},
    };
    QList<QCommandLineOption> options;
    for (const auto &row : rows) {
        options << QCommandLineOption(QString::fromLatin1(row.name), QString::fromLatin1(row.description),
                                      QString::fromLatin1(row.value));
    }
    return options;
}

QString helpText(const QList<Option> &own, bool withQtOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(POLYOBMEN_DESCRIPTION));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const Option &o : own)
        parser.addOption(o.option);
    if (withQtOptions)
        parser.addOptions(qtOptions());
    // Qt's first line names the running executable, or none before the application object exists.
    const QString text = parser.helpText();
    return QStringLiteral("Usage: %1 [options]").arg(QLatin1String(ProgramName)) +
           text.mid(text.indexOf(QLatin1Char('\n')));
}

// The argument as typed that brought an option the parser did not know.
QString typedAs(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        const qsizetype dashes = arg.startsWith(QLatin1String("--")) ? 2 : 1;
        if (arg.startsWith(QLatin1Char('-')) && arg.mid(dashes).section(QLatin1Char('='), 0, 0) == name)
            return arg;
    }
    return QLatin1Char('-') + name;
}

CommandLine failure(const QString &message)
{
    return {CommandLine::Action::Fail, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                                           .arg(QLatin1String(ProgramName), message)};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    const QList<Option> own = ownOptions();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const Option &o : own)
        parser.addOption(o.option);
    for (QCommandLineOption option : qtOptions()) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return failure(QStringLiteral("unknown option '%1'")
                               .arg(typedAs(arguments, parser.unknownOptionNames().constFirst())));
        // Qt's own wording, such as "Missing value after '-platform'.", as one line of ours.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return failure(error.left(1).toLower() + error.mid(1));
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {CommandLine::Action::ShowHelp, helpText(own, parser.isSet(QStringLiteral("help-all")))};
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion,
                QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(POLYOBMEN_VERSION))};

    CommandLine command;
    command.style = parser.value(QStringLiteral("style"));
    for (const Option &o : own) {
        if (!parser.isSet(o.option))
            continue;
        const QString value = o.option.valueName().isEmpty() ? QString() : parser.value(o.option);
        if (!o.apply(command, value))
            return failure(QStringLiteral("invalid value '%1' for '--%2': it takes %3")
                               .arg(value, o.option.names().constLast(), o.takes));
    }
    return command;
}
