#pragma once

#include <string_view>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::check {

class EngineSpelling;
class FindingSink;
struct EngineProfile;

/// The limits of the chosen engine, as its table gives them: the length of a transcription
/// (written the engine's way) and of an alias; the size of the lexicon as the standard export
/// writes it; the alphabet and language the file names; whether graphemes match only in the
/// case they are written in.
class LimitCheck {
public:
    explicit LimitCheck(const EngineSpelling &engine) : engine_(engine) {}

    /// The current record of the sink.
    void checkLengths(std::string_view phoneme, std::string_view alias, FindingSink &sink) const;
    void checkLexicon(const lexicon::RecordTable &table, FindingSink &sink) const;

private:
    void checkSize(const lexicon::RecordTable &table, FindingSink &sink) const;
    void checkAttributes(const lexicon::RecordTable &table, FindingSink &sink) const;
    void checkCase(const lexicon::RecordTable &table, FindingSink &sink) const;

    const EngineSpelling &engine_;
};

} // namespace lexorama::check
