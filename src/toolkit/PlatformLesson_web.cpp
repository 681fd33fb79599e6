// SPDX-License-Identifier: MIT
// The platform seam's learning system in a web page (see Platform.h): the page's script (web/scorm.js) talks
// to the system and sets these hooks on the module before it starts the program.
#include "Platform.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <emscripten.h>

namespace {

// The name as a UTF-8 string that the program frees, or null.
EM_JS(char *, pageLearner, (), {
    const name = Module["polyobmenLearner"];
    return typeof name == = "string" && name != = "" ? stringToNewUTF8(name) : 0;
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
    char *name = pageLearner();
    const QString learner = name ? QString::fromUtf8(name) : QString();
    std::free(name);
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
