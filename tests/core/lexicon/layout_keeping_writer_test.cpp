// Another program's file keeps its layout: saved unchanged it comes out byte for byte, an edit
// changes only the entry it touched, and new entries follow the file's indentation and line ends.
#include "common/feedback.h"
#include "lexicon/layout_keeping_writer.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_source.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

void load(RecordTable &table, const std::string &bytes)
{
    // Parses the bytes under the name "in.pls". An ASSERT here ends only this helper, so a caller
    // goes on with whatever the table holds.
    PlsReader::Result read = PlsReader::readBytes(bytes, "in.pls");
    ASSERT_TRUE(read.ok()) << read.error;
    SilentFeedback silent;
    // The tests below read table.frame() after this call, so appending the read result also gives
    // the table the file's frame.
    appendPls(table, std::move(read), silent);
}

// What saving the table writes, through the same path as "Сохранить".
std::string saved(RecordTable &table)
{
    // Each call saves into a fresh temporary directory and returns the file's bytes.
    test::TempDir dir;
    SilentFeedback silent;
    EXPECT_TRUE(SaveFilePLS(table, dir.file("out.pls"), false, silent));
    return test::readFile(dir.file("out.pls"));
}

void setField(RecordTable &table, std::size_t row, LexiconField field, std::optional<std::string> value)
{
    // Moves to the row, edits, stores the value or null, and posts, so each call is one complete
    // change.
    table.moveTo(row);
    table.edit();
    table.setStored(field, value ? std::optional<std::string_view>(*value) : std::nullopt);
    table.post();
}

std::vector<std::vector<std::optional<std::string>>> valuesOf(const RecordTable &table)
{
    std::vector<std::vector<std::optional<std::string>>> rows;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        auto &values = rows.emplace_back();
        // Only fields whose index is below Tag are compared, which leaves Tag and anything after
        // it out.
        for (std::size_t f = 0; f < Tag; ++f) {
            const auto value = table.recordAt(row).value(f);
            values.push_back(value ? std::optional<std::string>(*value) : std::nullopt);
        }
    }
    return rows;
}

std::vector<std::string> realLexicons()
{
    // The exchange sample, plus every file in lexicon/pls except Markdown notes.
    std::vector<std::string> files = {test::dataFile("exchange/xsampa_lexicon.pls")};
    for (const auto &entry : std::filesystem::directory_iterator(test::dataFile("lexicon/pls")))
        if (entry.path().extension() != ".md")
            files.push_back(entry.path().string());
    return files;
}

class RealLexicon : public ::testing::TestWithParam<std::string> {};

TEST_P(RealLexicon, SavedUnchangedComesOutByteForByte)
{
    const std::string input = test::readFile(GetParam());
    RecordTable table(lexiconLayout());
    load(table, input);
    ASSERT_NE(table.frame(), nullptr);
    // A non-null source means the reader kept the file's bytes. Without it, the byte-for-byte
    // check would not exercise the layout-keeping path.
    ASSERT_NE(table.frame()->source, nullptr) << "another program's layout";
    EXPECT_EQ(saved(table), input);
}

TEST_P(RealLexicon, OneChangedFieldChangesOnlyItsEntry)
{
    const std::string input = test::readFile(GetParam());
    const std::vector<std::pair<LexiconField, std::optional<std::string>>> edits = {
        {PhonemeField, "ˈtɛst & <x>"}, {Comment, "проверено"}, {Alias, "два\nслова"}};
    for (const auto &[field, value] : edits) {
        RecordTable table(lexiconLayout());
        load(table, input);
        // The middle row keeps bytes on both sides of the edit in play. With one record it is row
        // 0.
        const std::size_t row = table.recordCount() / 2;
        setField(table, row, field, value);
        const std::string output = saved(table);

        // begin and end are the entry's byte offsets in the input. Everything before begin and
        // everything after end must come out unchanged.
        const PlsSource::Entry entry = table.frame()->source->entries[row];
        EXPECT_EQ(output.substr(0, entry.begin), input.substr(0, entry.begin)) << field;
        // The tail length is measured in the input and taken from the end of the output, since the
        // edited entry may change length.
        const std::size_t after = input.size() - entry.end;
        EXPECT_EQ(output.substr(output.size() - after), input.substr(entry.end)) << field;

        RecordTable back(lexiconLayout());
        load(back, output);
        // Reading the output back must give the edited table's values, so keeping the layout loses
        // nothing.
        EXPECT_EQ(valuesOf(back), valuesOf(table)) << field << "\n" << output;
    }
}

