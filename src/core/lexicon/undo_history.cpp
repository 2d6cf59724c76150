/*
 * Keeps an undo history for one table by registering as its journal. Each change the table reports
 * becomes a step, unless openStep is active, in which case it joins one open step until the
 * outermost closeStep. undo and redo move the newest step between the done_ and undone_ stacks
 * through exchangeRecords. Because that call swaps versions, a step afterwards holds what the
 * opposite move needs. bytes_ tracks the total of the steps' bytes(), and the oldest steps are
 * dropped when it passes the budget. Ids let a holder compare the present state with a remembered
 * one.
 */
#include "lexicon/undo_history.h"

#include "lexicon/record_table.h"
#include "lexicon/step_name.h"

#include <algorithm>

namespace lexorama::lexicon {

namespace {

// A step of its own: named after what the one operation did.
std::string nameOf(const std::vector<RecordChange> &changes)
{
    const auto all = [&](RecordChange::Kind kind) {
        return std::all_of(changes.begin(), changes.end(), [kind](const RecordChange &c) { return c.kind == kind; });
    };
    if (all(RecordChange::Kind::Added))
        return stepName("добавление", changes.size());
    if (all(RecordChange::Kind::Deleted))
        return stepName("удаление", changes.size());
    // Steps whose changes mix kinds, such as additions with deletions, are named as changes.
    return stepName("изменение", changes.size());
}

} // namespace

std::size_t UndoHistory::Step::bytes() const
{
    // Capacities rather than sizes are counted, so reserved space weighs too; record sizes are
    // kept in recordBytes because the records live inside the changes.
    return sizeof(Step) + name.capacity() + changes.capacity() * sizeof(RecordChange) + recordBytes;
}

UndoHistory::UndoHistory(RecordTable &table, std::size_t byteBudget)
    : table_(table), budget_(byteBudget)
{
    table_.setJournal(this);
}

UndoHistory::~UndoHistory()
{
    // Unregisters so the table never reports to a destroyed history.
    table_.setJournal(nullptr);
}

std::string UndoHistory::undoName() const
{
    return done_.empty() ? std::string() : done_.back().name;
}

std::string UndoHistory::redoName() const
{
    return undone_.empty() ? std::string() : undone_.back().name;
}

std::uint64_t UndoHistory::stateId() const
{
    // An open compound step already names the present state, though it is not yet in done_.
    if (open_)
        return open_->id;
    // With nothing done, baseId_ names the state the history starts from, after a clear or after
    // trimming.
    return done_.empty() ? baseId_ : done_.back().id;
}

bool UndoHistory::canReach(std::uint64_t state) const
{
    const auto has = [state](const std::vector<Step> &steps) {
        return std::any_of(steps.begin(), steps.end(), [state](const Step &step) { return step.id == state; });
    };
    return state == stateId() || state == baseId_ || has(done_) || has(undone_);
}

void UndoHistory::undo()
{
    move(done_, undone_, true);
}

void UndoHistory::redo()
{
    move(undone_, done_, false);
}

void UndoHistory::move(std::vector<Step> &from, std::vector<Step> &to, bool backward)
{
    // Undo and redo are ignored while a compound step is open.
    if (depth_ > 0 || from.empty())
        return;
    Step step = std::move(from.back());
    from.pop_back();
    // The step's bytes are taken out before the exchange and counted again after it, since the
    // swapped-in versions differ in size.
    bytes_ -= step.bytes();
    table_.exchangeRecords(step.changes, backward);
    step.recordBytes = 0;
    for (const RecordChange &c : step.changes)
        step.recordBytes += c.record.byteSize();
    bytes_ += step.bytes();
    to.push_back(std::move(step));
    notify();
}

void UndoHistory::clear()
{
    // A fresh id as base means no earlier id can be reached any more.
    forget(++nextId_);
    notify();
}

void UndoHistory::forget(std::uint64_t newBase)
{
    done_.clear();
    undone_.clear();
    open_.reset();
    bytes_ = 0;
    baseId_ = newBase;
}

void UndoHistory::emptied()
{
    // Bookmarks start again after the table is emptied, so kept changes would land on the wrong
    // records.
    clear();
}

void UndoHistory::recorded(std::vector<RecordChange> changes)
{
    // A new change makes the undone steps unusable: their versions assume the state they were
    // undone from.
    dropRedo();
    if (depth_ > 0) {
        // The step is made on its first change, so a compound step with no changes leaves nothing
        // behind.
        if (!open_)
            open_ = newStep(openName_);
        add(*open_, changes);
        keepWithinBudget();
        return;
    }
    Step step = newStep(nameOf(changes));
    add(step, changes);
    done_.push_back(std::move(step));
    keepWithinBudget();
    notify();
}

UndoHistory::Step UndoHistory::newStep(std::string name)
{
    Step step;
    // Ids only grow, so each step's id is unique within the history.
    step.id = ++nextId_;
    step.name = std::move(name);
    bytes_ += step.bytes();
    return step;
}

void UndoHistory::add(Step &step, std::vector<RecordChange> &changes)
{
    // An overflowed step ignores further changes and keeps only its own overhead.
    if (step.overflowed)
        return;
    bytes_ -= step.bytes();
    for (const RecordChange &c : changes)
        step.recordBytes += c.record.byteSize();
    if (step.changes.empty())
        step.changes = std::move(changes);
    else
        step.changes.insert(step.changes.end(), std::make_move_iterator(changes.begin()),
                            std::make_move_iterator(changes.end()));
    bytes_ += step.bytes();
}

void UndoHistory::dropRedo()
{
    for (const Step &step : undone_)
        bytes_ -= step.bytes();
    undone_.clear();
}

// The oldest steps go first; when the newest alone is over the budget, nothing before or in it
// can be undone, and the state after it is where the history starts.
void UndoHistory::keepWithinBudget()
{
    if (bytes_ <= budget_)
        return;
    std::size_t dropped = 0;
    // Example: with a budget of 100 and steps of 40, 50 and 30, only the first is dropped, leaving
    // 80, and its id becomes the base.
    while (dropped < done_.size() && bytes_ > budget_) {
        bytes_ -= done_[dropped].bytes();
        baseId_ = done_[dropped].id;
        ++dropped;
    }
    done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The loop stops here only with done_ emptied, so the open step itself is over the budget: its
    // changes are dropped and closeStep will restart the history after it.
    if (bytes_ > budget_ && open_) {
        bytes_ -= open_->bytes();
        open_->overflowed = true;
        open_->changes = {};
        open_->recordBytes = 0;
        bytes_ += open_->bytes();
    }
}

bool UndoHistory::openStep(std::string name)
{
    // Only the outermost call opens the step and sets its name; it returns whether it did so.
    if (depth_++ > 0)
        return false;
    openName_ = std::move(name);
    return true;
}

void UndoHistory::renameStep(std::string name)
{
    if (open_) {
        bytes_ -= open_->bytes();
        open_->name = std::move(name);
        bytes_ += open_->bytes();
    } else {
        openName_ = std::move(name);
    }
}

void UndoHistory::closeStep()
{
    if (--depth_ > 0 || !open_)
        return;
    Step step = std::move(*open_);
    open_.reset();
    if (step.overflowed)
        forget(step.id);
    else
        done_.push_back(std::move(step));
    notify();
}

void UndoHistory::pause()
{
    // Pauses nest; only the first one detaches the journal.
    if (pauses_++ == 0)
        table_.setJournal(nullptr);
}

void UndoHistory::resume()
{
    if (--pauses_ > 0)
        return;
    table_.setJournal(this);
    // Changes made while detached were never heard, so the kept versions no longer describe the
    // table and the history starts over.
    clear();
}

void UndoHistory::notify()
{
    if (changed_)
        changed_();
}

} // namespace lexorama::lexicon
