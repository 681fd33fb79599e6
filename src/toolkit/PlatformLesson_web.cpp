// SPDX-License-Identifier: MIT
// The platform seam's learning system in a web page (see Platform.h): the page's script (web/scorm.js) talks
// to the system and sets these hooks on the module before it starts the program.
#include "Platform.h"

#include <QByteArray>
#include <QString>

#include <emscripten.h>

namespace {

// The name's UTF-16 code unit at `at`, or -1 past its end: a code unit at a time needs no allocation across
// the boundary, and a name is short.
EM_JS(int, pageLearnerUnit, (int at), {
    const name = Module["polyobmenLearner"];
    return typeof name == "string" && at < name.length ? name.charCodeAt(at) : -1;
});

EM_JS(int, pageTakesReports, (), { return Module["polyobmenResult"] ? 1 : 0; });

EM_JS(void, pageReport, (const char *json, int size), {
    if (Module["polyobmenResult"])
        Module["polyobmenResult"](UTF8ToString(json, size));
});

} // namespace

namespace Platform {

QString learnerName()
{
    QString learner;
    for (int unit; (unit = pageLearnerUnit(int(learner.size()))) >= 0;)
        learner.append(QChar(char16_t(unit)));
    return learner;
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
