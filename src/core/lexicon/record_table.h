#pragma once

#include "lexicon/field_layout.h"
#include "lexicon/record.h"
#include "lexicon/record_change.h"
#include "lexicon/table_journal.h"
#include "lexicon/table_observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama {
class RussianCollator;
}

namespace lexorama::lexicon {

enum class TableState { Browse, Edit, Insert };

struct PlsFrame;

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

/// An in-memory table of records of one layout, with the behaviour the program's commands rely
/// on: a cursor over the present order (sorted and filtered), browse/edit/insert states with an
/// edit buffer, bookmarks, locate, a stable sort by a field, a record filter, marked records,
/// display-update suspension for observers and an after-scroll event that can be detached.
class RecordTable {
public:
    using RecordFilter = std::function<bool(const Record &)>;
    using AfterScroll = std::function<void()>;

    explicit RecordTable(FieldLayout layout);

    const FieldLayout &layout() const { return layout_; }
    /// Index of a field by name, without regard to case; throws if there is none.
    std::size_t field(std::string_view name) const;

    // Present order and cursor.
    std::size_t recordCount() const { return view_.size(); }
    bool isEmpty() const { return view_.empty(); }
    /// Every record the table holds, whatever the filter shows.
    std::size_t storedCount() const;
    /// Visits every record the table holds, whatever the filter and the sort, in creation order.
    void forEachStored(const std::function<void(const Record &)> &visit) const;
    /// The same, with each record's bookmark.
    void forEachStored(const std::function<void(Bookmark, const Record &)> &visit) const;
    /// The bookmark the next record added will get.
    Bookmark nextBookmark() const { return static_cast<Bookmark>(rows_.size()); }
    /// Row of the cursor in the present order; empty when the table is empty.
    std::optional<std::size_t> position() const;
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(std::size_t row);
    const Record &recordAt(std::size_t row) const;
    /// A stored record by its bookmark, whether the filter shows it or not; null for none.
    const Record *storedRecord(Bookmark bookmark) const { return alive(bookmark) ? &rows_[bookmark] : nullptr; }
    Bookmark bookmarkAt(std::size_t row) const { return view_.at(row); }

    // The current record (the edit buffer while editing or inserting).
    const Record &current() const;
    std::optional<std::string_view> value(std::size_t field) const;
    std::string_view text(std::size_t field) const;
    std::optional<std::int32_t> intValue(std::size_t field) const;

    // States and changes.
    TableState state() const { return state_; }
    bool isEditing() const { return state_ != TableState::Browse; }
    /// Puts the current record into edit state; on an empty table appends a record instead.
    void edit();
    /// Starts a new record that post() adds at the end of the present order.
    void append();
    void post();
    void cancel();
    /// Posts a pending edit, as moving the cursor does.
    void checkBrowseMode();
    /// Assigns what the user typed: the value is cut to the field's width at the last whole
    /// character that fits. Commands that make values (tools, imports, transcriptions) use
    /// setStored: a width limits typing, never a stored value.
    void setText(std::size_t field, std::string_view value);
    /// Assigns a value as it stands (values read from files keep their full length).
    void setStored(std::size_t field, std::optional<std::string_view> value);
    void setInt(std::size_t field, std::optional<std::int32_t> value);
    void deleteCurrent();
    /// Drops every record and forgets the frame; bookmarks start again from 0, so the generation
    /// changes.
    void emptyTable();
    /// Changes whenever emptyTable() runs: a walk that let events run compares it before
    /// each write, so that it never writes into the records of another lexicon.
    std::uint64_t generation() const { return generation_; }
    /// Adds a finished record at the end without touching state or cursor (bulk loads).
    void appendRecord(Record record);
    /// Makes room for this many more records, so that a bulk load does not move the table.
    void reserve(std::size_t moreRecords);
    /// Replaces a stored record in place (bulk updates); the cursor stays.
    void replaceRecord(Bookmark bookmark, Record record);
    /// Replaces a stored record in place with a version that differs only in what no file keeps
    /// (the verification's tag): not a change of the records, so neither counted nor journalled.
    void annotateRecord(Bookmark bookmark, Record record);
    /// Removes these records; the cursor moves to the row that takes the current one's place.
    void deleteRecords(const std::vector<Bookmark> &bookmarks);
    /// Grows with every change of the stored records (post, append, replace, delete, empty), so
    /// that a holder can tell whether the table still holds what it held when last saved.
    std::uint64_t changeCount() const { return changeCount_; }
    /// Tells a journal (an undo history) of every change of the stored records; null for none.
    void setJournal(TableJournal *journal) { journal_ = journal; }
    /// Puts each change's version of its record into the table and keeps the replaced version in
    /// the change: backward (undo) from the last change to the first, else (redo) first to last.
    /// Records come back at their bookmarks and, while the order has not been sorted or filtered
    /// anew since, at their rows; else where the present sort and filter put them. An edit in
    /// progress is cancelled; the cursor goes to the record of a single change, else stays on its
    /// record while that is shown, else goes to the topmost changed record shown. Not journalled.
    void exchangeRecords(std::vector<RecordChange> &changes, bool backward);

    /// What the PLS file the records came from holds outside its entries (see PlsFrame); the
    /// PLS writer writes it back around the records. Null for the program's own layout.
    const std::shared_ptr<const PlsFrame> &frame() const { return frame_; }
    void setFrame(std::shared_ptr<const PlsFrame> frame) { frame_ = std::move(frame); }

