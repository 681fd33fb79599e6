// SPDX-License-Identifier: MIT
#include "TracePage.h"

#include "TraceBar.h"
#include "TraceListing.h"
#include "TraceModel.h"
#include "TraceTable.h"
#include "toolkit/TLabel.h"
#include "toolkit/Zoom.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <array>

namespace {

// The designed column widths at zoom 1, each as its header needs; the screen's column takes the rest.
constexpr std::array<int, TraceModel::ScreenColumn> ColumnWidths{38, 58, 42, 42, 46, 46, 46, 46,
                                                                 46, 46, 46, 46, 46, 46, 46};

} // namespace

TracePage::TracePage(const QStringList &lines, const QFont &codeFace, const QFont &screenFace,
                     const Zoom::Design &zoom, const QList<StepRecord> &trace, const TraceExercise &exercise,
                     QWidget *parent)
    : QWidget(parent), zoom_(zoom), exercise_(exercise)
{
    listing_ = new TraceListing(lines, codeFace, this);
    score_ = new TLabel(this);
    score_->setAutoSize(false);
    score_->setFontBold(true);
    table_ = new TraceTable(this, screenFace);
    model_ = new TraceModel(trace, exercise, table_);
    table_->setModel(model_);
    retranslate();
    // The headers mark nothing of the selection: with the table's own, they would draw again at each step.
    for (QHeaderView *header : {table_->horizontalHeader(), table_->verticalHeader()})
        header->setSelectionModel(new QItemSelectionModel(model_, header));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No scroll bar: the view follows the current step, and the wheel and the arrow keys scroll it. A bar,
    // which every step would change, costs more to draw than the step itself and its rows together.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setHighlightSections(false);
    // A header fills its column nearly to the edges: cut short, "A[10]" would read as "A[1".
    table_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The page turns the view itself; the keys that move the current cell scroll to it.
    table_->setAutoScroll(false);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);

    connect(table_, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == model_->openRow()) {
            if (index.flags() & Qt::ItemIsEditable)
                table_->edit(index);
        } else {
            emit stepClicked(index.row() + 1);
        }
    });
    connect(table_, &TraceTable::nextRequested, this, &TracePage::nextRequested);
    table_->viewport()->installEventFilter(this);
    layOut();
}

void TracePage::setRunBar(TraceBar *bar)
{
    bar_ = bar;
    bar_->setParent(this);
    bar_->show();
    layOut();
}

// A cell whose text is cut shows it whole on hover, in the table's face and size, spaces kept.
bool TracePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != table_->viewport() || event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex cell = table_->indexAt(help->pos());
    if (!cell.isValid() || !table_->clipped(cell.row(), cell.column())) {
        QToolTip::hideText();
        return true;
    }
    const QFont face = table_->face(cell.column(), false);
    const QString text = cell.data().toString();
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("<p style=\"white-space:pre; font-family:'%1'; font-size:%2px\">%3</p>")
                           .arg(face.family())
                           .arg(face.pixelSize())
                           .arg(text.toHtmlEscaped()),
                       table_->viewport(), table_->visualRect(cell));
    return true;
}

QWidget *TracePage::listing() const
{
    return listing_;
}

void TracePage::setListing(const QStringList &lines)
{
    listing_->setLines(lines);
}

void TracePage::retranslate()
{
    table_->setAccessibleName(QCoreApplication::translate("Window", "Трассировка"));
    listing_->setAccessibleName(QCoreApplication::translate("Trace", "Программа"));
    score_->setCaption(exercise_.scoreText());
    // Every header and cell is made as the view asks for it, in the language of that moment.
    if (model_->rowCount() > 0)
        emit model_->dataChanged(model_->index(0, 0),
                                 model_->index(model_->rowCount() - 1, TraceModel::Columns - 1));
    emit model_->headerDataChanged(Qt::Horizontal, 0, TraceModel::Columns - 1);
    emit model_->headerDataChanged(Qt::Vertical, 0, qMax(0, model_->rowCount() - 1));
    if (bar_)
        bar_->retranslate();
    layOut();
}

