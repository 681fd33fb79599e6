// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "engine/Variant.h"
#include "toolkit/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
        QCoreApplication::translate("CommandLine",
                                    "варианты как ОТ-ДО или один номер, %1, первый не больше последнего")
            .arg(QCoreApplication::translate("CommandLine", "от 0 до %1").arg(Variant::Count - 1));
    const QString zooms = QCoreApplication::translate("CommandLine", "от %1 до %2")
                              .arg(SmallestZoomPercent)
                              .arg(LargestZoomPercent);
    const QString variants = QCoreApplication::translate("CommandLine", "от 0 до %1").arg(Variant::Count - 1);
    const QString languages = Language::available().join(QLatin1String(", "));
    return {
        {QCommandLineOption(
             QStringLiteral("fullscreen"),
             QCoreApplication::translate("CommandLine",
                                         "Запускает в режиме проектора: во весь экран, содержимое окна в "
                                         "наибольшем помещающемся масштабе. F11 выходит из него.")),
         [](CommandLine &c, const QString &) { return c.fullScreen = true; }, QString()},
        {QCommandLineOption(QStringLiteral("zoom"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Рисует окно в этом масштабе, %1 процентов; масштаб, который не помещается "
                                "на экране, уменьшается до помещающегося, с примечанием.")
                                .arg(zooms),
                            QCoreApplication::translate("CommandLine", "проценты")),
         [](CommandLine &c, const QString &value) {
             c.zoomGiven = true;
             return wholeNumber(value, &c.zoomPercent) && c.zoomPercent >= SmallestZoomPercent &&
                    c.zoomPercent <= LargestZoomPercent;
         },
         QCoreApplication::translate("CommandLine", "масштаб в процентах, %1").arg(zooms)},
        {QCommandLineOption(QStringLiteral("variant"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Вариант программы, который показывает окно, %1; 0, по умолчанию, — "
                                "исходная программа. С --output вместо этого записывает лист варианта "
                                "и его ключ.")
                                .arg(variants),
                            QCoreApplication::translate("CommandLine", "номер")),
         [](CommandLine &c, const QString &value) { return variantNumber(value, &c.variant); },
         QCoreApplication::translate("CommandLine", "номер варианта, %1").arg(variants)},
        {QCommandLineOption(QStringLiteral("sheets"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Записывает листы заданий этих вариантов, по странице A4 на каждый, и "
                                "ключ с ответами после них в PDF-файл, названный в --output, "
                                "не открывая окна."),
                            QCoreApplication::translate("CommandLine", "от-до")),
         [](CommandLine &c, const QString &value) { return variantRange(value, c); }, ranges},
        {QCommandLineOption(QStringLiteral("key"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Записывает только ключ с ответами этих вариантов, без листов учеников, "
                                "в PDF-файл, названный в --output."),
                            QCoreApplication::translate("CommandLine", "от-до")),
         [](CommandLine &c, const QString &value) {
             c.pupilSheets = false;
             return variantRange(value, c);
         },
         ranges},
        {QCommandLineOption(
             QStringLiteral("output"),
             QCoreApplication::translate("CommandLine",
                                         "PDF-файл, который записывают --sheets или --variant; существующий "
                                         "заменяется."),
             QCoreApplication::translate("CommandLine", "файл.pdf")),
         [](CommandLine &c, const QString &value) {
             c.output = value;
             return value.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && value.size() > 4;
         },
         QCoreApplication::translate("CommandLine", "имя PDF-файла, оканчивающееся на .pdf")},
        {QCommandLineOption(QStringLiteral("lang"),
                            QCoreApplication::translate(
                                "CommandLine", "Язык окна и листов, %1; без него — язык системы или русский, "
                                               "если язык системы не из их числа.")
                                .arg(languages),
                            QCoreApplication::translate("CommandLine", "язык")),
         [](CommandLine &c, const QString &value) {
             c.language = value;
             return Language::available().contains(value);
         },
         QCoreApplication::translate("CommandLine", "язык, %1").arg(languages)},
        {QCommandLineOption(
             QStringLiteral("no-key"),
             QCoreApplication::translate("CommandLine", "Не добавляет к листам ключ с ответами.")),
         [](CommandLine &c, const QString &) { return !(c.answerKey = false); }, QString()},
        {QCommandLineOption(
             QStringLiteral("double-sided"),
             QCoreApplication::translate(
                 "CommandLine", "Даёт каждому листу чистую оборотную сторону, для двусторонней печати.")),
         [](CommandLine &c, const QString &) { return c.doubleSided = true; }, QString()},
    };
}

