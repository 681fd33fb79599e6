// SPDX-License-Identifier: MIT
// The demonstrated program as the tests expect to see it: its listing, the two rows it prints, the line that
// ends a run and the caption of a box without a value.
#pragma once

#include <QString>
#include <QStringList>

namespace Expected {

// Trailing blanks kept: a space after "var", a space and a tab after "writeln;", spaces after lines 14
// and 15.
inline const QStringList Listing{"program obrin;",
                                 "var ",
                                 "  i, k: integer;",
                                 "  A: array[0..10] of integer;",
                                 "begin",
                                 "  for i := 0 to 10 do",
                                 "    A[i] := i;",
                                 "  for i := 0 to 10 do",
                                 "    write(A[i]:3);",
                                 "  writeln; \t",
                                 "  for i := 0 to 4  do",
                                 "  begin",
                                 "    k := A[i];",
                                 "    A[i] := A[i+5]; ",
                                 "    A[i+5] := k; ",
                                 "  end;",
                                 "  for i := 0 to 10 do",
                                 "    write(A[i]:3);",
                                 "end."};

// The array as printed before and after the swap: eleven values, each right-aligned in three characters.
inline const QString Row1 = QStringLiteral("  0  1  2  3  4  5  6  7  8  9 10");
inline const QString Row2 = QStringLiteral("  5  6  7  8  9  0  1  2  3  4 10");

// The screen's last line when a run ends or is stopped.
inline const QString EndMessage = QStringLiteral("Программа закончена...");

// What a box shows before any step has given it a value.
inline const QString Unknown = QStringLiteral("?!");

// A whole run: Start or Auto performs the first step, the last ends the run.
inline constexpr int StepsPerRun = 92;

} // namespace Expected
