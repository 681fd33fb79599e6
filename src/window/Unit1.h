// The main window: the designed form, the demonstration state it holds and the commands that drive it.
#pragma once

#include "engine/Sets.h"
#include "ui_Unit1.h"

#include "toolkit/TTimer.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Memory of the demonstrated program: its array A and its variables i and k.
    std::array<std::int32_t, 11> A{};
    std::int32_t x_i = 0;
    std::int32_t x_k = 0;
    // The cells za0 ... za10 by index.
    std::array<TPanel *, 11> ZA{};

    // The text that stands on the screen at the end of every run.
    static inline const QString EndMessage = QStringLiteral("Программа закончена...");
    // The caption of a value box whose value the program has not given yet.
    static inline const QString Unknown = QStringLiteral("?!");
    // What assistive technology reads of such a box, and of a code line in blue.
    static inline const QString UnknownSpoken = QStringLiteral("не задано");
    static inline const QString MarkedLineNote = QStringLiteral("цикл в работе");

private:
    friend class TestEngine;
    friend class TestRunControl;
    friend class TestCodeView;
    friend class TestLayout;
    friend class TestAccessibility;
    friend class BenchAccess;

    // Handlers; each takes the object that sent the event and ignores it.
    void FormCreate(QObject *Sender);
    void bbStartClick(QObject *Sender);
    void bbNextClick(QObject *Sender);
    void bbStopClick(QObject *Sender);
    void bbAutoClick(QObject *Sender);
    void bbPauseAutoClick(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    // Display operations: each only sets a colour or a caption; arguments out of range are ignored.
    void MarkLines(LineSet S);
    void SelectLine(int n);
    void PaintBox(TPanel *box, int role);
    void PaintRead(TPanel *box) { PaintBox(box, -1); }
    void PaintIdle(TPanel *box) { PaintBox(box, 0); }
    void PaintWritten(TPanel *box) { PaintBox(box, 1); }
    void ShowValue(TPanel *box, const QString &text, bool markWritten);
    void ResetCells();
    void PaintCells(CellSet S, TColor colour);
    void PaintCellsRead(CellSet S) { PaintCells(S, clRead); }
    void PaintCellsWritten(CellSet S) { PaintCells(S, clYellow); }

    // The step machine: performs the step state that NextStep names.
    void DoStep();

    // What assistive technology hears beyond what the controls tell of themselves.
    void SetUpAccessibility();
    // The value boxes: i, k, then the cells.
    QList<TPanel *> ValueBoxes() const;
    // What a value box reads as: its value, or that there is none yet.
    QString BoxText(const TPanel *box) const;
    // Tells assistive technology a box's value and what the running line did with it.
    void ExposeBox(TPanel *box);
    // Puts what the last command left on the display (the running line, the values it wrote and read) into
    // the description of the buttons that hold the focus during and after a run. Every command that changes
    // the display ends with it.
    void DescribeStep();

    // The screen of the demonstrated program, mirrored into mOut.
    void ScreenClear();
    void ScreenWrite(const QString &text);
    void ScreenNewLine();
    void ScreenAddLine(const QString &text);
    // Where an operation leaves the screen's caret: at the top, at the end of the last line of the list
    // (above the empty row of a trailing break), or at the end of the shown text.
    enum class ScreenCaret { Top, EndOfLastLine, EndOfText };
    void ShowScreen(ScreenCaret caret);

    TTimer *Timer1;
    // The step state that the next DoStep performs.
    std::int32_t NextStep = 0;
    // True while the steps come from the timer.
    bool Auto = false;
    // The code line labels, line n at index n - 1.
    QList<TLabel *> ACodeString;

    // The screen: its lines, and whether an empty row stands below the last one.
    QStringList ScreenLines;
    bool ScreenTrailingBreak = false;
};

// The one main window.
extern TForm1 *Form1;
