// SPDX-License-Identifier: MIT
// The pupils' variants: the demonstrated program with other numbers, one program for each number 0 to 99.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The numbers of one variant of the program, and what follows from them without stepping through it.
//
// A variant changes three places of the listing and nothing else: what line 7 stores in A[i] (the fill), the
// element that lines 14 and 15 swap with A[i] (the partner), and the bound of the swap loop on line 11.
// Variant 0 is the program as designed: A[i] := i, A[i+5], "to 4".
//
// The variant number alone decides the rest, the same on every platform: the fill and the partner come from
// fixed tables, picked by an integer mixing function of the number; a variant never shares its fill or its
// partner with the number just below it, so that neighbours' answers are unrelated, and no two variants are
// the same program.
struct Variant
{
    static constexpr int Count = 100;
    static constexpr int Cells = 11;
    // The lines of the listing.
    static constexpr int Lines = 19;
    // The lines of the listing that a variant changes.
    static constexpr int FillLine = 7, FirstWriteLine = 9, SwapLoopLine = 11, SwapLine = 14,
                         SwapBackLine = 15, SecondWriteLine = 18;

    int number = 0;
    // Indexes into the tables of fills and partners.
    int fillIndex = 0;
    int partnerIndex = 0;
    // The swap loop runs "for i := 0 to bound".
    int bound = 4;
    // write(A[i]:width) on lines 9 and 18: 3 in every variant, as in the designed program. A wider field
    // would make a row of eleven longer than a line of the screen box, and every value fits this one with a
    // blank before it.
    int width = 3;

    // Variant `number`, 0 to 99; any other number gives variant 0.
    static Variant of(int number);

    // The expressions as the listing writes them: "3*i mod 11", "10-i".
    QString fillText() const;
    QString partnerText() const;
    // Their values for a given i.
    std::int32_t fill(int i) const;
    int partner(int i) const;

    // The listing, 19 lines, with the designed program's indentation and trailing blanks.
    QStringList listing() const;
    // The array after the fill loop, and at the end of the run: the answer to the task.
    std::array<std::int32_t, Cells> filled() const;
    std::array<std::int32_t, Cells> answer() const;
    // A value as write(x:width) prints it: right-aligned in `width` characters, wider if it needed more.
    QString printed(std::int32_t value) const;
    // One printed row of the array, as write(A[i]:width) prints it eleven times.
    QString row(const std::array<std::int32_t, Cells> &values) const;
    // The two rows the program prints: before and after the swaps.
    QStringList rows() const { return {row(filled()), row(answer())}; }

    // The steps of a whole run, as the engine takes them (defined with it): 92 for the designed bound of 4.
    int steps() const;
    // The first step of the swap loop (its entry on line 11), and how many steps it has.
    static constexpr int FirstSwapStep = 48;
    int swapSteps() const;

    // The sizes of the tables, for tests that go through them.
    static int fillCount();
    static int partnerCount();
    // The largest bound that keeps a partner inside the array and apart from A[i]; the bound also keeps the
    // swap loop's trace within one printed page.
    static int largestBound(int partnerIndex);
};
