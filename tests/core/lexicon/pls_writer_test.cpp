/*
 * Checks what the PLS writer emits and what the save, create and open functions do with a
 * RecordTable. The byte-level tests compare PlsWriter::write output with the fixed header plus
 * lexeme elements. The round-trip tests feed that output back through PlsReader and check each
 * field lands where it started. The file-level tests check that filters, sorting and the cursor
 * are honoured, and that failures leave an existing file alone and report the system's error text
 * through Feedback. Tables are always built on lexiconLayout and filled through the add helper.
 */
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "lexicon/xml_escape.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace lexorama::lexicon {
namespace {

// The text written before any lexeme, with CRLF line ends. The third argument of write appears
// inside the XML comment. Tests append lexemes and the closing root tag to it.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<lexicon id=\"http://www.w3.org/2005/01/pronunciation-lexicon\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.w3.org/2005/01/pronunciation-lexicon "
    "http://www.w3.org/TR/2007/CR-pronunciation-lexicon-20071212/pls.xsd\" "
    "alphabet=\"x-sampa\" xml:lang=\"ru-RU\">\r\n"
    "  <!--\r\n11.12.2026\r\n-->\r\n";

// Keeps every message in order so tests can count them and search their text.
class RecordingFeedback : public Feedback {
public:
    void message(const std::string &text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// Appends one record, sets each listed field with setStored and posts it. setStored keeps values
// at full length, unlike setText, which cuts to the field width.
void add(RecordTable &t, const std::vector<std::pair<LexiconField, std::string>> &values)
{
    t.append();
    for (const auto &[field, value] : values)
        t.setStored(field, value);
    t.post();
}

TEST(PlsWriter, EmptyTableGivesRootAndDateComment)
{
    RecordTable t(lexiconLayout());
    // With true as the second argument the output is prefixed with the byte order mark; with false
    // it starts directly at the XML declaration.
    EXPECT_EQ(PlsWriter::write(t, true, "11.12.2026"), "\xEF\xBB\xBF" + kHead + "</lexicon>\r\n");
    EXPECT_EQ(PlsWriter::write(t, false, "11.12.2026"), kHead + "</lexicon>\r\n");
}

// Elements follow a fixed field order, whatever order the values were set in. Tag is never
// written. A null Grapheme2 is written as an empty grapheme because Grapheme3 follows it. An
// empty, non-null Alias is written as an empty alias.
TEST(PlsWriter, WritesFieldsInOrderSkippingNullsAndTagButNotASpellingsPlace)
{
    RecordTable t(lexiconLayout());
    add(t, {{Grapheme, "собАка"}, {Grapheme3, "собака"}, {PhonemeField, "sɐbˈakə"}, {Alias, ""}, {Tag, "2"}});
    add(t, {{Grapheme, "кот"}});
    // A record with no values still produces a lexeme, in self-closing form.
    add(t, {});
    EXPECT_EQ(PlsWriter::write(t, false, "11.12.2026"), kHead +
              "  <lexeme>\r\n"
              "    <grapheme>собАка</grapheme>\r\n"
              "    <grapheme></grapheme>\r\n"
              "    <grapheme>собака</grapheme>\r\n"
              "    <phoneme>sɐbˈakə</phoneme>\r\n"
              "    <alias></alias>\r\n"
              "  </lexeme>\r\n"
              "  <lexeme>\r\n"
              "    <grapheme>кот</grapheme>\r\n"
              "  </lexeme>\r\n"
              "  <lexeme/>\r\n"
              "</lexicon>\r\n");
}

// spellings is indexed directly by the field constants Grapheme..Grapheme3, so the test loop
// relies on those three being 0, 1 and 2.
struct SpellingCase {
    const char *name;
    std::optional<std::string> spellings[3];
    const char *entry; // another program's entry the record was read from; none for a new one
};

// Lets gtest print the case name in failure output instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const SpellingCase &c)
{
    return out << c.name;
}

class PlsWriterSpellings : public ::testing::TestWithParam<SpellingCase> {};

// Grapheme elements are read by position, so a missing spelling before a present one must not
// let the later one slide into its place. A null word before a spelling comes back as the empty
// word (the file has no other way to keep the place); every other value comes back as it was.
TEST_P(PlsWriterSpellings, EverySpellingReadsBackIntoItsField)
{
    const SpellingCase &c = GetParam();
    RecordTable t(lexiconLayout());
    // Starting from a parsed entry means the record also carries whatever the reader kept from
    // that entry, such as its own two graphemes. The spellings set below must fully replace them
    // in the output.
    if (c.entry) {
        auto read = PlsReader::readBytes(
            std::string("<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\">")
                + c.entry + "</lexicon>",
            "x");
        ASSERT_TRUE(read.ok()) << read.error;
        t.setFrame(read.frame);
        t.appendRecord(std::move(read.records.at(0)));
        t.first();
    } else {
        t.append();
    }
    t.edit();
    // All three spellings are overwritten, including with null, so none of the source entry's
    // graphemes can survive into the written file.
    for (std::size_t f = Grapheme; f <= Grapheme3; ++f)
        t.setStored(f, c.spellings[f] ? std::optional<std::string_view>(*c.spellings[f]) : std::nullopt);
    t.setStored(PhonemeField, "dom"); // an entry, whatever its spellings
    t.post();
    const auto back = PlsReader::readBytes(PlsWriter::write(t, true, "d"), "x");
    ASSERT_TRUE(back.ok()) << back.error;
    const Record &record = back.records.at(0);
    // Worked cases: {null, "Дом", null} should read back as {"", "Дом", null}. {"дом", null,
    // "ДОМ"} should read back as {"дом", "", "ДОМ"}. All null should read back as all null,
    // because nothing follows to hold a place.
    const bool laterSpelling = c.spellings[Grapheme2] || c.spellings[Grapheme3];
    EXPECT_EQ(record.value(Grapheme), c.spellings[Grapheme] ? c.spellings[Grapheme]
                                          : laterSpelling ? std::optional<std::string>("") : std::nullopt);
    EXPECT_EQ(record.value(Grapheme2), c.spellings[Grapheme2] ? c.spellings[Grapheme2]
                                           : c.spellings[Grapheme3] ? std::optional<std::string>("") : std::nullopt);
    EXPECT_EQ(record.value(Grapheme3), c.spellings[Grapheme3]);
}

const char *const kOtherEntry = "<lexeme role=\"noun\"><grapheme>дом</grapheme><grapheme>Дом</grapheme>"
                                "<phoneme>dom</phoneme></lexeme>";

INSTANTIATE_TEST_SUITE_P(Records, PlsWriterSpellings, ::testing::Values(
    SpellingCase{"second spelling only", {std::nullopt, "Дом", std::nullopt}, nullptr},
    SpellingCase{"third spelling only", {std::nullopt, std::nullopt, "ДОМ"}, nullptr},
    SpellingCase{"no second spelling", {"дом", std::nullopt, "ДОМ"}, nullptr},
    SpellingCase{"empty word", {"", "Дом", std::nullopt}, nullptr},
    SpellingCase{"all three", {"дом", "Дом", "ДОМ"}, nullptr},
    SpellingCase{"nothing", {std::nullopt, std::nullopt, std::nullopt}, nullptr},
    SpellingCase{"word taken from another program's entry", {std::nullopt, "Дом", std::nullopt}, kOtherEntry},
    SpellingCase{"third spelling added to another program's entry", {std::nullopt, std::nullopt, "ДОМ"},
                 kOtherEntry}));

// value is what is stored in Comment; written is the exact text expected between the comment tags.
struct EscapeCase {
    std::string value;
    std::string written;
};

class PlsWriterEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(PlsWriterEscaping, EscapesAndReadsBack)
{
    RecordTable t(lexiconLayout());
    add(t, {{Comment, GetParam().value}});
    const std::string bytes = PlsWriter::write(t, true, "d");
    EXPECT_NE(bytes.find("<comment>" + GetParam().written + "</comment>"), std::string::npos) << bytes;
    const auto back = PlsReader::readBytes(bytes, "x");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.records.at(0).text(Comment), GetParam().value);
    // escapedTextSize must agree with the writer byte for byte; for "a&b" both give 7.
    EXPECT_EQ(escapedTextSize(GetParam().value), GetParam().written.size());
}

// Cases: & < > become entities while quotes stay as they are. A bare LF is written as CRLF. Tab
// and other control characters become hex character references. A CR before LF becomes &#xD; so
// XML line-end normalisation on reading cannot drop it. Non-ASCII letters pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Values, PlsWriterEscaping, ::testing::Values(
    EscapeCase{"a&b", "a&amp;b"},
    EscapeCase{"<x> \"q\" 'a'", "&lt;x&gt; \"q\" 'a'"},
    EscapeCase{"line1\nline2", "line1\r\nline2"},
    EscapeCase{"a\tb\x01\x1F", "a&#x9;b&#x1;&#x1F;"},
    EscapeCase{"cr\r\nlf", "cr&#xD;\r\nlf"},
    EscapeCase{"ɐ ʲ ˈ ɕː", "ɐ ʲ ˈ ɕː"}));