// What the sheets' options ask of each other: a file for the sheets, and sheets for the file.
QString sheetsMistake(const CommandLine &c, const QCommandLineParser &parser)
{
    const auto given = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    const int ranges = given("sheets") + given("key") + given("variant");
    if (ranges > 1)
        return QCoreApplication::translate(
            "CommandLine", "--sheets, --key и --variant называют варианты дважды: укажите один из них");
    if (given("key") && given("no-key"))
        return QCoreApplication::translate("CommandLine",
                                           "--key записывает только ключ: с --no-key не осталось бы ничего");
    for (const char *name : {"sheets", "key", "no-key", "double-sided"})
        if (given(name) && c.output.isEmpty())
            return QCoreApplication::translate("CommandLine",
                                               "--%1 записывает PDF-файл: назовите его в --output=ФАЙЛ.pdf")
                .arg(QLatin1String(name));
    if (!c.output.isEmpty() && ranges == 0)
        return QCoreApplication::translate(
            "CommandLine", "--output нужны варианты для записи: --sheets=ОТ-ДО, --key=ОТ-ДО или --variant=N");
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
        {"platform", "name[:options]",
         QT_TRANSLATE_NOOP("CommandLine", "Работает на этом модуле платформы Qt.")},
        {"platformpluginpath", "path",
         QT_TRANSLATE_NOOP("CommandLine", "Загружает модули платформы из этой папки.")},
        {"platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "Берёт эту тему платформы.")},
        {"plugin", "plugin", QT_TRANSLATE_NOOP("CommandLine", "Загружает этот общий модуль.")},
        {"display", "hostname:screen_number", QT_TRANSLATE_NOOP("CommandLine", "Открывает этот дисплей X.")},
        {"qwindowgeometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "Размещает окно по геометрии X.")},
        {"geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "Размещает окно по геометрии X.")},
        {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "Задаёт заголовок окна.")},
        {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "Задаёт заголовок окна.")},
        {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Даёт окну этот значок.")},
        {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Даёт окну этот значок.")},
        {"name", "name", QT_TRANSLATE_NOOP("CommandLine", "Задаёт класс ресурсов X окна.")},
        {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "Рисует с этим визуалом X.")},
        {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "Рисует в этом стиле виджетов.")},
        {"stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "Применяет эту таблицу стилей.")},
        {"session", "session", QT_TRANSLATE_NOOP("CommandLine", "Восстанавливает этот сеанс.")},
        {"qmljsdebugger", "options", QT_TRANSLATE_NOOP("CommandLine", "Включает отладчик QML.")},
        {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Располагает элементы справа налево.")},
        {"widgetcount", nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Выводит, сколько виджетов создано и сколько осталось в конце.")},
        {"testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Загружает библиотеку тестирования.")},
        {"nograb", nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Никогда не захватывает указатель и клавиатуру.")},
        {"dograb", nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Захватывает указатель и клавиатуру даже под отладчиком.")},
    };
    QList<QCommandLineOption> options;
    for (const auto &row : rows) {
        options << QCommandLineOption(QString::fromLatin1(row.name),
                                      QCoreApplication::translate("CommandLine", row.description),
                                      QString::fromLatin1(row.value));
    }
    return options;
}

// Qt's own words in the help that Debian's translations of Qt lack (12's Ukrainian; 13's Russian and
// Ukrainian for the words Qt 6.8 gives --help-all), translated here: the program's translation is asked
// before Qt's, and where it has nothing Qt's own stands.
[[maybe_unused]] constexpr const char *QtWordsTranslatedHere[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help, including generic Qt options."),
};

// The program in a line, as the help begins.
QString description()
{
    return QCoreApplication::translate("CommandLine", "Пошаговая анимация программы обмена половин массива");
}

QString helpText(const QList<Option> &own, bool withQtOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    parser.addVersionOption();
    for (const Option &o : own)
        parser.addOption(o.option);
    if (withQtOptions)
        parser.addOptions(qtOptions());
    // Qt's first line names the running executable, or none before the application object exists.
    const QString text = parser.helpText();
    return QCoreApplication::translate("CommandLine", "Использование: %1 [параметры]")
               .arg(QLatin1String(ProgramName)) +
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
    QStringList lines{description() + QLatin1Char('.'), QString(),
                      QCoreApplication::translate("CommandLine", "Использование: %1 [параметры]")
                          .arg(QLatin1String(ProgramName)),
                      QString()};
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
              << QCoreApplication::translate("CommandLine",
                                             "Параметры Qt, описанные в справке, записанной в файл "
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
    return ending(CommandLine::Action::Fail,
                  QCoreApplication::translate("CommandLine", "%1: %2\nПодробности: '%1 --help'.\n")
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
            return failure(QCoreApplication::translate("CommandLine",
                                                       "аргумент %1 не является текстом в кодировке этой "
                                                       "системы: файл под таким именем записать нельзя")
                               .arg(i));

    // Windows' programs take /? for their help, and some -?; the help is the same on every system.
    QStringList words = arguments;
    for (qsizetype i = 1; i < words.size() && words[i] != QLatin1String("--"); ++i) {
        if (words[i] == QLatin1String("/?") || words[i] == QLatin1String("-?"))
            words[i] = QStringLiteral("--help");
    }
    if (!parser.parse(words)) {
        if (!parser.unknownOptionNames().isEmpty())
            return failure(QCoreApplication::translate("CommandLine", "неизвестный параметр %1")
                               .arg(quoted(typedAs(arguments, parser.unknownOptionNames().constFirst()))));
        // Qt's own wording, such as "Missing value after '-platform'.", as one line of ours.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return failure(error.left(1).toLower() + error.mid(1));
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "лишний аргумент %1")
                           .arg(quoted(parser.positionalArguments().constFirst())));
    if (const QString twice = repeated(parser, words); !twice.isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "%1 указан дважды: укажите его один раз")
                           .arg(quoted(twice)));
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
            return failure(QCoreApplication::translate("CommandLine",
                                                       "недопустимое значение %1 для '--%2': допускается %3")
                               .arg(quoted(value), o.option.names().constLast(), o.takes));
    }
    if (const QString mistake = sheetsMistake(command, parser); !mistake.isEmpty())
        return failure(mistake);
    if (parser.isSet(QStringLiteral("variant")))
        command.sheetsFrom = command.sheetsTo = command.variant;
    return command;
}

QString languageOf(const QStringList &arguments)
{
    // As the parser will read it: --lang=X, --lang X or with a single dash, the last word before "--"; one
    // the program lacks is left for the parser to refuse, in the system's language.
    QString asked;
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString &arg = arguments[i];
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        if (!arg.startsWith(QLatin1Char('-')))
            continue;
        if (name.startsWith(QLatin1String("lang=")))
            asked = name.mid(5);
        else if (name == QLatin1String("lang") && i + 1 < arguments.size())
            asked = arguments[++i];
    }
    return Language::available().contains(asked) ? asked : Language::ofSystem();
}

QString zoomNote(const CommandLine &command, int openedPercent)
{
    if (!command.zoomGiven || openedPercent >= command.zoomPercent)
        return QString();
    return QCoreApplication::translate(
               "CommandLine", "%1: масштаб %2% не помещается на экране; окно открывается в масштабе %3%\n")
        .arg(QLatin1String(ProgramName))
        .arg(command.zoomPercent)
        .arg(openedPercent);
}