    // Bookmarks and locate.
    std::optional<Bookmark> bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    bool gotoBookmark(Bookmark bookmark);
    std::optional<std::size_t> rowOf(Bookmark bookmark) const;
    bool locate(std::size_t field, std::string_view value, LocateOptions options = {});

    // Order and filter.
    /// Sorts the present order by a field: text in Russian order without regard to case, integers
    /// by value, null values first; records that compare equal keep the order in which they were
    /// added. Each record's key is made once and kept until the record changes, so sorting again
    /// or switching the filter of a sorted table costs no collation.
    void sortBy(std::size_t field, bool descending = false);
    /// Sorts by several fields, each compared as sortBy compares one; a later field orders
    /// records that the earlier ones hold equal.
    void sortByFields(std::vector<std::size_t> fields, bool descending = false);
    /// Drops the sort: the present order is again the order in which the records were added.
    /// The cursor stays on its record.
    void clearSort();
    /// A click on a column title: sorts by field, in ascending order unless the table is
    /// sorted by that field alone already, which reverses its order.
    void sortByTitle(std::size_t field);
    /// The (first) field of the last sort.
    std::optional<std::size_t> sortField() const;
    bool sortDescending() const { return sortDescending_; }
    void setFilter(RecordFilter filter);
    void clearFilter();
    bool isFiltered() const { return static_cast<bool>(filter_); }
    /// Re-applies filter and sort to all records.
    void refresh();

    // Marked records.
    void setMarked(Bookmark bookmark, bool marked);
    bool isMarked(Bookmark bookmark) const;
    /// Marked records that are in the present view, in creation order.
    std::vector<Bookmark> marks() const;
    void markAll();
    void clearMarks();

    // Display updates and events.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }
    void addObserver(TableObserver *observer);
    void removeObserver(TableObserver *observer);
    void setAfterScroll(AfterScroll handler) { afterScroll_ = std::move(handler); }
    /// Removes the after-scroll handler and returns it, so that it can be put back.
    AfterScroll detachAfterScroll() { return std::exchange(afterScroll_, nullptr); }

private:
    bool alive(Bookmark b) const { return b < rows_.size() && alive_[b]; }
    void requireEditing() const;
    void rebuildView();
    void applySort();
    class KeyMemo;
    void appendSortKey(const Record &record, const RussianCollator &collator, KeyMemo &memo,
                       std::string &out) const;
    std::string_view sortKeyOf(Bookmark b) const;
    void forgetSortKey(Bookmark b, const Record &next);
    void dropSortKey(Bookmark b);
    void clearSortKeys();
    void compactSortKeys();
    void moveCursor(std::size_t row);
    void scrolled();
    void notify(const std::function<void(TableObserver &)> &event);
    void storedRowChanged(Bookmark bookmark);
    void notifyReset();
    void journal(std::vector<RecordChange> changes);
    class ViewRepair;
    void exchangeRecord(RecordChange &change, ViewRepair &view);
    void placeCursorAfterExchange(const std::vector<RecordChange> &changes, std::optional<Bookmark> keep);

    static constexpr std::uint32_t kNoRow = 0xFFFFFFFFu;

    FieldLayout layout_;
    std::vector<Record> rows_;      // by bookmark; deleted rows stay as empty slots
    std::vector<bool> alive_;
    std::vector<bool> marked_;
    std::vector<Bookmark> view_;    // present order
    mutable std::vector<std::uint32_t> rowOfBookmark_; // inverse of view_, built on demand
    mutable bool rowMapValid_ = true;
    std::size_t cursor_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    TableState state_ = TableState::Browse;
    Record buffer_;
    RecordFilter filter_;
    std::vector<std::size_t> sortFields_;
    // The records' keys for sortFields_, back to back in one store; by bookmark, where each key
    // starts and its length (0 until made: a key is never empty).
    struct KeySpan {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    std::string sortKeyBytes_;
    std::vector<KeySpan> sortKeys_;
    std::size_t staleKeyBytes_ = 0; // bytes of the store whose records have changed since
    bool sortDescending_ = false;
    std::uint64_t generation_ = 0;
    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    std::uint64_t changeCount_ = 0;
    std::uint32_t viewEpoch_ = 0; // grows whenever the present order is made anew (sort, filter)
    TableJournal *journal_ = nullptr;
    std::vector<TableObserver *> observers_;
    AfterScroll afterScroll_;
    std::shared_ptr<const PlsFrame> frame_;
};

/// Detaches a table's after-scroll handler for the life of the guard (walks over a table must
/// not refresh the edit panel for every record).
class AfterScrollPause {
public:
    explicit AfterScrollPause(RecordTable &table)
        : table_(table), handler_(table.detachAfterScroll()) {}
    ~AfterScrollPause() { table_.setAfterScroll(std::move(handler_)); }
    AfterScrollPause(const AfterScrollPause &) = delete;
    AfterScrollPause &operator=(const AfterScrollPause &) = delete;

private:
    RecordTable &table_;
    RecordTable::AfterScroll handler_;
};

/// Suspends a table's display updates for the life of the guard.
class DisplayPause {
public:
    explicit DisplayPause(RecordTable &table) : table_(table) { table_.disableControls(); }
    ~DisplayPause() { table_.enableControls(); }
    DisplayPause(const DisplayPause &) = delete;
    DisplayPause &operator=(const DisplayPause &) = delete;

private:
    RecordTable &table_;
};

} // namespace lexorama::lexicon
