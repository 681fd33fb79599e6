// SPDX-License-Identifier: MIT
// The trace tab: the listing with the running line and the loop's marks, and the run as a trace table, one
// row per step taken, in which the learner may type what the next step will do.
#pragma once

#include "TraceListing.h"
#include "engine/StepRecord.h"
#include "engine/TraceExercise.h"
#include "toolkit/Zoom.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class TLabel;
class TraceBar;
class TraceModel;
class TraceTable;

class TracePage : public QWidget
{
    Q_OBJECT

public:
    // The listing in the code view's face, the screen's column in the screen's, all at the window's zoom.
    TracePage(const QStringList &lines, const QFont &codeFace, const QFont &screenFace,
              const Zoom::Design &zoom, const QList<StepRecord> &trace, const TraceExercise &exercise,
              QWidget *parent);

    // Draws what the window shows: the listing's bar and marks from `shown`, the table's rows and the count
    // of right answers.
    void draw(const StepRecord &shown, bool open, bool newRun);
    // The program's lines, for another variant.
    void setListing(const QStringList &lines);

    TraceTable *table() const { return table_; }
    TraceModel *model() const { return model_; }
    TLabel *score() const { return score_; }
    QWidget *listing() const;
    // The run bar below the listing and the table; the page places it and shows its count with each step.
    void setRunBar(TraceBar *bar);
    // Shows the page's own texts, the table's headers and cells and the bar's in the language now set.
    void retranslate();
    TraceBar *runBar() const { return bar_; }

    // The designed sizes, at zoom 1, in pixels. The table's text is as large as the listing's, for the back
    // row; the listing is as wide as its longest line needs, and the table's columns as their headers.
    static constexpr int ListingWidth = 274;
    static constexpr int ScoreHeight = 24;
    static constexpr int RowHeight = 24;
    static constexpr int HeaderHeight = 26;
    static constexpr int TableFont = TraceListing::FontHeight;

signals:
    // The learner clicked the row of this step.
    void stepClicked(int step);
    void nextRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Places and sizes everything at the window's zoom.
    void layOut();
    void showScore();
    // Scrolls the current step's row into view, with the open row below it; says whether the view turned.
    bool keepInView();

    const Zoom::Design &zoom_;
    const TraceExercise &exercise_;
    TraceListing *listing_;
    TLabel *score_;
    TraceTable *table_;
    TraceModel *model_;
    TraceBar *bar_ = nullptr;
    qreal laidOutAt_ = 0;
    QSize laidOutSize_;
};