// With "b" hidden, visible row 1 is "c". The saved file must hold only the two visible records,
// and the cursor must still be on "c" after saving.
TEST(SaveFilePLS, WritesOnlyTheFilteredRecordsAndKeepsTheCursor)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"a", "b", "c"})
        add(t, {{Grapheme, w}});
    t.setFilter([](const Record &r) { return r.text(Grapheme) != "b"; });
    t.moveTo(1);
    test::TempDir dir;
    RecordingFeedback feedback;
    ASSERT_TRUE(SaveFilePLS(t, dir.file("out.pls"), false, feedback));
    EXPECT_EQ(t.text(Grapheme), "c");
    const auto back = PlsReader::readFile(dir.file("out.pls"));
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(back.records[1].text(Grapheme), "c");
    // The saved file starts with the byte order mark even though false is passed as the third
    // argument.
    EXPECT_EQ(test::readFile(dir.file("out.pls")).substr(0, 3), "\xEF\xBB\xBF");
}

// With no filter the file follows the sorted display order. Once a filter is set, every record is
// written in the order the records were added, and the sort is not applied.
TEST(SaveWholeFilePLS, WritesTheRecordsTheFilterHidesToo)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"c", "a", "b"})
        add(t, {{Grapheme, w}});
    t.sortBy(Grapheme);
    test::TempDir dir;
    RecordingFeedback feedback;
    ASSERT_TRUE(SaveWholeFilePLS(t, dir.file("sorted.pls"), false, feedback));
    const auto sorted = PlsReader::readFile(dir.file("sorted.pls"));
    ASSERT_EQ(sorted.records.size(), 3u);
    EXPECT_EQ(sorted.records[0].text(Grapheme), "a"); // nothing hidden: the order shown

    t.setFilter([](const Record &r) { return r.text(Grapheme) == "b"; });
    ASSERT_TRUE(SaveWholeFilePLS(t, dir.file("filtered.pls"), false, feedback));
    const auto whole = PlsReader::readFile(dir.file("filtered.pls"));
    ASSERT_EQ(whole.records.size(), 3u);
    EXPECT_EQ(whole.records[0].text(Grapheme), "c"); // the order the records were added
    // Saving the whole file leaves the table's own filtered view at one visible record.
    EXPECT_EQ(t.recordCount(), 1u);
}

