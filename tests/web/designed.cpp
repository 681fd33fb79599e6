// SPDX-License-Identifier: MIT
// Prints the designed places of the window (tests/Designed.h) as JSON, so that the page's tests in the browser
// find the controls where the desktop tests do.
#include "../Designed.h"

#include <cstdio>

int main()
{
    std::printf("{\"form\": [%d, %d], \"codeRowHeight\": %d, \"pageOffset\": [%d, %d], \"places\": {",
                Designed::FormSize.width(), Designed::FormSize.height(), Designed::CodeRowHeight,
                Designed::PageOffset.x(), Designed::PageOffset.y());
    const char *comma = "";
    for (const Designed::Place &p : Designed::Places) {
        const QRect r = Designed::inForm(p.name);
        std::printf("%s\n  \"%.*s\": [%d, %d, %d, %d]", comma, int(p.name.size()), p.name.data(), r.x(), r.y(),
                    r.width(), r.height());
        comma = ",";
    }
    std::printf("\n}}\n");
}
