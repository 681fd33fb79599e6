// SPDX-License-Identifier: MIT
// The trace tab's run bar: Start, Next and Back as the demonstration tab has them, and the step count, so
// that a learner with only a mouse runs the lesson from the trace; the choice of the program's variant; and
// the language; and at its right end the pupil's button for the result and the teacher's for the worksheets.
#pragma once

#include "VariantBox.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class TBitBtn;
class TLabel;

// Each button stands in for a designed one: it gives the designed button's action, so the command and its
// checks are the same, with the designed caption and glyph, and the action's enabled state and tooltip at
// every moment; the window gives it the step's description for a screen reader as it gives the designed
// button, and the count with the designed count.
class TraceBar : public QWidget
{
    Q_OBJECT

public:
    TraceBar(const QList<TBitBtn *> &designed, TLabel *designedCount, QWidget *parent);

    // The bar's button that stands in for a designed one; null for one that has none here.
    TBitBtn *standIn(const QWidget *designed) const;
    TBitBtn *button(int n) const { return buttons_[n].second; }
    TLabel *count() const { return count_; }
    // The variant of the program, 0 to 99, which the window changes between runs, and beside it what is wrong
    // with a number typed there.
    VariantBox *variantBox() const { return variant_; }
    TLabel *variantComplaint() const { return complaint_; }
    // The language of the whole window, one of Language::available(), which the window changes between runs.
    // A button for each, checked for the language now set; its id is the language's place in the list.
    QButtonGroup *languages() const { return languages_; }
    // "Листы…", which asks for the worksheets' dialog.
    TBitBtn *sheets() const { return sheets_; }
    // "Результат…", which asks for the pupil's result as a PDF; enabled once the trace has judged an answer,
    // and hidden while the variant's complaint takes its place.
    TBitBtn *result() const { return result_; }
    // The step count, as the window shows it beside the designed Back.
    void showCount(const QString &count);
    // Shows the bar's texts in the language now set, the stand-ins' as their designed buttons have them.
    void retranslate();
    // Places the buttons and the count at the window's zoom, in fonts taken from the designed controls.
    void layOut();

    // The designed height at zoom 1, as the demonstration tab's bar.
    static constexpr int Height = 42;

signals:
    void sheetsRequested();
    void resultRequested();

private:
    // Designed button, stand-in.
    QList<QPair<TBitBtn *, TBitBtn *>> buttons_;
    TLabel *designedCount_;
    TLabel *count_;
    TLabel *variantLabel_;
    VariantBox *variant_;
    TLabel *complaint_;
    TLabel *languageLabel_;
    QButtonGroup *languages_;
    TBitBtn *sheets_;
    TBitBtn *result_ = nullptr;
};
