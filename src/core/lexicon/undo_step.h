#pragma once

#include "lexicon/undo_history.h"

#include <string>

namespace lexorama::lexicon {

/// Gathers the table's changes made while it lives into one step of the history, undone and
/// redone as one (a bulk command). Steps made inside another join it; the outermost name counts.
/// A step that changed nothing is not kept.
class UndoStep {
public:
    UndoStep(UndoHistory &history, std::string name)
        : history_(history), outermost_(history.openStep(std::move(name)))
    {
    }
    ~UndoStep() { history_.closeStep(); }
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

    /// Names the step anew, for a name that counts what the command did.
    void rename(std::string name)
    {
        if (outermost_)
            history_.renameStep(std::move(name));
    }

private:
    UndoHistory &history_;
    bool outermost_;
};

} // namespace lexorama::lexicon
