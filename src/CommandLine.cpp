// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "engine/Variant.h"
#include "toolkit/Language.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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

// A number as the options take it: decimal digits alone, no sign and no blank, on every system, so that what
// one machine takes another takes too.
bool wholeNumber(const QString &text, int *number)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *number = text.toInt();
    return true;
}

// A variant's number, 0 to 99.
bool variantNumber(const QString &text, int *number)
{
    return wholeNumber(text, number) && *number < Variant::Count;
}

// Variants as FROM-TO or one number, the first no larger than the last.
bool variantRange(const QString &text, CommandLine &c)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    return ends.size() <= 2 && variantNumber(ends.constFirst(), &c.sheetsFrom) &&
           variantNumber(ends.constLast(), &c.sheetsTo) && c.sheetsFrom <= c.sheetsTo;
}

// The program's own options, one row each, every one with a field of CommandLine that main() acts on.
QList<Option> ownOptions()
{
    const QString ranges =
        QStringLiteral("variants as FROM-TO or one number, %1, the first no larger than the last")
            .arg(QStringLiteral("0 to %1").arg(Variant::Count - 1));
    const QString zooms = QStringLiteral("%1 to %2").arg(SmallestZoomPercent).arg(LargestZoomPercent);
    const QString variants = QStringLiteral("0 to %1").arg(Variant::Count - 1);
    const QString languages = Language::available().join(QLatin1String(", "));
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
             c.zoomGiven = true;
             return wholeNumber(value, &c.zoomPercent) && c.zoomPercent >= SmallestZoomPercent &&
                    c.zoomPercent <= LargestZoomPercent;
         },
         QStringLiteral("a zoom in per cent, %1").arg(zooms)},
        {QCommandLineOption(
             QStringLiteral("variant"),
             QStringLiteral("The variant of the program that the window shows, %1; 0, the "
                            "default, is the program as designed. With --output, writes the variant's "
                            "sheet and its key instead.")
                 .arg(variants),
             QStringLiteral("number")),
         [](CommandLine &c, const QString &value) { return variantNumber(value, &c.variant); },
         QStringLiteral("a variant number, %1").arg(variants)},
        {QCommandLineOption(
             QStringLiteral("sheets"),
             QStringLiteral("Writes the worksheets of these variants, one A4 page each, and the "
                            "answer key after them into the PDF file that --output names, "
                            "without opening a window."),
             QStringLiteral("from-to")),
         [](CommandLine &c, const QString &value) { return variantRange(value, c); }, ranges},
        {QCommandLineOption(
             QStringLiteral("key"),
             QStringLiteral("Writes the answer key of these variants alone, without the pupils' "
                            "sheets, into the PDF file that --output names."),
             QStringLiteral("from-to")),
         [](CommandLine &c, const QString &value) {
             c.pupilSheets = false;
             return variantRange(value, c);
         },
         ranges},
        {QCommandLineOption(
             QStringLiteral("output"),
             QStringLiteral("The PDF file that --sheets or --variant writes; one that exists is "
                            "replaced."),
             QStringLiteral("file.pdf")),
         [](CommandLine &c, const QString &value) {
             c.output = value;
             return value.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && value.size() > 4;
         },
         QStringLiteral("the name of a PDF file, ending in .pdf")},
        {QCommandLineOption(
             QStringLiteral("lang"),
             QStringLiteral("The language of the window and the sheets, %1; without it the system's, or "
                            "Russian where the system's is none of these.")
                 .arg(languages),
             QStringLiteral("language")),
         [](CommandLine &c, const QString &value) {
             c.language = value;
             return Language::available().contains(value);
         },
         QStringLiteral("a language, %1").arg(languages)},
        {QCommandLineOption(QStringLiteral("no-key"),
                            QStringLiteral("Leaves the answer key out of the sheets.")),
         [](CommandLine &c, const QString &) { return !(c.answerKey = false); }, QString()},
        {QCommandLineOption(QStringLiteral("double-sided"),
                            QStringLiteral("Gives each sheet a blank back, for printing on both sides.")),
         [](CommandLine &c, const QString &) { return c.doubleSided = true; }, QString()},
    };
}

// What the sheets' options ask of each other: a file for the sheets, and sheets for the file.
QString sheetsMistake(const CommandLine &c, const QCommandLineParser &parser)
{
    const auto given = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    const int ranges = given("sheets") + given("key") + given("variant");
    if (ranges > 1)
        return QStringLiteral("--sheets, --key and --variant name the variants twice: give one of them");
    if (given("key") && given("no-key"))
        return QStringLiteral("--key writes the key alone: --no-key would leave nothing");
    for (const char *name : {"sheets", "key", "no-key", "double-sided"})
        if (given(name) && c.output.isEmpty())
            return QStringLiteral("--%1 writes a PDF file: name it with --output=FILE.pdf")
                .arg(QLatin1String(name));
    if (!c.output.isEmpty() && ranges == 0)
        return QStringLiteral(
            "--output needs the variants to write: --sheets=FROM-TO, --key=FROM-TO or --variant=N");
    return {};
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

// An option as the help names it: "-h, --help", "--zoom <percent>".
QString optionSynopsis(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
    QString synopsis = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty())
        synopsis += QStringLiteral(" <%1>").arg(option.valueName());
    return synopsis;
}

// Qt's own words for --help-all, which it keeps to itself and words differently from one version to the next:
// read back from its console help.
QString helpAllDescription(const QCommandLineParser &parser)
{
    static const QRegularExpression entry(QStringLiteral("^ +--help-all +(\\S.*)$"),
                                          QRegularExpression::MultilineOption);
    return entry.match(parser.helpText()).captured(1);
}

