// SPDX-License-Identifier: MIT
#include "Variant.h"

#include <algorithm>

namespace {

// What line 7 may store. Every value for i = 0 to 10 lies within -9 and 99: two characters at most, which a
// cell shows at its designed size, and which write(x:3) prints with a blank before it, so that a row of
// eleven stays on one line of the screen box. Pascal's integer arithmetic gives the same as C++'s here: no
// operand of mod or div is negative.
struct Fill
{
    const char *text;
    std::int32_t (*value)(std::int32_t i);
};
constexpr Fill Fills[] = {
    {"i", [](std::int32_t i) { return i; }},
    {"2*i", [](std::int32_t i) { return 2 * i; }},
    {"10-i", [](std::int32_t i) { return 10 - i; }},
    {"i+3", [](std::int32_t i) { return i + 3; }},
    {"3*i mod 11", [](std::int32_t i) { return 3 * i % 11; }},
    {"20-2*i", [](std::int32_t i) { return 20 - 2 * i; }},
    {"i*(i+1) div 2", [](std::int32_t i) { return i * (i + 1) / 2; }},
    {"5*i mod 11", [](std::int32_t i) { return 5 * i % 11; }},
    {"7*i mod 11", [](std::int32_t i) { return 7 * i % 11; }},
    {"2*i+1", [](std::int32_t i) { return 2 * i + 1; }},
    {"3*i", [](std::int32_t i) { return 3 * i; }},
    {"i*i mod 11", [](std::int32_t i) { return i * i % 11; }},
    {"12-i", [](std::int32_t i) { return 12 - i; }},
    {"(i+4) mod 11", [](std::int32_t i) { return (i + 4) % 11; }},
    {"30-3*i", [](std::int32_t i) { return 30 - 3 * i; }},
    {"i*(10-i)", [](std::int32_t i) { return i * (10 - i); }},
    {"i-5", [](std::int32_t i) { return i - 5; }},
    {"4*i mod 11", [](std::int32_t i) { return 4 * i % 11; }},
    {"90-9*i", [](std::int32_t i) { return 90 - 9 * i; }},
    {"5-i", [](std::int32_t i) { return 5 - i; }},
    {"(i+7) mod 11", [](std::int32_t i) { return (i + 7) % 11; }},
    {"9*i", [](std::int32_t i) { return 9 * i; }},
    {"2*i-7", [](std::int32_t i) { return 2 * i - 7; }},
    {"9*i mod 11", [](std::int32_t i) { return 9 * i % 11; }},
    {"3*i+2", [](std::int32_t i) { return 3 * i + 2; }},
    {"6*i mod 11", [](std::int32_t i) { return 6 * i % 11; }},
    {"(i*i+1) mod 11", [](std::int32_t i) { return (i * i + 1) % 11; }},
    {"15-i", [](std::int32_t i) { return 15 - i; }},
    {"5*i", [](std::int32_t i) { return 5 * i; }},
    {"(3*i+5) mod 11", [](std::int32_t i) { return (3 * i + 5) % 11; }},
};

// Which element lines 14 and 15 swap with A[i], and the largest i for which it stays inside the array and is
// not A[i] itself. Each one reaches far enough that five passes move at least eight elements, so that the
// printed first row is no answer: a partner next door (i+1, 2*i+1) leaves half the array where it was.
struct Partner
{
    const char *text;
    int (*index)(int i);
    int lastI;
};
constexpr Partner Partners[] = {
    {"i+5", [](int i) { return i + 5; }, 5},         {"10-i", [](int i) { return 10 - i; }, 4},
    {"i+6", [](int i) { return i + 6; }, 4},         {"i+4", [](int i) { return i + 4; }, 6},
    {"i+3", [](int i) { return i + 3; }, 7},         {"9-i", [](int i) { return 9 - i; }, 4},
    {"10-2*i", [](int i) { return 10 - 2 * i; }, 5}, {"i+2", [](int i) { return i + 2; }, 8},
};
constexpr int FillCount = int(std::size(Fills));
constexpr int PartnerCount = int(std::size(Partners));
// Every variant's swap loop runs five or six times, as the designed one runs five: the traces are equally
// long to the step, and past six passes the trace no longer fits one printed page beside the listing.
constexpr int ShortestSwapLoop = 4, LongestSwapLoop = 5;

// An integer hash with good avalanche (Chris Wellons' "lowbias32"): fixed-width unsigned arithmetic, so the
// same on every compiler and platform.
std::uint32_t mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The variant a hash picks: fill, partner and bound from its bits.
Variant picked(int number, std::uint32_t h)
{
    Variant v;
    v.number = number;
    v.fillIndex = int(h % FillCount);
    h /= FillCount;
    v.partnerIndex = int(h % PartnerCount);
    h /= PartnerCount;
    const int bounds = Variant::largestBound(v.partnerIndex) - ShortestSwapLoop + 1;
    v.bound = ShortestSwapLoop + int(h % std::uint32_t(bounds));
    return v;
}

int sameCells(const std::array<std::int32_t, Variant::Cells> &a,
              const std::array<std::int32_t, Variant::Cells> &b)
{
    int same = 0;
    for (int j = 0; j < Variant::Cells; ++j)
        same += a[j] == b[j];
    return same;
}

// A variant that tests the swap: no swap of two equal values, which would change nothing, and an answer that
// the first printed row, copied, gets at most three cells of.
bool testsTheSwap(const Variant &v)
{
    std::array<std::int32_t, Variant::Cells> a = v.filled();
    for (int i = 0; i <= v.bound; ++i) {
        if (a[i] == a[v.partner(i)])
            return false;
        std::swap(a[i], a[v.partner(i)]);
    }
    return sameCells(a, v.filled()) <= 3;
}

// A neighbour's answer tells a pupil nothing: no fill and no partner shared, few cells alike, and neither the
// same answer shifted by a constant nor the same reversed.
bool unrelated(const Variant &v, const Variant &below)
{
    if (v.fillIndex == below.fillIndex || v.partnerIndex == below.partnerIndex)
        return false;
    const auto x = below.answer(), y = v.answer();
    bool shifted = true, reversed = true;
    for (int j = 0; j < Variant::Cells; ++j) {
        shifted = shifted && y[j] - x[j] == y[0] - x[0];
        reversed = reversed && y[j] == x[10 - j];
    }
    return sameCells(x, y) <= 3 && !shifted && !reversed;
}

std::array<Variant, Variant::Count> makeVariants()
{
    std::array<Variant, Variant::Count> variants{};
    // variants[0] is the designed program, as a Variant is by default.
    for (int n = 1; n < Variant::Count; ++n) {
        const Variant &below = variants[n - 1];
        std::uint32_t h = mix(std::uint32_t(n));
        Variant v = picked(n, h);
        // No variant has the designed pair, whose answer is the one every pupil sees first, and no two
        // variants share an answer.
        const auto taken = [&](const Variant &c) {
            return std::any_of(variants.begin(), variants.begin() + n,
                               [&](const Variant &w) { return w.answer() == c.answer(); });
        };
        while (!unrelated(v, below) || (v.fillIndex == 0 && v.partnerIndex == 0) || !testsTheSwap(v) ||
               taken(v)) {
            h = mix(h + 1);
            v = picked(n, h);
        }
        variants[n] = v;
    }
    return variants;
}

} // namespace