void TracePage::draw(const StepRecord &shown, bool open, bool newRun)
{
    listing_->setShown(shown.line, shown.loop);
    model_->update(shown.step, open, newRun);
    // The current step's row is the selection, in view with the open row below it.
    QItemSelectionModel *selection = table_->selectionModel();
    if (shown.step > 0) {
        const QItemSelection row(model_->index(shown.step - 1, 0),
                                 model_->index(shown.step - 1, TraceModel::Columns - 1));
        if (selection->selection() != row)
            selection->select(row, QItemSelectionModel::ClearAndSelect);
    } else if (selection->hasSelection()) {
        selection->clearSelection();
    }
    // Typing goes on in the open row's cell where it goes, its first variable's in a row just opened;
    // otherwise the current row has the keyboard's place.
    const int row = open ? model_->openRow() : shown.step - 1;
    if (row >= 0) {
        const QModelIndex at = table_->currentIndex();
        const int column = table_->typingColumn(row);
        if (at.row() != row || at.column() != column)
            selection->setCurrentIndex(model_->index(row, column), QItemSelectionModel::NoUpdate);
    }
    keepInView();
    showScore();
}

bool TracePage::keepInView()
{
    // The row to show is the open one, with the current step's above it, or the current step's. The view
    // turns half a page at a time, so that most steps leave it where it stands, and it stands where the
    // same rows always put it, however the learner came to them.
    const int open = model_->openRow();
    const int shown = open >= 0 ? open : model_->current() - 1;
    const int rowHeight = qMax(1, table_->verticalHeader()->defaultSectionSize());
    const int visible = qMax(2, table_->viewport()->height() / rowHeight);
    if (shown < 0)
        return false;
    const int page = qMax(1, visible / 2);
    int top = shown < visible ? 0 : (shown - visible + 1 + page - 1) / page * page;
    top = qMin(top, qMax(0, model_->rowCount() - visible));
    QScrollBar *bar = table_->verticalScrollBar();
    if (bar->value() == top)
        return false;
    bar->setValue(top);
    return true;
}

void TracePage::showScore()
{
    score_->setCaption(exercise_.scoreText());
}

void TracePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TracePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (laidOutAt_ != zoom_.factor() || laidOutSize_ != size())
        layOut();
}

void TracePage::layOut()
{
    const qreal zoom = zoom_.factor();
    laidOutAt_ = zoom;
    laidOutSize_ = size();
    const auto px = [zoom](int designed) { return qRound(designed * zoom); };
    const int left = px(ListingWidth) + px(4);
    const int barHeight = bar_ ? px(TraceBar::Height) : 0;
    const int above = height() - barHeight;
    if (bar_) {
        bar_->setGeometry(0, above, width(), barHeight);
        bar_->layOut();
    }
    listing_->setGeometry(0, 0, px(ListingWidth), above);
    score_->setGeometry(left + px(4), 0, qMax(0, width() - left - px(4)), px(ScoreHeight));
    // As many whole rows as fit under the header: scrolled to its end, the view puts the last row at its
    // bottom, and a row cut there would stand half under the header at its top.
    const int rowHeight = qMax(1, px(RowHeight));
    const int chrome = px(HeaderHeight) + 2 * table_->frameWidth();
    const int shown = qMax(1, (above - px(ScoreHeight) - chrome) / rowHeight);
    table_->setGeometry(left, px(ScoreHeight), qMax(0, width() - left), chrome + shown * rowHeight);

    QFont font = table_->font();
    font.setPixelSize(qMax(1, px(TableFont)));
    table_->setFont(font);
    table_->horizontalHeader()->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    score_->setFont(bold);
    QHeaderView *rows = table_->verticalHeader();
    rows->setDefaultSectionSize(rowHeight);
    table_->horizontalHeader()->setFixedHeight(qMax(1, px(HeaderHeight)));
    table_->horizontalHeader()->setMinimumSectionSize(px(20));
    int rest = table_->width() - 2 * table_->frameWidth();
    // A header in another language may need more than its designed width: it gets that, from the screen's.
    const QHeaderView *header = table_->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    for (int column = 0; column < int(ColumnWidths.size()); ++column) {
        const int needed = header->fontMetrics().horizontalAdvance(
                               model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                           margins;
        table_->setColumnWidth(column, qMax(px(ColumnWidths[std::size_t(column)]), needed));
        rest -= table_->columnWidth(column);
    }
    // The screen's column takes what the others leave.
    table_->setColumnWidth(TraceModel::ScreenColumn, qMax(px(20), rest));
    // The view lays out its viewport and scroll range at once, also while the tab is hidden, so that the rows
    // kept in view are counted at the new size.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(table_, &styleChange);
    keepInView();
    listing_->update();
}