// The help for a message box: one paragraph an option, its names and then its description, which the box
// wraps at its own width. A console's columns, padded with spaces for a fixed-width font, come out ragged in
// the box's font, and their hard line breaks fall in the middle of the box's own lines.
QString boxHelpText(const QList<Option> &own, bool withQtOptions)
{
    const auto paragraph = [](const QString &synopsis, const QString &description) {
        return synopsis + QStringLiteral(": ") + description;
    };
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QStringList lines{QStringLiteral(POLYOBMEN_DESCRIPTION) + QLatin1Char('.'), QString(),
                      QStringLiteral("Usage: %1 [options]").arg(QLatin1String(ProgramName)), QString()};
    // Windows' own ways of asking are named beside the rest, whichever of them Qt names on this system.
    lines << paragraph(QStringLiteral("-h, --help, -?, /?"), help.description())
          << paragraph(QStringLiteral("--help-all"), helpAllDescription(parser))
          << paragraph(optionSynopsis(version), version.description());
    for (const Option &o : own)
        lines << paragraph(optionSynopsis(o.option), o.option.description());
    // Qt's options by name only, in one paragraph: with a line each the box would be taller than a netbook's
    // screen, and cut. Their descriptions are for a console.
    if (withQtOptions) {
        QStringList names;
        for (const QCommandLineOption &option : qtOptions())
            names << optionSynopsis(option);
        lines << QString()
              << QStringLiteral("Qt's options, described in the help written to a file "
                                "(%1 --help-all > help.txt): %2.")
                     .arg(QLatin1String(ProgramName), names.join(QLatin1String("; ")));
    }
    return lines.join(QLatin1Char('\n'));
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

// What a message quotes of the command line: enough to find it by, never a screenful.
QString quoted(const QString &text)
{
    constexpr qsizetype Longest = 20;
    return QLatin1Char('\'') + (text.size() > Longest ? text.left(Longest) + QLatin1String("...") : text) +
           QLatin1Char('\'');
}

// The first option given more than once, as typed: which of two values was meant is not for the program to
// guess.
QString repeated(const QCommandLineParser &parser, const QStringList &arguments)
{
    QStringList seen;
    for (const QString &name : parser.optionNames()) {
        // An option's every name stands for it: -h and --help are one.
        const QString canonical = name == QLatin1String("h")   ? QStringLiteral("help")
                                  : name == QLatin1String("v") ? QStringLiteral("version")
                                                               : name;
        if (seen.contains(canonical))
            return typedAs(arguments, name).section(QLatin1Char('='), 0, 0);
        seen << canonical;
    }
    return {};
}

// A result that ends the program, its text the same on a console and in a box.
CommandLine ending(CommandLine::Action action, const QString &text)
{
    CommandLine command;
    command.action = action;
    command.text = text;
    command.boxText = text.trimmed();
    return command;
}

CommandLine failure(const QString &message)
{
    return ending(CommandLine::Action::Fail, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                                                 .arg(QLatin1String(ProgramName), message));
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

    // A name the system could not give as text would be written under another name.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].isNull())
            return failure(QStringLiteral("argument %1 is no text in this system's encoding: a file cannot "
                                          "be written under that name as given")
                               .arg(i));

    // Windows' programs take /? for their help, and some -?; the help is the same on every system.
    QStringList words = arguments;
    for (qsizetype i = 1; i < words.size() && words[i] != QLatin1String("--"); ++i) {
        if (words[i] == QLatin1String("/?") || words[i] == QLatin1String("-?"))
            words[i] = QStringLiteral("--help");
    }
    if (!parser.parse(words)) {
        if (!parser.unknownOptionNames().isEmpty())
            return failure(QStringLiteral("unknown option %1")
                               .arg(quoted(typedAs(arguments, parser.unknownOptionNames().constFirst()))));
        // Qt's own wording, such as "Missing value after '-platform'.", as one line of ours.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return failure(error.left(1).toLower() + error.mid(1));
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(
            QStringLiteral("unexpected argument %1").arg(quoted(parser.positionalArguments().constFirst())));
    if (const QString twice = repeated(parser, words); !twice.isEmpty())
        return failure(QStringLiteral("%1 is given twice: give it once").arg(quoted(twice)));
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        const bool all = parser.isSet(QStringLiteral("help-all"));
        CommandLine command = ending(CommandLine::Action::ShowHelp, helpText(own, all));
        command.boxText = boxHelpText(own, all);
        return command;
    }
    if (parser.isSet(version))
        return ending(
            CommandLine::Action::ShowVersion,
            QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(POLYOBMEN_VERSION)));

    CommandLine command;
    command.style = parser.value(QStringLiteral("style"));
    for (const Option &o : own) {
        if (!parser.isSet(o.option))
            continue;
        const QString value = o.option.valueName().isEmpty() ? QString() : parser.value(o.option);
        if (!o.apply(command, value))
            return failure(QStringLiteral("invalid value %1 for '--%2': it takes %3")
                               .arg(quoted(value), o.option.names().constLast(), o.takes));
    }
    if (const QString mistake = sheetsMistake(command, parser); !mistake.isEmpty())
        return failure(mistake);
    if (parser.isSet(QStringLiteral("variant")))
        command.sheetsFrom = command.sheetsTo = command.variant;
    return command;
}

QString zoomNote(const CommandLine &command, int openedPercent)
{
    if (!command.zoomGiven || openedPercent >= command.zoomPercent)
        return QString();
    return QStringLiteral("%1: a zoom of %2% does not fit the screen; the window opens at %3%\n")
        .arg(QLatin1String(ProgramName))
        .arg(command.zoomPercent)
        .arg(openedPercent);
}