INSTANTIATE_TEST_SUITE_P(TestData, RealLexicon, ::testing::ValuesIn(realLexicons()), [](const auto &info) {
    // gtest parameter names allow only letters, digits and underscores, so every other byte of the
    // stem becomes '_'. The unsigned char cast keeps isalnum defined for UTF-8 bytes.
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// Another program's layout: LF lines, four blanks a level, no byte-order mark, a character
// reference, CDATA, an empty-element tag, a comment between entries.
const std::string kFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\"\n"
                          "         alphabet=\"ipa\" xml:lang=\"ru-RU\">\n"
                          "    <lexeme>\n"
                          "        <grapheme>&#x434;ом</grapheme>\n"
                          "        <phoneme>dom</phoneme>\n"
                          "        <alias/>\n"
                          "    </lexeme>\n"
                          "    <!-- animals -->\n"
                          "    <lexeme>\n"
                          "        <grapheme>кот</grapheme>\n"
                          "        <phoneme><![CDATA[kot]]></phoneme>\n"
                          "    </lexeme>\n"
                          "</lexicon>\n";

struct EditCase {
    const char *name;
    // Applied to the table loaded from kFile, before it is saved.
    std::function<void(RecordTable &)> edit;
    // The file saved is kFile with this replaced by that.
    std::string from;
    std::string to;
};

class KeptLayoutEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(KeptLayoutEdits, ChangeOnlyWhatTheEditChanged)
{
    RecordTable table(lexiconLayout());
    load(table, kFile);
    GetParam().edit(table);
    std::string expected = kFile;
    // An empty from is found at 0 and replaced by an empty to, so cases with "" and "" expect
    // kFile back byte for byte.
    const std::size_t at = expected.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_EQ(saved(table), expected);
}

// Editing a value and back leaves the file as it was read. A line break in a value is written with
// the file's LF, and a value that replaces CDATA is escaped instead. Null removes the element
// together with the line end and indent before it. A new field goes after the nearest earlier
// field present, or before the nearest later one. Deleting or sorting takes the comment standing
// before an entry along with it.
INSTANTIATE_TEST_SUITE_P(Edits, KeptLayoutEdits, ::testing::Values(
    EditCase{"Unchanged", [](RecordTable &) {}, "", ""},
    EditCase{"EditedAndEditedBack", [](RecordTable &t) { setField(t, 0, PhonemeField, "x"); setField(t, 0, PhonemeField, "dom"); }, "", ""},
    EditCase{"NewValue", [](RecordTable &t) { setField(t, 0, PhonemeField, "dˈom"); }, ">dom<", ">dˈom<"},
    EditCase{"LineBreakInAValueTakesTheFilesLineEnd", [](RecordTable &t) { setField(t, 0, PhonemeField, "a\nb"); },
             ">dom<", ">a\nb<"},
    EditCase{"ValueIntoAnEmptyElementTag", [](RecordTable &t) { setField(t, 0, Alias, "дом"); }, "<alias/>", "<alias>дом</alias>"},
    EditCase{"ValueInPlaceOfCdata", [](RecordTable &t) { setField(t, 1, PhonemeField, "k<o>t"); },
             "<![CDATA[kot]]>", "k&lt;o&gt;t"},
    EditCase{"NullDropsTheElementAndItsLine", [](RecordTable &t) { setField(t, 0, PhonemeField, std::nullopt); },
             "\n        <phoneme>dom</phoneme>", ""},
    EditCase{"NewFieldAfterTheNearestEarlierOne", [](RecordTable &t) { setField(t, 1, Grammar, "noun"); },
             "<phoneme><![CDATA[kot]]></phoneme>\n", "<phoneme><![CDATA[kot]]></phoneme>\n        <grammar>noun</grammar>\n"},
    EditCase{"NewFieldBeforeTheNearestLaterOne",
             [](RecordTable &t) { setField(t, 1, Grapheme, std::nullopt); setField(t, 1, Grapheme2, "кошка"); },
             "        <grapheme>кот</grapheme>\n", "        <grapheme>кошка</grapheme>\n"},
    EditCase{"NewRecordIsLaidOutAsTheFilesEntries",
             [](RecordTable &t) {
                 // The appended entry is expected after the last one, with four blanks a level and
                 // LF line ends.
                 t.append();
                 t.setStored(Grapheme, "сад");
                 t.setStored(PhonemeField, "sat");
                 t.post();
             },
             "    </lexeme>\n</lexicon>",
             "    </lexeme>\n    <lexeme>\n        <grapheme>сад</grapheme>\n        <phoneme>sat</phoneme>\n    </lexeme>\n"
             "</lexicon>"},
    EditCase{"DeletedRecordTakesTheNodesBeforeIt", [](RecordTable &t) { t.moveTo(1); t.deleteCurrent(); },
             "\n    <!-- animals -->\n    <lexeme>\n        <grapheme>кот</grapheme>\n"
             "        <phoneme><![CDATA[kot]]></phoneme>\n    </lexeme>", ""},
    EditCase{"SortedEntriesMoveWithWhatStoodBeforeThem", [](RecordTable &t) { t.sortBy(Grapheme, true); },
             "\n    <lexeme>\n        <grapheme>&#x434;ом</grapheme>\n        <phoneme>dom</phoneme>\n"
             "        <alias/>\n    </lexeme>\n    <!-- animals -->\n    <lexeme>\n        <grapheme>кот</grapheme>\n"
             "        <phoneme><![CDATA[kot]]></phoneme>\n    </lexeme>",
             "\n    <!-- animals -->\n    <lexeme>\n        <grapheme>кот</grapheme>\n"
             "        <phoneme><![CDATA[kot]]></phoneme>\n    </lexeme>\n    <lexeme>\n        <grapheme>&#x434;ом</grapheme>\n"
             "        <phoneme>dom</phoneme>\n        <alias/>\n    </lexeme>"}),
    [](const auto &info) { return std::string(info.param.name); });

// file is the input. expected is the whole saved output once a record with grapheme "b" and alias
// "c" has been appended.
struct AppendCase {
    const char *name;
    std::string file;
    std::string expected;
};

class KeptLayoutAppends : public ::testing::TestWithParam<AppendCase> {};

TEST_P(KeptLayoutAppends, NewEntriesFollowTheFile)
{
    RecordTable table(lexiconLayout());
    load(table, GetParam().file);
    table.append();
    table.setStored(Grapheme, "b");
    table.setStored(Alias, "c");
    table.post();
    EXPECT_EQ(saved(table), GetParam().expected);
}

// A one-line file gets the new entry with no breaks. A byte-order mark, CRLF and tabs are copied.
// With no entry yet, the indent is taken from the meta line, three blanks a level. A comment after
// the last entry stays after the new one.
INSTANTIATE_TEST_SUITE_P(Layouts, KeptLayoutAppends, ::testing::Values(
    AppendCase{"OneLine", "<lexicon><lexeme><grapheme>a</grapheme></lexeme></lexicon>",
               "<lexicon><lexeme><grapheme>a</grapheme></lexeme><lexeme><grapheme>b</grapheme><alias>c</alias>"
               "</lexeme></lexicon>"},
    AppendCase{"ByteOrderMarkCrLfAndTabs",
               "\xEF\xBB\xBF<lexicon>\r\n\t<lexeme>\r\n\t\t<grapheme>a</grapheme>\r\n\t</lexeme>\r\n</lexicon>",
               "\xEF\xBB\xBF<lexicon>\r\n\t<lexeme>\r\n\t\t<grapheme>a</grapheme>\r\n\t</lexeme>\r\n\t<lexeme>\r\n"
               "\t\t<grapheme>b</grapheme>\r\n\t\t<alias>c</alias>\r\n\t</lexeme>\r\n</lexicon>"},
    AppendCase{"NoEntriesYet", "<lexicon version=\"1.0\">\n   <meta name=\"a\" content=\"b\"/>\n</lexicon>\n",
               "<lexicon version=\"1.0\">\n   <meta name=\"a\" content=\"b\"/>\n   <lexeme>\n      <grapheme>b</grapheme>\n"
               "      <alias>c</alias>\n   </lexeme>\n</lexicon>\n"},
    AppendCase{"TailAfterTheLastEntryStaysLast",
               "<lexicon>\n  <lexeme><grapheme>a</grapheme></lexeme>\n  <!-- end -->\n</lexicon>\n",
               "<lexicon>\n  <lexeme><grapheme>a</grapheme></lexeme>\n  <lexeme><grapheme>b</grapheme><alias>c</alias>"
               "</lexeme>\n  <!-- end -->\n</lexicon>\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeptLayout, WhatItCannotWriteInTheFilesBytesIsWrittenInTheOwnLayout)
{
    // An empty-element root has no place for a new entry; nodes added around the entries are not
    // in the file's bytes.
    const std::vector<std::function<void(RecordTable &)>> changes = {
        [](RecordTable &t) {
            t.append();
            t.setStored(Grapheme, "b");
            t.post();
        },
        [](RecordTable &t) {
            // The frame is copied before its tail changes, so the table's current frame is not
            // altered. The new tail is a node that is not in the file's bytes.
            auto frame = std::make_shared<PlsFrame>(*t.frame());
            frame->tail = "<!-- added -->\r\n";
            t.setFrame(frame);
        }};
    for (const auto &change : changes) {
        RecordTable table(lexiconLayout());
        load(table, "<lexicon alphabet=\"x-sampa\"/>\n");
        change(table);
        // write returns false when it cannot keep the layout. Saving then gives exactly the
        // own-layout output dated today.
        EXPECT_FALSE(LayoutKeepingWriter::write(table, false));
        EXPECT_EQ(saved(table), PlsWriter::write(table, true, PlsWriter::today()));
    }
}

TEST(KeptLayout, OwnLayoutKeepsNoCopyAndAnyOtherLayoutDoes)
{
    RecordTable own(lexiconLayout());
    own.append();
    own.setStored(Grapheme, "кот");
    own.post();
    // Reading the own layout back keeps no frame, so nothing is copied for it.
    const std::string ownBytes = PlsWriter::write(own, true, "01.01.2000");
    const auto read = PlsReader::readBytes(ownBytes, "own.pls");
    EXPECT_EQ(read.frame, nullptr);

    std::string lf = ownBytes;
    // Each pass erases the CR of the first remaining CRLF, which ends with LF line ends only.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    const auto other = PlsReader::readBytes(lf, "lf.pls");
    ASSERT_NE(other.frame, nullptr);
    // With LF line ends the same content no longer counts as the own layout, so the reader keeps
    // its source.
    EXPECT_NE(other.frame->source, nullptr);
}

TEST(KeptLayout, SavingTheWholeFileUnderAFilterGivesItBack)
{
    RecordTable table(lexiconLayout());
    load(table, kFile);
    // The filter leaves only the кот entry in view.
    table.setFilter([](const Record &r) { return r.text(Grapheme) == "кот"; });
    test::TempDir dir;
    SilentFeedback silent;
    // Saving the whole file ignores the filter, so both entries come out exactly as in kFile.
    ASSERT_TRUE(SaveWholeFilePLS(table, dir.file("out.pls"), false, silent));
    EXPECT_EQ(test::readFile(dir.file("out.pls")), kFile);
}

TEST(KeptLayout, ConvertingWritesTheOwnLayout)
{
    RecordTable table(lexiconLayout());
    load(table, kFile);
    // Conversion drops the kept source, so the next save writes the own layout.
    writeInOwnLayout(table);
    EXPECT_EQ(table.frame()->source, nullptr);
    EXPECT_EQ(saved(table), PlsWriter::write(table, true, PlsWriter::today()));
}

TEST(KeptLayout, RecordsAppendedToAnEmptiedTableAreTiedToTheirOwnFile)
{
    RecordTable table(lexiconLayout());
    load(table, kFile);
    table.moveTo(0);
    table.deleteCurrent();
    table.deleteCurrent();
    load(table, kFile); // bookmarks 2 and 3 now stand for the file's entries
    // After the reload, row 1 is кот again, so its phoneme is the one edited.
    setField(table, 1, PhonemeField, "kˈot");
    std::string expected = kFile;
    // "<![CDATA[kot]]>" is 15 bytes: 9 for the opening, 3 for kot and 3 for the closing. Only that
    // value is replaced, which shows the new records are tied to the reloaded file's entries.
    expected.replace(expected.find("<![CDATA[kot]]>"), 15, "kˈot");
    EXPECT_EQ(saved(table), expected);
}

} // namespace
} // namespace lexorama::lexicon
