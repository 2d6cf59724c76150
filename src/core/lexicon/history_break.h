#pragma once

#include "lexicon/undo_history.h"

namespace lexorama::lexicon {

/// The table's changes made while it lives cannot be undone, and the history forgets every step
/// before them (a lexicon being loaded): nothing is kept for them, so they cost no memory.
class HistoryBreak {
public:
    explicit HistoryBreak(UndoHistory &history) : history_(history) { history_.pause(); }
    ~HistoryBreak() { history_.resume(); }
    HistoryBreak(const HistoryBreak &) = delete;
    HistoryBreak &operator=(const HistoryBreak &) = delete;

private:
    UndoHistory &history_;
};

} // namespace lexorama::lexicon
