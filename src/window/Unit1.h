// SPDX-License-Identifier: MIT
// The main window: the designed form, the demonstration state it holds and the commands that drive it.
#pragma once

#include "engine/Engine.h"
#include "ui_Unit1.h"
#include "window/Keys.h"

#include "toolkit/TInplaceEdit.h"
#include "toolkit/TTimer.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QKeyEvent;
class ResultDialog;
class SheetsDialog;
namespace Sheets {
struct Result;
}
class TracePage;

// The window shows its engine: every command goes to the engine, which sets the run buttons it concerns, and
// the window then draws what the engine holds.
class TForm1 : public QWidget, private Ui::TForm1, private EngineDisplay
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The cells za0 ... za10 by index.
    std::array<TPanel *, 11> ZA{};

    // The lesson the window shows.
    const Engine &engine() const { return engine_; }
    // Chooses the variant of the program between runs: the code view, the listing, the title and the task
    // line show it, and the last run's trace and the predictions, made for the other program, are cleared.
    // Refused during a run, and for a number that names no variant.
    bool SetVariant(int number);
    bool MayChangeVariant() const { return engine_.MayChangeVariant(); }
    // The pupil a school's learning system names, shown beside the variant; none outside such a system.
    void SetLearner(const QString &name);
    // The lesson is a learning system's from now on: the lesson of the pupil's last sitting comes back where
    // the system kept one (`savedLesson`, the snapshot), the variant stays (the pupil's choice of another is
    // closed), and the system is told how the lesson stands whenever that changes.
    void GiveToLearningSystem(const QByteArray &savedLesson = QByteArray());
    // The lesson as the engine saves it, and brought back: every view, and what assistive technology is
    // told, as they were before the save. A refused document leaves the window as it was.
    QByteArray saveLesson() const { return engine_.saveLesson(); }
    bool restoreLesson(const QByteArray &doc, QString *reason);

    // The text that stands on the screen at the end of every run.
    static QString EndMessage() { return Engine::EndMessage(); }
    // The caption of a value box whose value the program has not given yet.
    static inline const QString Unknown = QStringLiteral("?!");
    // The window's client area as designed, at zoom 1.
    static constexpr QSize DesignedSize{1056, 692};
    // The zooms that Ctrl+Plus and Ctrl+Minus step through.
    static constexpr const auto &ZoomSteps = Zoom::Steps;
    // Shows the window in the middle of the screen's free area at `zoom`, or, where that would not fit, at
    // the largest zoom that fits; or in the projector view, from which F11 returns to that window. Returns
    // the window's zoom.
    qreal ShowOnScreen(qreal zoom = 1.0, bool projectorView = false);
    // The window drawn at a zoom factor: every control, font, edge and glyph scaled, text laid out at its new
    // size, and the window centred again.
    qreal ZoomFactor() const { return zoomFactor_; }
    void SetZoom(qreal factor);
    // The largest zoom at which the whole window, its frame included, fits the screen's free area.
    qreal FittingZoom() const;
    // The projector view: full screen, the window's content at the largest zoom that fits, centred on its
    // grey.
    bool ProjectorView() const { return projectorView_; }
    void SetProjectorView(bool on);

signals:
    // After every command that changes what the lesson's snapshot holds.
    void lessonChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    // What assistive technology reads of such a box, and of a code line in blue.
    static QString UnknownSpoken() { return QCoreApplication::translate("Window", "не задано"); }
    static QString MarkedLineNote() { return QCoreApplication::translate("Window", "цикл в работе"); }

