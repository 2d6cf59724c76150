// Fixes put into records: several in one value from the last to the first, an overlapping one
// left for the next check, the picks the window offers, and the table told of each record.
#include "check/finding_fixes.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <gtest/gtest.h>

namespace lexorama::check {
namespace {

Finding findingAt(lexicon::Bookmark bookmark, std::size_t field, Fix fix, std::string code = "ENG-MAP")
{
    Finding f;
    f.code = std::move(code);
    f.record = bookmark + 1;
    f.bookmark = bookmark;
    f.field = field;
    f.fix = std::move(fix);
    return f;
}

lexicon::RecordTable tableOf(std::initializer_list<const char *> phonemes)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    for (const char *phoneme : phonemes) {
        lexicon::Record r(lexicon::LexiconFieldCount);
        r.setValue(lexicon::Grapheme, "слово");
        r.setValue(lexicon::PhonemeField, phoneme);
        table.appendRecord(std::move(r));
    }
    return table;
}

TEST(FindingFixes, FixesOfOneValueApplyFromTheLastAndSkipAnOverlap)
{
    lexicon::Record record(lexicon::LexiconFieldCount);
    record.setValue(lexicon::PhonemeField, "sɐbˈakɐ");
    const std::size_t second = std::string_view("sɐbˈak").size();
    const Finding first = findingAt(0, lexicon::PhonemeField, {1, 2, "ʌ", true, "ɐ"});
    const Finding last = findingAt(0, lexicon::PhonemeField, {second, 2, "ʌ", true, "ɐ"});
    const Finding overlapping = findingAt(0, lexicon::PhonemeField, {0, 3, "", true, "sɐ"});
    const Finding grapheme = findingAt(0, lexicon::Grapheme, {0, 0, "Собака", false, ""});
    EXPECT_EQ(FindingFixes::applyToRecord(record, {&first, &overlapping, &last, &grapheme}),
              (std::vector<const Finding *>{&last, &first, &grapheme}));
    EXPECT_EQ(record.text(lexicon::PhonemeField), "sʌbˈakʌ");
    EXPECT_EQ(record.text(lexicon::Grapheme), "Собака");
}

// A value changed since the check (an edit, an undo) is left alone: the fix would land elsewhere.
TEST(FindingFixes, AValueChangedSinceTheCheckIsNotTouched)
{
    lexicon::Record record(lexicon::LexiconFieldCount);
    record.setValue(lexicon::PhonemeField, "ɡˈod");
    const Finding stale = findingAt(0, lexicon::PhonemeField, {0, 1, "ɡ", true, "g"});
    EXPECT_TRUE(FindingFixes::applyToRecord(record, {&stale}).empty());
    EXPECT_EQ(record.text(lexicon::PhonemeField), "ɡˈod");
}

TEST(FindingFixes, ThePickChoosesWhichRecordsChange)
{
    const std::vector<Finding> findings = {
        findingAt(0, lexicon::PhonemeField, {0, 1, "g", true, "a"}, "ENG-MAP"),
        findingAt(1, lexicon::PhonemeField, {0, 1, "g", false, "b"}, "ENG-NEAR"),
        findingAt(2, lexicon::PhonemeField, {0, 1, "g", true, "c"}, "ENG-MAP"),
    };
    const struct {
        FindingFixes::Pick pick;
        std::size_t applied;
        const char *phonemes[3];
    } cases[] = {
        {FindingFixes::only(findings[2]), 1, {"a", "b", "g"}},
        {FindingFixes::ofCode("ENG-NEAR"), 1, {"a", "g", "c"}},
        {FindingFixes::safe(), 2, {"g", "b", "g"}},
    };
    for (const auto &c : cases) {
        lexicon::RecordTable table = tableOf({"a", "b", "c"});
        EXPECT_EQ(FindingFixes::apply(table, findings, c.pick).size(), c.applied);
        for (std::size_t row = 0; row < 3; ++row)
            EXPECT_EQ(table.recordAt(row).text(lexicon::PhonemeField), c.phonemes[row]);
    }
}

} // namespace
} // namespace lexorama::check
