#pragma once

#include "lexicon/record_change.h"
#include "lexicon/table_journal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexorama::lexicon {

class RecordTable;

/// The undo and redo history of one record table: every change of its stored records, grouped
/// into named steps. Changes made while an UndoStep lives form that step; any other change (a
/// posted edit, an added record, one deletion call) is a step of its own. Undo puts a step's
/// records back as they were, redo makes the step again; a new change after an undo drops what
/// could be redone. The kept records stay within a byte budget: the oldest steps go first, and a
/// step larger than the whole budget cannot be undone, nor anything before it. Emptying the
/// table forgets every step.
class UndoHistory final : public TableJournal {
public:
    /// 128 MiB of kept records and their bookkeeping.
    static constexpr std::size_t kDefaultByteBudget = std::size_t{128} << 20;

    explicit UndoHistory(RecordTable &table, std::size_t byteBudget = kDefaultByteBudget);
    ~UndoHistory() override;
    UndoHistory(const UndoHistory &) = delete;
    UndoHistory &operator=(const UndoHistory &) = delete;

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    /// The name of the step undo would take back; empty when there is none.
    std::string undoName() const;
    /// The name of the step redo would make again; empty when there is none.
    std::string redoName() const;
    /// Nothing happens while a step is being made.
    void undo();
    void redo();
    /// Forgets every step.
    void clear();

    /// Names the table's present contents: the same id means the same records, so a holder that
    /// notes it on saving can tell when undo or redo has brought the saved records back. Ids are
    /// never given twice.
    std::uint64_t stateId() const;
    /// Whether undo and redo can still bring the table to the state with this id.
    bool canReach(std::uint64_t state) const;
    /// Bytes the kept steps take: their records and bookkeeping.
    std::size_t byteSize() const { return bytes_; }
    std::size_t undoCount() const { return done_.size(); }
    /// Called whenever what undo or redo would do has changed.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    void recorded(std::vector<RecordChange> changes) override;
    void emptied() override;

private:
    friend class UndoStep;
    friend class HistoryBreak;

    struct Step {
        std::uint64_t id = 0;
        std::string name;
        std::vector<RecordChange> changes;
        std::size_t recordBytes = 0;
        bool overflowed = false; // larger than the budget: its changes are not kept
        std::size_t bytes() const;
    };

    bool openStep(std::string name);
    void renameStep(std::string name);
    void closeStep();
    void pause();
    void resume();

    Step newStep(std::string name);
    void add(Step &step, std::vector<RecordChange> &changes);
    void dropRedo();
    void keepWithinBudget();
    void forget(std::uint64_t newBase);
    void move(std::vector<Step> &from, std::vector<Step> &to, bool backward);
    void notify();

    RecordTable &table_;
    std::size_t budget_;
    std::vector<Step> done_;   // oldest first
    std::vector<Step> undone_; // the next to redo last
    std::optional<Step> open_; // the step being made, from its first change on
    std::string openName_;
    int depth_ = 0;
    int pauses_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t nextId_ = 0;
    std::uint64_t baseId_ = 0; // the state before the oldest kept step
    std::function<void()> changed_;
};

} // namespace lexorama::lexicon
