// SPDX-License-Identifier: MIT
// The trace tab: the listing with the running line and the loop's marks, and the run as a trace table, one
// row per step taken, in which the learner may type what the next step will do.
#pragma once

#include "engine/StepRecord.h"
#include "engine/TraceExercise.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class TLabel;
class TraceListing;
class TraceModel;
class TraceTable;

class TracePage : public QWidget
{
    Q_OBJECT

public:
    // The listing in the code view's face, the screen's column in the screen's.
    TracePage(const QStringList &lines, const QFont &codeFace, const QFont &screenFace,
              const QList<StepRecord> &trace, const TraceExercise &exercise, QWidget *parent);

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

    const TraceExercise &exercise_;
    TraceListing *listing_;
    TLabel *score_;
    TraceTable *table_;
    TraceModel *model_;
    qreal laidOutAt_ = 0;
    QSize laidOutSize_;
};
