// The record table's side of undo and redo: putting kept versions of records back.
#include "lexicon/record_table.h"

#include <algorithm>

namespace lexorama::lexicon {

// Brings the present order along as records leave it and come back, one change after another as
// if each came alone. Runs that keep one direction (records coming back from the top row down,
// records leaving from the bottom row up, as a bulk command's changes do) take one pass over the
// order each; a change against the run first settles the run.
class RecordTable::ViewRepair {
public:
    explicit ViewRepair(RecordTable &table) : table_(table), epoch_(table.viewEpoch_) {}

    /// The row of a record about to leave, counted without the records that left before it.
    std::uint32_t leaving(Bookmark b)
    {
        if (rebuild_)
            return RecordChange::kNotShown;
        placeArrivals();
        std::optional<std::size_t> row = table_.rowOf(b);
        if (!row)
            return RecordChange::kNotShown;
        if (departing_ && *row > lowestDeparture_) {
            removeDepartures();
            row = table_.rowOf(b);
        }
        departing_ = true;
        lowestDeparture_ = *row;
        return static_cast<std::uint32_t>(*row);
    }

    /// A record about to come back, to the row it left (kNotShown: it was not shown).
    void arriving(Bookmark b, std::uint32_t row, std::uint32_t epoch)
    {
        if (rebuild_)
            return;
        if (epoch != epoch_) {
            rebuild_ = true; // sorted or filtered anew since: the rows of then mean nothing now
            return;
        }
        if (row == RecordChange::kNotShown)
            return;
        removeDepartures();
        if (!arrivals_.empty() && row <= arrivals_.back().first)
            placeArrivals();
        arrivals_.emplace_back(row, b);
    }

    void finish()
    {
        if (rebuild_) {
            table_.rebuildView();
            return;
        }
        removeDepartures();
        placeArrivals();
    }

private:
    void removeDepartures()
    {
        if (!departing_)
            return;
        std::erase_if(table_.view_, [this](Bookmark b) { return !table_.alive_[b]; });
        table_.rowMapValid_ = false;
        departing_ = false;
    }

    void placeArrivals()
    {
        if (arrivals_.empty())
            return;
        std::vector<Bookmark> &view = table_.view_;
        std::vector<Bookmark> merged;
        merged.reserve(view.size() + arrivals_.size());
        std::size_t next = 0;
        for (const auto &[row, b] : arrivals_) {
            while (merged.size() < row && next < view.size())
                merged.push_back(view[next++]);
            merged.push_back(b);
        }
        merged.insert(merged.end(), view.begin() + static_cast<std::ptrdiff_t>(next), view.end());
        view = std::move(merged);
        table_.rowMapValid_ = false;
        arrivals_.clear();
    }

    RecordTable &table_;
    const std::uint32_t epoch_;
    bool rebuild_ = false;
    bool departing_ = false;
    std::size_t lowestDeparture_ = 0;
    std::vector<std::pair<std::uint32_t, Bookmark>> arrivals_; // (row, record), rows ascending
};

void RecordTable::exchangeRecords(std::vector<RecordChange> &changes, bool backward)
{
    cancel();
    const std::optional<Bookmark> keep = bookmark();
    ViewRepair view(*this);
    if (backward)
        std::for_each(changes.rbegin(), changes.rend(), [&](RecordChange &c) { exchangeRecord(c, view); });
    else
        std::for_each(changes.begin(), changes.end(), [&](RecordChange &c) { exchangeRecord(c, view); });
    view.finish();
    ++changeCount_;
    placeCursorAfterExchange(changes, keep);
    const bool oneRecordChanged = changes.size() == 1 && changes[0].exists && alive_[changes[0].bookmark];
    const std::optional<std::size_t> row = oneRecordChanged ? rowOf(changes[0].bookmark) : std::nullopt;
    if (row)
        notify([r = *row](TableObserver &o) { o.rowChanged(r); });
    else
        notifyReset();
    if (!view_.empty())
        scrolled();
}

void RecordTable::exchangeRecord(RecordChange &change, ViewRepair &view)
{
    const Bookmark b = change.bookmark;
    RecordChange now{.record = Record(), .bookmark = b, .exists = alive_[b], .marked = marked_[b], .kind = change.kind};
    if (now.exists && change.exists) {
        forgetSortKey(b, change.record);
    } else if (now.exists) {
        now.row = view.leaving(b);
        now.viewEpoch = viewEpoch_;
        dropSortKey(b);
    } else if (change.exists) {
        view.arriving(b, change.row, change.viewEpoch);
    }
    now.record = std::exchange(rows_[b], std::move(change.record));
    alive_[b] = change.exists;
    marked_[b] = change.exists && change.marked;
    change = std::move(now);
}

void RecordTable::placeCursorAfterExchange(const std::vector<RecordChange> &changes, std::optional<Bookmark> keep)
{
    std::optional<std::size_t> row;
    if (changes.size() == 1)
        row = rowOf(changes[0].bookmark);
    if (!row && keep)
        row = rowOf(*keep);
    if (!row) {
        for (const RecordChange &c : changes)
            if (const auto shown = rowOf(c.bookmark); shown && (!row || *shown < *row))
                row = shown;
    }
    cursor_ = view_.empty() ? 0 : std::min(row.value_or(cursor_), view_.size() - 1);
    bof_ = eof_ = view_.empty();
}

} // namespace lexorama::lexicon