Variant Variant::of(int number)
{
    static const std::array<Variant, Count> variants = makeVariants();
    return number >= 0 && number < Count ? variants[number] : variants[0];
}

int Variant::fillCount()
{
    return FillCount;
}

int Variant::partnerCount()
{
    return PartnerCount;
}

int Variant::largestBound(int partnerIndex)
{
    return std::min(Partners[partnerIndex].lastI, LongestSwapLoop);
}

QString Variant::fillText() const
{
    return QLatin1String(Fills[fillIndex].text);
}

QString Variant::partnerText() const
{
    return QLatin1String(Partners[partnerIndex].text);
}

std::int32_t Variant::fill(int i) const
{
    return Fills[fillIndex].value(i);
}

int Variant::partner(int i) const
{
    return Partners[partnerIndex].index(i);
}

QStringList Variant::listing() const
{
    // The designed program's lines, trailing blanks and all: a space after "var", a space and a tab after
    // "writeln;", a space after lines 14 and 15, and two spaces before the swap loop's "do".
    const QString write = QStringLiteral("    write(A[i]:%1);").arg(width);
    return {
        QStringLiteral("program obrin;"),
        QStringLiteral("var "),
        QStringLiteral("  i, k: integer;"),
        QStringLiteral("  A: array[0..10] of integer;"),
        QStringLiteral("begin"),
        QStringLiteral("  for i := 0 to 10 do"),
        QStringLiteral("    A[i] := %1;").arg(fillText()),
        QStringLiteral("  for i := 0 to 10 do"),
        write,
        QStringLiteral("  writeln; \t"),
        QStringLiteral("  for i := 0 to %1  do").arg(bound),
        QStringLiteral("  begin"),
        QStringLiteral("    k := A[i];"),
        QStringLiteral("    A[i] := A[%1]; ").arg(partnerText()),
        QStringLiteral("    A[%1] := k; ").arg(partnerText()),
        QStringLiteral("  end;"),
        QStringLiteral("  for i := 0 to 10 do"),
        write,
        QStringLiteral("end."),
    };
}

std::array<std::int32_t, Variant::Cells> Variant::filled() const
{
    std::array<std::int32_t, Cells> a{};
    for (int i = 0; i < Cells; ++i)
        a[i] = fill(i);
    return a;
}

std::array<std::int32_t, Variant::Cells> Variant::answer() const
{
    std::array<std::int32_t, Cells> a = filled();
    for (int i = 0; i <= bound; ++i)
        std::swap(a[i], a[partner(i)]);
    return a;
}

QString Variant::printed(std::int32_t value) const
{
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString Variant::row(const std::array<std::int32_t, Cells> &values) const
{
    QString text;
    for (std::int32_t value : values)
        text += printed(value);
    return text;
}