// A file-size limit makes the write fail half-way, as a full disk would (and works for root too).
class FileSizeLimit {
public:
    // Saves the current limit first so the destructor can restore it. SIGXFSZ is ignored so that a
    // write past the soft limit fails with EFBIG instead of ending the test process. Only rlim_cur
    // is lowered.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit and then the previous signal handler, so later tests write files
    // normally.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    // The limits in force before construction, restored whole by the destructor.
    rlimit saved_ {};
    // The SIGXFSZ handler returned by std::signal at construction.
    void (*previousHandler_)(int) = nullptr;
};

// A hundred records of a six-byte word go well past 1000 bytes, so the save must fail part-way
// through. The old contents must be untouched, the folder listing must still start at keep.pls,
// and exactly one message must carry the EFBIG text.
TEST(SaveFilePLS, FailedWriteLeavesTheOldFileAndReportsTheSystemMessage)
{
    test::TempDir dir;
    const std::string path = dir.file("keep.pls");
    test::writeFile(path, "old contents");
    RecordTable t(lexiconLayout());
    for (int i = 0; i < 100; ++i)
        add(t, {{Grapheme, "слово"}});
    RecordingFeedback feedback;
    {
        // The limit is scoped so it is lifted before the file is read back below.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveFilePLS(t, path, false, feedback));
    }
    EXPECT_EQ(test::readFile(path), "old contents");
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "keep.pls");
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find(std::strerror(EFBIG)), std::string::npos) << feedback.messages[0];
}

TEST(SaveFilePLS, MissingFolderIsReported)
{
    RecordTable t(lexiconLayout());
    RecordingFeedback feedback;
    // The folder does not exist, so the save fails and reports the ENOENT text in exactly one
    // message.
    EXPECT_FALSE(SaveFilePLS(t, "/nonexistent-folder/x.pls", false, feedback));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find(std::strerror(ENOENT)), std::string::npos);
}

TEST(CreateNewPLS, WritesAnEmptyLexiconWithByteOrderMark)
{
    test::TempDir dir;
    RecordingFeedback feedback;
    // A new file starts with the byte order mark, holds no lexeme and ends with the closing root
    // tag and CRLF.
    ASSERT_TRUE(CreateNewPLS(dir.file("new.pls"), feedback));
    const std::string bytes = test::readFile(dir.file("new.pls"));
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.find("<lexeme"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("</lexicon>\r\n"));
}

// An alias containing child markup is reported as one message naming the word, but the file still
// loads and adds its record after the existing one. A truncated file returns false, adds no record
// and adds one more message.
TEST(OpenFilePLS, AppendsAfterExistingRecordsAndAddsNothingOnError)
{
    test::TempDir dir;
    test::writeFile(dir.file("a.pls"), "<lexicon><lexeme><grapheme>x</grapheme><alias><b/></alias></lexeme></lexicon>");
    test::writeFile(dir.file("bad.pls"), "<lexicon><lexeme>");
    RecordTable t(lexiconLayout());
    add(t, {{Grapheme, "first"}});
    RecordingFeedback feedback;
    EXPECT_TRUE(OpenFilePLS(t, dir.file("a.pls"), feedback));
    EXPECT_EQ(t.recordCount(), 2u);
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"ERROR: x - ошибка при обработке."});
    EXPECT_FALSE(OpenFilePLS(t, dir.file("bad.pls"), feedback));
    EXPECT_EQ(t.recordCount(), 2u);
    EXPECT_EQ(feedback.messages.size(), 2u);
}

} // namespace
} // namespace lexorama::lexicon
