// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The translators of the language now set: the program's own texts and Qt's (its dialogs and menus).
struct Installed
{
    QString code = QStringLiteral("ru");
    std::unique_ptr<QTranslator> own, qt;
};

Installed &installed()
{
    static Installed languages;
    return languages;
}

// A translation built into the program (see src/CMakeLists.txt), installed; null where there is none, as for
// Qt's texts in English, its source language.
std::unique_ptr<QTranslator> load(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/%1.qm").arg(file)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

namespace Language {

QStringList available()
{
    // The build's list, each language with its translations/polyobmen_LANG.ts (src/CMakeLists.txt).
    static const QStringList codes = QStringLiteral(POLYOBMEN_LANGUAGES).split(QLatin1Char(','));
    return codes;
}

QString nativeName(const QString &code)
{
    // As a list of languages names it: with a capital, which Qt's names of Russian and Ukrainian lack, and
    // English without the country Qt takes for it.
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    return name.left(1).toUpper() + name.mid(1);
}

QString bestOf(const QStringList &preferred)
{
    for (const QString &tag : preferred) {
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (available().contains(code))
            return code;
    }
    return available().constFirst();
}

QString ofSystem()
{
    // Windows gives its display languages, Linux the locale's, and Qt's web platform the browser's.
    return bestOf(QLocale::system().uiLanguages());
}

void set(const QString &code)
{
    Installed &now = installed();
    if (now.own)
        QCoreApplication::removeTranslator(now.own.get());
    if (now.qt)
        QCoreApplication::removeTranslator(now.qt.get());
    now.own.reset();
    now.qt.reset();
    now.code = available().contains(code) ? code : available().constFirst();
    // Qt's own texts first, so that the program's, installed last, are asked first.
    now.qt = load(QStringLiteral("qtbase_") + now.code);
    now.own = load(QStringLiteral("polyobmen_") + now.code);
    if (!now.own && !now.qt) {
        // Removing a translator already told every widget; with none installed instead it must hear it
        // anyway.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

QString current()
{
    return installed().code;
}

} // namespace Language
