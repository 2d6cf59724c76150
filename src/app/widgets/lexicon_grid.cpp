/*
 * A table view over LexiconTableModel that keeps its current row and the record table's cursor in
 * step both ways. followCursor moves the selection when the model reports a cursor move.
 * currentRowChanged moves the table when the user picks a row, and following_ keeps each side from
 * answering the other's change. Ctrl and Shift clicks mark records instead of selecting, Ctrl with
 * the wheel steps through records, and autoSizeColumns fits widths to the visible rows.
 * setTableModel must be called first.
 */
#include "app/widgets/lexicon_grid.h"

#include "app/widgets/lexicon_table_model.h"
#include "lexicon/record_table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace lexorama::app {

LexiconGrid::LexiconGrid(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    setAlternatingRowColors(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height taken from the font lets autoSizeColumns count the visible rows by
    // division.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
}

void LexiconGrid::setTableModel(LexiconTableModel *model)
{
    model_ = model;
    setModel(model);
    connect(model, &LexiconTableModel::cursorRowChanged, this, &LexiconGrid::followCursor);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { currentRowChanged(current); });
}

void LexiconGrid::followCursor(int row)
{
    // Without this guard, setting the current index below would run currentRowChanged and move the
    // table again.
    if (following_)
        return;
    following_ = true;
    // A negative row means the table has no cursor, so the current index is cleared.
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        // Keeps the current column, falling back to 0 when there is none (column -1).
        const int column = std::max(0, currentIndex().column());
        const QModelIndex index = model_->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    following_ = false;
}

void LexiconGrid::currentRowChanged(const QModelIndex &current)
{
    if (following_ || !current.isValid())
        return;
    lexicon::RecordTable &table = model_->table();
    // Nothing to do when the table already stands on this row.
    if (table.position() == static_cast<std::size_t>(current.row()))
        return;
    following_ = true;
    table.moveTo(static_cast<std::size_t>(current.row()));
    following_ = false;
    if (table.position() != static_cast<std::size_t>(current.row())) {
        // The move was called off (the user chose to stay with unsaved panel values): once this
        // click or key is done, show where the cursor stands.
        QMetaObject::invokeMethod(this, [this] {
            const auto row = model_->table().position();
            followCursor(row ? static_cast<int>(*row) : -1);
        }, Qt::QueuedConnection);
    }
}

void LexiconGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex clicked = indexAt(event->position().toPoint());
    const auto modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!model_ || !clicked.isValid() || event->button() != Qt::LeftButton || modifiers == Qt::NoModifier) {
        QTableView::mousePressEvent(event); // a plain click moves the cursor and keeps the marks
        return;
    }
    lexicon::RecordTable &table = model_->table();
    const auto row = static_cast<std::size_t>(clicked.row());
    if (modifiers & Qt::ControlModifier) {
        // Ctrl toggles the mark of the clicked record.
        const auto b = table.bookmarkAt(row);
        table.setMarked(b, !table.isMarked(b));
    } else if (table.position()) {
        const std::size_t from = std::min(*table.position(), row);
        const std::size_t to = std::max(*table.position(), row);
        for (std::size_t r = from; r <= to; ++r)
            table.setMarked(table.bookmarkAt(r), true);
    }
    // The model is told so that marked rows repaint. Then the clicked row becomes current, which
    // moves the table cursor through currentRowChanged.
    model_->marksChanged();
    setCurrentIndex(clicked);
    event->accept();
}

void LexiconGrid::wheelEvent(QWheelEvent *event)
{
    const int steps = wheelSteps(event->angleDelta().y());
    const bool byRecord = model_ && (event->modifiers() & Qt::ControlModifier);
    // Each whole step is announced. With Ctrl and a non-empty table it also moves the cursor one
    // record: next for a negative delta, prior for a positive one.
    for (int i = 0; i < std::abs(steps); ++i) {
        emit wheelStepped(steps < 0, event->modifiers());
        if (!byRecord || model_->table().isEmpty())
            continue;
        if (steps < 0)
            model_->table().next();
        else
            model_->table().prior();
    }
    // A Ctrl wheel is consumed so the view does not also scroll; otherwise the base class scrolls
    // as usual.
    if (byRecord)
        event->accept();
    else
        QTableView::wheelEvent(event);
}

int LexiconGrid::wheelSteps(int delta)
{
    if ((delta < 0) != (wheelRest_ < 0)) // turned the other way: the part left is dropped
        wheelRest_ = 0;
    // Fine-resolution wheels send deltas smaller than one step of 120, so the remainder carries
    // over between events. Deltas of 60 then 90 give 0 steps, then 1 step with 30 left; negative
    // sums truncate toward zero the same way.
    wheelRest_ += delta;
    const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    return steps;
}

void LexiconGrid::autoSizeColumns(bool fill)
{
    if (!model_)
        return;
    // The rows in sight: a lexicon may hold hundreds of thousands.
    const int firstRow = std::max(0, rowAt(0));
    // The extra 1 counts a partly shown row at the bottom.
    const int rowsInSight = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
    const int endRow = std::min(model_->rowCount(), firstRow + rowsInSight);
    const QFontMetrics metrics(font());
    const QFontMetrics headerMetrics(horizontalHeader()->font());
    int total = 0;
    std::vector<int> widths;
    for (int c = 0; c < model_->columnCount(); ++c) {
        int w = headerMetrics.horizontalAdvance(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int r = firstRow; r < endRow; ++r)
            w = std::max(w, metrics.horizontalAdvance(model_->index(r, c).data().toString()));
        // Each column gets 16 pixels of padding beyond its widest text.
        widths.push_back(w + 16);
        total += widths.back();
    }
    const int available = viewport()->width();
    // When filling and the columns are narrower than the viewport, the spare width is shared
    // equally: 100 spare pixels over 3 columns add 33 to each and leave 1 unused.
    const int extra = fill && total < available && !widths.empty() ? (available - total) / static_cast<int>(widths.size()) : 0;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        setColumnWidth(c, widths[static_cast<std::size_t>(c)] + extra);
}

} // namespace lexorama::app