private:
    friend class TestEngine;
    friend class TestRunControl;
    friend class TestCodeView;
    friend class TestLayout;
    friend class TestZoom;
    friend class TestPrediction;
    friend class TestAccessibility;
    friend class TestHistory;
    friend class TestTrace;
    friend class TestVariant;
    friend class TestLessonReport;
    friend class TestSheetsDialog;
    friend class TestLanguage;
    friend class BenchAccess;

    // Handlers; each takes the object that sent the event and ignores it.
    void FormCreate(QObject *Sender);
    void bbStartClick(QObject *Sender);
    void bbNextClick(QObject *Sender);
    void bbStopClick(QObject *Sender);
    void bbAutoClick(QObject *Sender);
    void bbPauseAutoClick(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void bbBackClick(QObject *Sender);

    // Display operations on the window's boxes: each sets the part of the engine's shown record that the box
    // draws, which DrawShown draws when the command ends; arguments out of range are ignored.
    void MarkLines(LineSet S) { engine_.MarkLines(S); }
    void SelectLine(int n) { engine_.SelectLine(n); }
    void PaintBox(TPanel *box, int role);
    void PaintRead(TPanel *box) { PaintBox(box, -1); }
    void PaintIdle(TPanel *box) { PaintBox(box, 0); }
    void PaintWritten(TPanel *box) { PaintBox(box, 1); }
    void ShowValue(TPanel *box, std::optional<std::int32_t> value, bool markWritten);
    void ResetCells() { engine_.ResetCells(); }
    void PaintCells(CellSet S, BoxUse use) { engine_.PaintCells(S, use); }
    void PaintCellsRead(CellSet S) { PaintCells(S, BoxUse::Read); }
    void PaintCellsWritten(CellSet S) { PaintCells(S, BoxUse::Written); }
    // The part of the shown record that a value box draws; null for any other control.
    BoxShown *Shows(const TPanel *box);
    const BoxShown *Shows(const TPanel *box) const;
    // The engine's run buttons and timer, as the window's.
    void SetEnabled(RunButton button, bool on) override;
    void SetTimerEnabled(bool on) override;

    // Puts the variant's listing into the code view, the listing tab and the trace's listing, and its number
    // into the title and the task line.
    void ShowProgram();
    // The display as the window first shows it: no run, no values, the loops' lines marked.
    void ShowStartUp();
    // "Вариант 7" on the listing tab, for any variant but 0, placed at the window's zoom.
    void CreateVariantMark();
    void PlaceVariantMark();
    TLabel *variantMark_ = nullptr;
    // Its place at zoom 1, at the top right of the listing, clear of its vertical scroll bar.
    static constexpr QRect VariantMarkPlace{800, 8, 220, 30};
    // The trace bar's choices, open between runs only: the variant's number, and the language now set.
    void ShowVariantChoice();
    void ShowLanguageChoice();
    // A run command takes the number typed into the trace bar's box first, as Return would, so that the run
    // is the variant the learner typed. False, with the focus in the box, while it holds a number that names
    // no variant and its tab shows: the command is not given.
    bool TakeTypedVariant();
    // Tells a learning system, where the page has one, how the lesson stands, whenever that changed.
    void ReportLesson();

    // Draws the lesson after a command: the prediction boxes offered between runs only, the verdict, and the
    // shown record; and says that the lesson changed.
    void ShowLesson();
    // Draws the shown record on every control and tells assistive technology of it: the code view, the value
    // boxes, the screen, the step count, Back and the description of the step. Every command ends with it.
    void DrawShown();
    // Goes back to step k of the run, as that many Backs would: in manual mode, and at the end of a run that
    // ended by itself, from which it returns to manual mode.
    void GoToStep(int k);
    // The run went through its last step by itself, and its trace is still there to go back into.
    bool RunEnded() const { return engine_.RunEnded(); }
    // Back, Home and a click on a row go back in the run: while it is stepped by hand, and after it ended by
    // itself.
    bool MayGoBack() const { return engine_.MayGoBack(); }
    // The trace tab: an empty page until it is first shown, then the listing and the run's trace table, which
    // DrawShown keeps up to date. A click on a row of a step taken goes to that step.
    void CreateTraceTab();
    void BuildTraceTab();
    void DrawTrace();
    // Where the focus goes in place of a run button: the button itself, or, while the trace tab shows, the
    // trace's run bar's button for it, or the table where the bar has none.
    QWidget *FocusStandIn(QWidget *button) const;
    // The value boxes: i, k, then the cells.
    QList<TPanel *> ValueBoxes() const;
    // The exercise. Between runs each cell holds a box in which the learner types a predicted value; a run
    // takes the predictions as they stand, and its final step judges them.
    void CreatePredictionEdits();
    void MakePredictionEdits();
    void PredictionEditExit(QObject *Sender);
    void OfferCells(bool on);
    // Shows the prediction boxes in the cells, with what the engine holds.
    void ShowPredictions();
    // Takes the cells from the learner for a run, which shows the program's own values; before the run's
    // buttons change, so that the focus never passes through a cell.
    void TakeCells();
    // Shows the verdict by the indexes under the cells, and tells assistive technology what each cell reads.
    void ShowVerdict();

    // The program's icon, in every size it is drawn at.
    static QIcon ProgramIcon();

    // The dialog that writes the pupils' worksheets, for Ctrl+P and the trace bar's button.
    void ShowSheetsDialog();
    QPointer<SheetsDialog> sheetsDialog_;
    // ResultDialog.cpp: the pupil's result as a PDF, for the trace bar's button; enabled once an answer is
    // judged, as a judgement stands for the run from then on.
    Sheets::Result LessonResult() const;
    void ShowResultDialog();
    QPointer<ResultDialog> resultDialog_;

    // Languages.cpp: every text again in the language now set, and the choice of another between runs, as
    // the variant's.
    void Retranslate();
    void ConnectLanguageChoice();
    // Each prediction box's name, tooltip and description.
    void NamePredictionEdits();

    // The window's keys, from the table of keys, and the buttons' tooltips that name them.
    void CreateKeys();
    // Each run command's tooltip: its name and keys.
    void ShowKeyTips();
    // What a key of the table does.
    void KeyCommand(Keys::Command command);
    // What the Next keys do.
    void NextKey();
    // A key press that no shortcut took: a letter key of the table acts by its place on the keyboard,
    // whatever letter the layout gives it, unless the widget with the focus claims the key. Whether it acted.
    bool LetterKeyByPlace(const QKeyEvent &event);
    // One step up or down the zoom steps, never beyond what fits; 0 goes back to the designed size, or what
    // fits. In the projector view they step the content's zoom, and 0 goes back to the view's own.
    void StepZoom(int direction);
    // Draws the projector view's content at the zoom the keys chose, or at the largest that fits, centred.
    void ZoomProjectorView();
    // The frame the window manager puts around the window; while it puts none (the projector view), the last
    // it put; and a likely one until the window is shown.
    QMargins FrameMargins() const;
    // Where the frame's top left stands when a window of `size` is centred in the screen's free area.
    QPoint CentredCorner(QSize size) const;
    // Centres the window, frame included, in the screen's free area.
    void PlaceOnScreen();
    // Once the window manager's frame shows: the first time, fits and places the window by that frame rather
    // than by a likely one; back from the projector view, puts it back where it stood.
    void SettleOnScreen();
    // Draws the window at zoomFactor_.
    void ApplyZoom();
    // The screen's free area has changed its size (where the window follows it, as in a web page): the window
    // takes the zoom it was shown at or the keys chose, or the largest that fits below it, and is centred.
    void FollowScreen();

    // Lives for one command: if the command disables the widget that has the keyboard focus, the focus goes
    // to `next`, the button the learner most likely wants now, instead of along the tab chain to the tab
    // strip.
    class FocusFollows
    {
    public:
        FocusFollows(const TForm1 *form, QWidget *next)
            : focused_(form->focusWidget()), next_(form->FocusStandIn(next))
        {
        }
        ~FocusFollows()
        {
            if (focused_ && (!focused_->isEnabled() || focused_->isHidden()))
                next_->setFocus(Qt::OtherFocusReason);
        }
        FocusFollows(const FocusFollows &) = delete;
        FocusFollows &operator=(const FocusFollows &) = delete;

    private:
        QPointer<QWidget> focused_;
        QWidget *next_;
    };
    // What assistive technology hears beyond what the controls tell of themselves.
    void SetUpAccessibility();
    // What a value box reads as: its value, or that there is none yet.
    QString BoxText(const TPanel *box) const;
    // Tells assistive technology a box's value and what the running line did with it.
    void ExposeBox(TPanel *box);
    // Puts what the last command left on the display (the running line, the values it wrote and read) into
    // the description of the buttons that hold the focus during and after a run. Every command that changes
    // the display ends with it.
    void DescribeStep();

    // The screen of the demonstrated program, mirrored into mOut.
    void ScreenClear() { engine_.ScreenClear(); }
    void ScreenWrite(const QString &text) { engine_.ScreenWrite(text); }
    void ScreenNewLine() { engine_.ScreenNewLine(); }
    void ScreenAddLine(const QString &text) { engine_.ScreenAddLine(text); }

    TTimer *Timer1;
    // The run commands, which the buttons, their stand-ins on the trace tab and the keys give.
    QAction *actStart, *actNext, *actStop, *actAuto, *actPauseAuto, *actBack;
    // The lesson: the run, its trace, the predictions and the verdicts. Its display is this window.
    Engine engine_{this};
    // The code line labels, line n at index n - 1.
    QList<TLabel *> ACodeString;
    // The boxes in which the learner types the predictions, one in each cell, and the index under each cell.
    std::array<TInplaceEdit *, 11> PredictionEdit{};
    std::array<TLabel *, 11> IndexLabel{};

    QWidget *traceSheet_ = nullptr;
    TracePage *tracePage_ = nullptr;
    // The engine's run that the trace last drew; a new run or variant starts its rows afresh.
    int tracedRun_ = -1;
    // Whether the cells take predictions, as they do between runs; the variant and the predictions that
    // the window last showed.
    bool offered_ = true;
    bool cellsTaken_ = false;
    int shownVariant_ = 0;
    std::array<std::optional<std::int32_t>, 11> shownPredictions_{};
    std::array<Engine::Judgement, 11> shownVerdict_{};
    // The title and the task line as designed, which variant 0 shows.
    QString designedTitle_;
    QString designedTask_;
    QString learner_;
    bool variantKept_ = false;
    // The run that the snapshot of the pupil's last sitting brought back, while it lasts; why it was refused.
    std::optional<int> restoredRun_;
    QString restoreRefused_;
    // The lesson as last reported.
    QByteArray reported_;

    // The window's zoom, also while the projector view draws the content at its own.
    qreal zoomFactor_ = 1.0;
    // The zoom the window was shown at or the keys last chose, which a screen too small for it takes away
    // only while it is too small.
    qreal chosenZoom_ = 1.0;
    // The designed layout, and the zoom the content is drawn at; the trace tab lays itself out by it.
    Zoom::Design zoomDesign_{this};
    bool projectorView_ = false;
    // The content's zoom that the keys chose in the projector view; without one, the largest that fits.
    std::optional<qreal> projectorZoom_;
    // Where the window's frame stood before the projector view, to stand there again after it; kept until it
    // does.
    std::optional<QPoint> returningTo_;
    // The frame the window manager last drew round the window: a full-screen window has none.
    std::optional<QMargins> lastFrame_;
    // Shown centred, the window waits for the frame its window manager gives it, to fit and place it by that.
    bool awaitingFrame_ = false;
};

// The one main window.
extern TForm1 *Form1;
