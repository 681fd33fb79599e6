// SPDX-License-Identifier: MIT
// The trace tab: the listing with the running line and the loop's marks, and the run as a trace table, one
// row per step taken, in which the learner may type what the next step will do.
#pragma once

#include "engine/StepRecord.h"
#include "engine/TraceGuess.h"
#include "toolkit/TColor.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QTableView>
#include <QWidget>

class TLabel;

// The trace's rows: step n of the run in row n - 1, and, while the learner steps by hand, the row of the next
// step open below them.
class TraceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        StepColumn,
        LineColumn,
        FirstVariableColumn,
        ScreenColumn = FirstVariableColumn + TraceVariables
    };
    static constexpr int Columns = ScreenColumn + 1;
    // Whether a cell lies in the current step's row.
    static constexpr int CurrentRole = Qt::UserRole;
    // A judged cell: green where the learner was right, red where wrong.
    static constexpr TColor RightColor = 0x00A8E6A8;
    static constexpr TColor WrongColor = 0x00A8A8FF;

    TraceModel(const QList<StepRecord> &trace, QList<TraceGuess> &guesses, QObject *parent);

    // Brings the rows up to date with the trace, changing only the rows that changed: `current` is the step
    // shown, `open` whether the row after the last step taken takes typing; a new run starts afresh.
    void update(int current, bool open, bool newRun);
    int openRow() const { return open_ ? rows_ : -1; }
    int current() const { return current_; }

    // How a cell is drawn: its text, its colours, slanted or not, and whether its row is the current step's.
    struct Look
    {
        QString text;
        TColor background = clWhite;
        TColor foreground = clBlack;
        bool italic = false;
        bool current = false;
    };
    Look look(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    // A variable's or the screen's cell of a step taken.
    struct Cell
    {
        QString shown, right, typed;
        TColor background = clWhite;
        BoxUse use = BoxUse::None;
        TraceVerdict verdict = TraceVerdict::None;
    };
    Cell recordCell(int row, int column) const;
    QVariant recordData(int row, int column, int role) const;
    QVariant openData(int column, int role) const;
    const TraceGuess *guessAt(int row) const;

    const QList<StepRecord> &trace_;
    QList<TraceGuess> &guesses_;
    // The step rows drawn, whether the open row is drawn below them, and the current step.
    int rows_ = 0;
    bool open_ = false;
    int current_ = 0;
};

// The table: a click on a row reports its step; Tab and Shift+Tab stay in the open row; Return asks for the
// next step.
class TraceTable : public QTableView
{
    Q_OBJECT

public:
    TraceTable(QWidget *parent, const QFont &screenFace);

    // Draws one cell, its grid lines aside, in r, which is already filled with `filled`.
    void paintCell(QPainter &p, const QRect &r, int row, int column, TColor filled);

signals:
    void nextRequested();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont screenFace_;
    // Each text of the cells laid out once, at the table's font size.
    QHash<QString, QStaticText> texts_;
    int textSize_ = 0;
};

class TracePage : public QWidget
{
    Q_OBJECT

public:
    // The listing in the code view's face, the screen's column in the screen's.
    TracePage(const QStringList &lines, const QFont &codeFace, const QFont &screenFace,
              const QList<StepRecord> &trace, QList<TraceGuess> &guesses, QWidget *parent);

    // Draws what the window shows: the listing's bar and marks from `shown`, the table's rows and the count
    // of right answers.
    void draw(const StepRecord &shown, bool open, bool newRun);

    TraceTable *table() const { return table_; }
    TraceModel *model() const { return model_; }
    TLabel *score() const { return score_; }
    QWidget *listing() const;

    // The designed sizes, at zoom 1, in pixels.
    static constexpr int ListingWidth = 290;
    static constexpr int ScoreHeight = 24;
    static constexpr int RowHeight = 20;
    static constexpr int HeaderHeight = 22;
    static constexpr int TableFont = 13;

signals:
    // The learner clicked the row of this step.
    void stepClicked(int step);
    void nextRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Places and sizes everything at the window's zoom.
    void layOut();
    void showScore();
    // Scrolls the current step's row into view, with the open row below it; says whether the view turned.
    bool keepInView();

    const QList<StepRecord> &trace_;
    QList<TraceGuess> &guesses_;
    class TraceListing *listing_;
    TLabel *score_;
    TraceTable *table_;
    TraceModel *model_;
    qreal laidOutAt_ = 0;
    QSize laidOutSize_;
};
