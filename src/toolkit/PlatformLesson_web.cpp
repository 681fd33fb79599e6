// SPDX-License-Identifier: MIT
// The platform seam's learning system in a web page (see Platform.h): the page's script (web/scorm.js) talks
// to the system and sets these hooks on the module before it starts the program.
#include "Platform.h"

#include <QByteArray>
#include <QString>

#include <emscripten.h>

namespace {

// The UTF-16 code unit at `at` of a text the page's script set on the module (0: the learner's name, 1: the
// saved lesson), or -1 past its end: a code unit at a time needs no allocation across the boundary, and
// both are short.
EM_JS(int, pageTextUnit, (int which, int at), {
    const text = Module[which == 0 ? "polyobmenLearner" : "polyobmenSavedLesson"];
    return typeof text == "string" && at < text.length ? text.charCodeAt(at) : -1;
});

QString pageText(int which)
{
    QString text;
    for (int unit; (unit = pageTextUnit(which, int(text.size()))) >= 0;)
        text.append(QChar(char16_t(unit)));
    return text;
}

EM_JS(int, pageTakesReports, (), { return Module["polyobmenResult"] ? 1 : 0; });

EM_JS(void, pageReport, (const char *json, int size), {
    if (Module["polyobmenResult"])
        Module["polyobmenResult"](UTF8ToString(json, size));
});

} // namespace

namespace Platform {

QString learnerName()
{
    return pageText(0);
}

QByteArray savedLesson()
{
    return pageText(1).toUtf8();
}

bool reportsLesson()
{
    return pageTakesReports() != 0;
}

void reportLesson(const QByteArray &json)
{
    pageReport(json.constData(), int(json.size()));
}

} // namespace Platform
