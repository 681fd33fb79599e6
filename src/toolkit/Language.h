// SPDX-License-Identifier: MIT
// The language the lesson speaks: which ones it has, the one the system asks for, and the switch between
// them.
#pragma once

#include <QString>
#include <QStringList>

namespace Language {

// The languages the program carries, by their ISO 639-1 codes; Russian, the language of the source, first.
QStringList available();
// The language's own name for itself, as a choice of language shows it whatever the window speaks.
QString nativeName(const QString &code);

// The first of the languages that `preferred` names (BCP 47 tags such as "uk-UA", "en_GB" or "ru", in the
// order of preference) that the program has, and Russian where it has none of them.
QString bestOf(const QStringList &preferred);
// The system's choice: the user's interface languages on Windows, the locale on Linux, the browser's
// languages in a web page.
QString ofSystem();

// Makes `code`, one of available(), the language of every text the program shows, its own and Qt's; every
// widget gets a QEvent::LanguageChange to show it.
void set(const QString &code);
// The language last set, Russian before any.
QString current();

} // namespace Language
