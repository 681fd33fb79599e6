// SPDX-License-Identifier: MIT
// The window as designed in Unit1.ui: every control's place, written once for the tests, from which the
// layout test's rows and the X session's places in the form are derived.
#pragma once

#include <QRect>

#include <string_view>

namespace Designed {

// A control, the control it lies in, and its rectangle in that control's coordinates. The pages of
// PageControl1 lie in it at PageOffset, the same for each page.
struct Place
{
    std::string_view name;
    std::string_view parent;
    QRect rect;
};

inline constexpr QSize FormSize(1056, 692);
inline constexpr QPoint PageOffset(4, 24);
inline constexpr QSize PageSize(1048, 664);

inline constexpr Place Places[] = {
    {"PageControl1", "TForm1", {0, 0, 1056, 692}},   {"Демонстрация", "PageControl1", {PageOffset, PageSize}},
    {"Panel7", "Демонстрация", {0, 0, 1048, 27}},    {"Label4", "Panel7", {1, 1, 1046, 25}},
    {"Panel8", "Демонстрация", {0, 27, 387, 595}},   {"NPanel", "Panel8", {1, 1, 30, 593}},
    {"Panel1", "Panel8", {31, 1, 15, 593}},          {"CodePanel", "Panel8", {46, 1, 340, 593}},
    {"Panel2", "Демонстрация", {387, 27, 661, 595}}, {"Panel6", "Демонстрация", {0, 622, 1048, 42}},
    {"Label3", "Panel2", {4, 2, 655, 23}},           {"Label2", "Panel2", {10, 43, 124, 29}},
    {"Label1", "Panel2", {40, 199, 21, 29}},         {"Label19", "Panel2", {152, 199, 26, 29}},
    {"Label7", "Panel2", {76, 103, 12, 23}},         {"za0", "Panel2", {10, 78, 60, 57}},
    {"Label5", "Panel2", {33, 133, 12, 23}},         {"za1", "Panel2", {67, 78, 60, 57}},
    {"Label18", "Panel2", {90, 133, 12, 23}},        {"za2", "Panel2", {122, 78, 60, 57}},
    {"Label10", "Panel2", {147, 133, 12, 23}},       {"za3", "Panel2", {179, 78, 60, 57}},
    {"Label11", "Panel2", {205, 133, 12, 23}},       {"za4", "Panel2", {236, 78, 60, 57}},
    {"Label12", "Panel2", {262, 133, 12, 23}},       {"za5", "Panel2", {293, 78, 60, 57}},
    {"Label13", "Panel2", {320, 133, 12, 23}},       {"za6", "Panel2", {350, 78, 60, 57}},
    {"Label14", "Panel2", {377, 133, 12, 23}},       {"za7", "Panel2", {407, 78, 60, 57}},
    {"Label15", "Panel2", {434, 133, 12, 23}},       {"za8", "Panel2", {464, 78, 60, 57}},
    {"Label16", "Panel2", {492, 133, 12, 23}},       {"za9", "Panel2", {521, 78, 67, 57}},
    {"Label17", "Panel2", {549, 133, 12, 23}},       {"za10", "Panel2", {585, 78, 67, 57}},
    {"Label6", "Panel2", {607, 133, 24, 23}},        {"z_i", "Panel2", {67, 179, 60, 57}},
    {"z_k", "Panel2", {179, 179, 60, 57}},           {"lbVerdict", "Panel2", {10, 250, 640, 13}},
    {"Panel5", "Panel2", {1, 328, 659, 266}},        {"Label8", "Panel5", {3, 1, 655, 23}},
    {"mOut", "Panel5", {0, 25, 659, 241}},           {"Label9", "Panel6", {865, 25, 180, 13}},
    {"bbStart", "Panel6", {0, 1, 81, 40}},           {"bbNext", "Panel6", {81, 1, 75, 40}},
    {"bbStop", "Panel6", {162, 1, 75, 40}},          {"bbAuto", "Panel6", {249, 1, 81, 40}},
    {"bbPauseAuto", "Panel6", {330, 1, 81, 40}},     {"bbBack", "Panel6", {423, 1, 75, 40}},
    {"lbStep", "Panel6", {510, 14, 150, 13}},        {"TabSheet2", "PageControl1", {PageOffset, PageSize}},
    {"Memo1", "TabSheet2", {0, 0, 1048, 664}},
};

// The code view's rows, which the form makes at run time in CodePanel: 19 lines of the listing, each this
// tall.
inline constexpr int CodeRowHeight = 29;

// The place of a control by name; a name not designed is a mistake in the test, and a compile error where the
// name is constant.
constexpr const Place &place(std::string_view name)
{
    for (const Place &p : Places)
        if (p.name == name)
            return p;
    throw "no such control in the design";
}

// A control's rectangle in the form's client coordinates.
constexpr QRect inForm(std::string_view name)
{
    const Place &p = place(name);
    return p.parent == "TForm1" ? p.rect : p.rect.translated(inForm(p.parent).topLeft());
}

} // namespace Designed
