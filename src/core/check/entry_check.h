#pragma once

#include "check/engine_profile.h"

namespace lexorama::lexicon {
class Record;
class RecordTable;
}

namespace lexorama::check {

class FindingSink;

/// The entries as a whole: a record without a word, or with neither transcription nor alias;
/// the same word in two records (the engine takes the first); an alias that is itself a word of
/// the lexicon, and chains of aliases. Words are compared as an engine matches them: without
/// the stress notation, and without regard to case unless the engine tells case apart.
class EntryCheck {
public:
    /// engine: null when no engine is chosen.
    explicit EntryCheck(const EngineProfile *engine) : engine_(engine) {}

    /// The current record of the sink on its own.
    void checkContent(const lexicon::Record &record, FindingSink &sink) const;
    /// Every record against the others.
    void checkDuplicates(const lexicon::RecordTable &table, FindingSink &sink) const;

private:
    std::string key(std::string_view spelling) const;

    const EngineProfile *engine_;
};

} // namespace lexorama::check
