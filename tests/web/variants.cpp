// SPDX-License-Identifier: MIT
// Prints what the page's tests expect of each variant as JSON, from the engine's own Variant: its listing and
// its count of steps, so that the page opened with ?variant=N is checked against the program's numbers.
#include "../../src/engine/Variant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main()
{
    QJsonArray variants;
    for (int n = 0; n < Variant::Count; ++n) {
        const Variant v = Variant::of(n);
        variants.append(
            QJsonObject{{"listing", QJsonArray::fromStringList(v.listing())}, {"steps", v.steps()}});
    }
    std::fputs(QJsonDocument(variants).toJson(QJsonDocument::Compact).constData(), stdout);
}
