/*
 * Tests IndexBuilder::build, which reads a list of PLS dictionaries into a DictionaryIndex with
 * one row per lexeme that has a word, each row naming the file it came from. Each test writes its
 * dictionaries into a TempDir through the fixture. It builds with a ProgressFeedback that logs
 * statuses, messages and progress steps and can cancel at a chosen step, then checks the stored
 * rows, lookups, counts and reports. Further tests save the built table with IndexFile, load it
 * back, and run verifyDictionaries on both indexes to show that long values compare alike after
 * loading.
 */
#include "index/index_builder.h"

#include "index/dictionary_index_table.h"
#include "index/duplicate_verifier.h"
#include "index/verification_marks.h"
#include "index/index_file.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

namespace lexorama::index {
namespace {

std::string lexicon(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" alphabet=\"ipa\" xml:lang=\"ru-RU\">\n"
        + body + "\n</lexicon>\n";
}

// Ends in a newline so that consecutive lexemes take one line each.
std::string lexeme(const std::string &grapheme, const std::string &phoneme)
{
    return "<lexeme><grapheme>" + grapheme + "</grapheme><phoneme>" + phoneme + "</phoneme></lexeme>\n";
}

/// The rows of the table in row order, as "grapheme|phoneme|lexname" (stored values).
std::vector<std::string> storedRows(const Dbf7Table &table)
{
    // Values are read as stored in the dBASE fields, already cut to their widths, not the full
    // texts the index keeps beside them.
    std::vector<std::string> rows;
    for (std::uint32_t row = 0; row < table.recordCount(); ++row)
        rows.push_back(std::string(table.value(row, kGrapheme)) + "|" + std::string(table.value(row, kPhoneme)) + "|"
                       + std::string(table.value(row, kLexname)));
    return rows;
}

/// Feedback that also records progress calls and cancels at a given step.
class ProgressFeedback : public test::EventFeedback {
public:
    // Logs each step as "done/total what" and answers false, which cancels the build, when done
    // equals cancelAt; by default cancelAt is SIZE_MAX and no step reaches it.
    bool progress(std::size_t done, std::size_t total, const std::string &what) override
    {
        steps.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + what);
        return done != cancelAt;
    }
    std::vector<std::string> steps;
    std::size_t cancelAt = SIZE_MAX;
};

class IndexBuilderTest : public ::testing::Test {
protected:
    std::string write(const std::string &name, const std::string &bytes)
    {
        test::writeFile(dir.file(name), bytes);
        return dir.file(name);
    }

    // Every build in a test passes the same fixture feedback, so statuses, messages and steps pile
    // up across builds.
    IndexBuilder::Result build(const std::vector<std::string> &paths) { return IndexBuilder::build(paths, feedback); }

    test::TempDir dir;
    ProgressFeedback feedback;
};

TEST_F(IndexBuilderTest, RowsFollowTheListOrderAndNameTheirDictionary)
{
    const std::string a = write("a.pls", lexicon(lexeme("дом", "dˈom") + lexeme("кот", "kˈot")));
    const std::string b = write("b.pls", lexicon(lexeme("дом", "dˈoma")));

    const IndexBuilder::Result result = build({a, b});

    // Rows follow the file list, then each file's lexemes; the name column holds only the file
    // name, while statuses and steps carry the full paths.
    EXPECT_THAT(storedRows(result.index.table()),
                ::testing::ElementsAre("дом|dˈom|a.pls", "кот|kˈot|a.pls", "дом|dˈoma|b.pls"));
    EXPECT_EQ(result.index.lookup("дом"), (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(result.files, 2u);
    EXPECT_EQ(result.skippedLexemes, 0u);
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.statuses, (std::vector<std::string>{"Обработка файла " + a, "Индексация " + a + " 1/2",
                                                           "Обработка файла " + b, "Индексация " + b + " 2/2",
                                                           "Ждите завершения индексации..."}));
    // Progress is reported before each file with the count done so far and its path, then once
    // more as total/total with an empty text.
    EXPECT_EQ(feedback.steps, (std::vector<std::string>{"0/2 " + a, "1/2 " + b, "2/2 "}));
}

// Many files read ahead on other threads still give their rows in list order.
TEST_F(IndexBuilderTest, ManyFilesKeepTheirOrder)
{
    std::vector<std::string> paths;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "d" + std::to_string(i) + ".pls";
        std::string body;
        // File i gets i % 3 + 1 lexemes, so the files differ in size and a wrong merge order would
        // show in the rows.
        for (int k = 0; k <= i % 3; ++k) {
            body += lexeme("слово" + std::to_string(i) + "_" + std::to_string(k), "x");
            expected.push_back("слово" + std::to_string(i) + "_" + std::to_string(k) + "|x|" + name);
        }
        paths.push_back(write(name, lexicon(body)));
    }
    EXPECT_EQ(storedRows(build(paths).index.table()), expected);
}

// One dictionary body, the grapheme|phoneme rows it must give in order, and how many lexemes must
// be counted as skipped for having no word.
struct LexemeCase {
    const char *what;
    std::string body;
    std::vector<std::string> rows; // grapheme|phoneme
    std::size_t skipped;
};

// Each lexeme gives its first written form and its last transcription; one without a word is
// left out and counted, and never ends the build.
TEST_F(IndexBuilderTest, LexemesGiveTheirFirstWordAndLastTranscription)
{
    // An empty, blank or markup-led first grapheme skips the lexeme even when a later grapheme has
    // text. Empty lexeme elements are neither rows nor counted, while one holding only text is
    // counted. Elements before the first lexeme are ignored; after it any element is read as an
    // entry.
    const LexemeCase cases[] = {
        {"three graphemes, two phonemes",
         "<lexeme><grapheme>ёж</grapheme><grapheme>ежик</grapheme><grapheme>ёжик</grapheme>"
         "<phoneme>jɵʂ</phoneme><phoneme>jˈoʂ</phoneme></lexeme>",
         {"ёж|jˈoʂ"}, 0},
        {"a later empty phoneme keeps the earlier", "<lexeme><grapheme>a</grapheme><phoneme>p</phoneme><phoneme/></lexeme>",
         {"a|p"}, 0},
        {"no phoneme", "<lexeme><grapheme>a</grapheme><alias>b</alias></lexeme>", {"a|"}, 0},
        {"escapes and CDATA", "<lexeme><grapheme>R&amp;B</grapheme><phoneme><![CDATA[<x>]]></phoneme></lexeme>",
         {"R&B|<x>"}, 0},
        {"no grapheme", "<lexeme><phoneme>p</phoneme></lexeme><lexeme><grapheme>b</grapheme></lexeme>", {"b|"}, 1},
        {"empty first grapheme", "<lexeme><grapheme/><grapheme>a</grapheme></lexeme>", {}, 1},
        {"blank grapheme", "<lexeme><grapheme>   </grapheme><phoneme>p</phoneme></lexeme>", {}, 1},
        {"grapheme starting with markup", "<lexeme><grapheme><b>a</b></grapheme></lexeme>", {}, 1},
        {"text in the lexeme only", "<lexeme>слово</lexeme>", {}, 1},
        {"empty lexemes have no children", "<lexeme/><lexeme></lexeme><lexeme><grapheme>a</grapheme></lexeme>",
         {"a|"}, 0},
        {"nodes before the first lexeme are not entries",
         "<meta name=\"x\"><grapheme>no</grapheme></meta><!-- c --><lexeme><grapheme>a</grapheme></lexeme>", {"a|"}, 0},
        {"any element after it is",
         "<lexeme><grapheme>a</grapheme></lexeme><!-- c --><entry><grapheme>b</grapheme></entry>", {"a|", "b|"}, 0},
        {"text between lexemes is no lexeme",
         "<lexeme><grapheme>a</grapheme></lexeme> текст <lexeme><grapheme>b</grapheme></lexeme>", {"a|", "b|"}, 0},
    };
    // Each case rewrites the same d.pls and builds it alone; since the feedback is shared, a
    // message from an earlier case also fails every later one.
    for (const LexemeCase &c : cases) {
        const std::string path = write("d.pls", lexicon(c.body));
        const IndexBuilder::Result result = build({path});
        std::vector<std::string> expected;
        for (const std::string &row : c.rows)
            expected.push_back(row + "|d.pls");
        EXPECT_EQ(storedRows(result.index.table()), expected) << c.what;
        EXPECT_EQ(result.skippedLexemes, c.skipped) << c.what;
        EXPECT_TRUE(feedback.messages.empty()) << c.what;
    }
}

// Values are cut to the field widths at whole characters; comparisons use the whole texts.
TEST_F(IndexBuilderTest, CutValuesAreStoredAtWholeCharactersAndComparedInFull)
{
    const std::string name = "1словарь_имён_собственных.pls"; // 50 bytes
    const std::string longWord = std::string(69, 'a') + "ж";  // 71 bytes: the "ж" does not fit
    const std::string otherWord = std::string(69, 'a') + "ш"; // the same stored value
    const std::string longPhoneme = std::string(49, 'p') + "ʂ";
    const std::string path = write(name, lexicon(lexeme(longWord, longPhoneme) + lexeme("дом", "dom")));

    const IndexBuilder::Result result = build({path});
    const DictionaryIndex &index = result.index;

    // The 71-byte word drops its two-byte last letter to fit 70 bytes, and the 51-byte
    // transcription drops its two-byte last letter to fit 50; both words store the same 69 a's.
    EXPECT_EQ(index.table().value(0, kGrapheme), std::string(69, 'a'));
    EXPECT_EQ(index.table().value(0, kPhoneme), std::string(49, 'p'));
    EXPECT_EQ(index.table().value(0, kLexname), "1словарь_имён_со"); // 29 bytes: "б" would end at 31
    // lookup and the Equals checks use the full texts, so the other word with the same stored
    // value is not found and the cut transcription alone is not equal.
    EXPECT_EQ(index.lookup(longWord), (std::vector<std::uint32_t>{0}));
    EXPECT_TRUE(index.lookup(otherWord).empty());
    EXPECT_TRUE(index.phonemeEquals(0, longPhoneme));
    EXPECT_FALSE(index.phonemeEquals(0, std::string(49, 'p')));
    EXPECT_TRUE(index.lexnameEquals(1, name));
    EXPECT_FALSE(index.lexnameEquals(1, "словарь_имён_собственных_2.pls"));
    // lexname gives back the whole name, not the 29 stored bytes.
    EXPECT_EQ(index.lexname(1), name);
}

TEST_F(IndexBuilderTest, SavedAndLoadedIndexHasTheSameRows)
{
    const std::string a = write("a.pls", lexicon(lexeme("дом", "dom") + lexeme("кот", "kot")));
    const std::string b = write("b.pls", lexicon(lexeme("дом", "dam")));
    const IndexBuilder::Result built = build({a, b});
    ASSERT_EQ(IndexFile::save(built.index.table(), dir.file("IndexPLS.ind")), "");

    Dbf7Table::ReadResult loaded = IndexFile::load(dir.file("IndexPLS.ind"));

    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(storedRows(*loaded.table), storedRows(built.index.table()));
    DictionaryIndex index;
    // The loaded table is opened without full texts, and lookup still finds both rows of the word.
    index.open(std::move(*loaded.table));
    EXPECT_EQ(index.lookup("дом"), (std::vector<std::uint32_t>{0, 2}));
}

/// One lexicon record verified against an index of one dictionary: what the dictionary holds,
/// what the record holds, the open lexicon's name, and the marks the verification must set.
struct LongValueCase {
    const char *name;
    std::string dictionary;
    std::string indexedWord, indexedPhoneme;
    std::string word, phoneme;
    std::string current;
    // marks holds tag|dictionary, then " / " and the duplicates name column for each duplicates
    // row, as verificationMarks writes it.
    std::string marks;
};

// Lets gtest print the case by its name.
std::ostream &operator<<(std::ostream &out, const LongValueCase &c)
{
    return out << c.name;
}

/// The record's tag and comment after verification, and the duplicates rows, in one text.
std::string verificationMarks(const DictionaryIndex &index, const LongValueCase &c)
{
    lexicon::RecordTable records(lexicon::lexiconLayout());
    // The word goes in field 0 and the transcription in field 3; every other field, the tag among
    // them, starts null, so an unmatched record reads as an empty tag.
    records.appendRecord(lexicon::Record::fromValues(std::vector<std::optional<std::string_view>>{
        c.word, std::nullopt, std::nullopt, c.phoneme, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt}));
    lexicon::RecordTable duplicates(duplicatesLayout());
    test::EventFeedback feedback;
    VerificationMarks verification;
    verifyDictionaries(records, index, c.current, duplicates, verification, feedback);
    std::string marks = std::string(records.recordAt(0).text(lexicon::Tag)) + "|"
        + std::string(verification.dictionaryOf(records, records.bookmarkAt(0)));
    for (std::size_t row = 0; row < duplicates.recordCount(); ++row)
        marks += " / " + std::string(duplicates.recordAt(row).text(2));
    return marks;
}

// Longer than the 70-byte grapheme field, so two words that share it and differ only after it
// store the same value.
const std::string kWordWiderThanItsField = "достопримечательность_" + std::string(60, 'a');
const std::string kCyrillicNameWiderThanItsField = "словарь_имён_собственных.pls"; // 46 bytes where the index keeps 30

class LongValues : public IndexBuilderTest, public ::testing::WithParamInterface<LongValueCase> {};

// An index saved and loaded again must answer as the built one: values longer than the index's
// fields are compared whole, not as the cut values the dBASE table stores.
TEST_P(LongValues, TheLoadedIndexVerifiesAsTheBuiltOne)
{
    const LongValueCase &c = GetParam();
    const std::string path =
        write(c.dictionary, lexicon(lexeme(c.indexedWord, c.indexedPhoneme) + lexeme("кот", "kot")));
    const IndexBuilder::Result built = build({path});
    ASSERT_EQ(IndexFile::save(built.index.table(), dir.file("IndexPLS.ind")), "");
    Dbf7Table::ReadResult loaded = IndexFile::load(dir.file("IndexPLS.ind"));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    DictionaryIndex reloaded;
    reloaded.open(std::move(*loaded.table));
    // The same record is verified against the built index and against the one reloaded from the
    // saved file, and both must give the same marks.
    EXPECT_EQ(verificationMarks(built.index, c), c.marks);
    EXPECT_EQ(verificationMarks(reloaded, c), c.marks);
}

// Transcriptions equal in their first 50 bytes give tag 1 and equal long ones tag 2. Words equal
// in their first 70 bytes do not match at all, which leaves "|". Another dictionary's long name is
// marked whole and listed cut, and the open lexicon's own long name is skipped.
INSTANTIATE_TEST_SUITE_P(Index, LongValues, ::testing::Values(
    LongValueCase{"transcriptions differing after byte 50", "a.pls", "дом", std::string(50, 'a') + "b", "дом",
                  std::string(50, 'a') + "c", "own.pls", "1|a.pls / a.pls"},
    LongValueCase{"equal long transcriptions", "a.pls", "дом", std::string(60, 'a'), "дом", std::string(60, 'a'),
                  "own.pls", "2|a.pls / a.pls"},
    LongValueCase{"words differing after byte 70", "a.pls", kWordWiderThanItsField + "а", "x", kWordWiderThanItsField + "б", "x", "own.pls",
                  "|"},
    LongValueCase{"long name of another dictionary", kCyrillicNameWiderThanItsField, "дом", "dom", "дом", "dom", "own.pls",
                  "2|" + kCyrillicNameWiderThanItsField + " / словарь_имён_соб"},
    LongValueCase{"long name of the open lexicon", kCyrillicNameWiderThanItsField, "дом", "dom", "дом", "dom", kCyrillicNameWiderThanItsField, "|"}));

TEST_F(IndexBuilderTest, MissingAndUnreadableFilesAreReportedAndTheBuildGoesOn)
{
    const std::string missing = dir.file("missing.pls");
    const std::string folder = dir.file("folder.pls");
    std::filesystem::create_directory(folder);
    const std::string good = write("good.pls", lexicon(lexeme("дом", "dom")));

    // A path with no file and a folder named like a dictionary are each reported once, the good
    // file is still indexed, and files counts only the dictionary that was read.
    const IndexBuilder::Result result = build({missing, folder, good});

    EXPECT_EQ(feedback.messages, (std::vector<std::string>{
                                     "ERROR: Файл " + missing + " не найден.",
                                     "ERROR: Не удалось прочитать файл " + folder + ": " + std::strerror(EISDIR)}));
    EXPECT_THAT(storedRows(result.index.table()), ::testing::ElementsAre("дом|dom|good.pls"));
    EXPECT_EQ(result.files, 1u);
    EXPECT_EQ(feedback.statuses.back(), "Ждите завершения индексации...");
}

// A broken file is reported with the place of the fault; the part read is kept beside it as
// ".dmp" and its lexemes are indexed.
TEST_F(IndexBuilderTest, BrokenFileKeepsThePartReadAndIndexesIt)
{
    const std::string broken =
        write("broken.pls", lexicon(lexeme("дом", "dom") + "<lexeme><grapheme>кот</grapheme><phoneme>kot</phonem>"));
    const std::string good = write("good.pls", lexicon(lexeme("сад", "sat")));

    const IndexBuilder::Result result = build({broken, good});

    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_THAT(feedback.messages[0], ::testing::StartsWith("ERROR: " + broken + ": строка 4, позиция "));
    EXPECT_THAT(storedRows(result.index.table()),
                ::testing::ElementsAre("дом|dom|broken.pls", "кот|kot|broken.pls", "сад|sat|good.pls"));
    // The broken dictionary counts as a file, since part of it was read.
    EXPECT_EQ(result.files, 2u);
    const std::string dump = test::readFile(broken + ".dmp");
    EXPECT_THAT(dump, ::testing::HasSubstr("<grapheme>дом</grapheme>"));
    EXPECT_THAT(dump, ::testing::HasSubstr("<phoneme>kot</phoneme>"));
    // The .dmp copy closes the elements left open, so building from it alone gives the same two
    // rows.
    EXPECT_EQ(IndexBuilder::build({broken + ".dmp"}, feedback).index.rowCount(), 2u); // well-formed itself
}

TEST_F(IndexBuilderTest, FilesThatCannotGiveUtf8AreReportedWithThePlace)
{
    const std::string nul = write("nul.pls", lexicon(lexeme("дом", "dom")) + std::string(1, '\0') + "x");
    // Bad bytes leave out their lexemes only: the rest of the dictionary is indexed.
    const std::string bad = write("bad.pls", lexicon(lexeme("д\xFFм", "dom") + lexeme("кот", "kot") + lexeme("сад", "s\xFE")));
    const std::string unknown = write("unknown.pls", "<?xml version=\"1.0\" encoding=\"no-such-code\"?><lexicon/>");

    const IndexBuilder::Result result = build({nul, bad, unknown});

    EXPECT_EQ(feedback.messages,
              (std::vector<std::string>{"ERROR: " + nul + ": строка 6, позиция 1: недопустимый символ U+0000",
                                        "ERROR: " + bad + ": строка 3, позиция 20: недопустимая последовательность UTF-8, "
                                        "лексема не проиндексирована\nERROR: " + bad + ": строка 5, позиция 43: "
                                        "недопустимая последовательность UTF-8, лексема не проиндексирована",
                                        "ERROR: " + unknown + ": неподдерживаемая кодировка no-such-code"}));
    EXPECT_THAT(storedRows(result.index.table()), ::testing::ElementsAre("дом|dom|nul.pls", "кот|kot|bad.pls"));
}

// Writes a little-endian byte order mark, then each UTF-16 code unit low byte first.
std::string utf16le(std::u16string_view text)
{
    std::string out = "\xFF\xFE";
    for (const char16_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

TEST_F(IndexBuilderTest, DictionariesInOtherEncodingsGiveUtf8Rows)
{
    const std::string cp1251 = write("cp1251.pls", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
                                                   "<lexicon><lexeme><grapheme>\xE4\xEE\xEC</grapheme></lexeme></lexicon>");
    const std::string utf16 = write("utf16.pls", utf16le(u"<lexicon><lexeme><grapheme>кот</grapheme></lexeme></lexicon>"));

    const IndexBuilder::Result result = build({cp1251, utf16});

    // gtest streams the message only when the expectation fails, that is when messages has an
    // entry, so front() is not called on an empty vector.
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front();
    // Neither file has phonemes, so that column is empty; the windows-1251 bytes and the UTF-16
    // text both come out as UTF-8 graphemes.
    EXPECT_THAT(storedRows(result.index.table()), ::testing::ElementsAre("дом||cp1251.pls", "кот||utf16.pls"));
}

TEST_F(IndexBuilderTest, CancellingKeepsTheFilesBefore)
{
    const std::string a = write("a.pls", lexicon(lexeme("дом", "dom")));
    const std::string b = write("b.pls", lexicon(lexeme("кот", "kot")));
    const std::string c = write("c.pls", lexicon(lexeme("сад", "sat")));
    // Step 1/3 is the report before b.pls, so cancelling there keeps only a.pls's row; the closing
    // 3/3 report still follows.
    feedback.cancelAt = 1;

    const IndexBuilder::Result result = build({a, b, c});

    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.index.isOpen());
    EXPECT_THAT(storedRows(result.index.table()), ::testing::ElementsAre("дом|dom|a.pls"));
    EXPECT_EQ(feedback.steps, (std::vector<std::string>{"0/3 " + a, "1/3 " + b, "3/3 "}));
    EXPECT_THAT(IndexBuilder::finishedStatus(result), ::testing::StartsWith("Индексация прервана."));
}

TEST_F(IndexBuilderTest, FinishedStatusTellsTimeRowsAndSkippedLexemes)
{
    const std::string a = write("a.pls", lexicon(lexeme("дом", "dom") + "<lexeme><phoneme>x</phoneme></lexeme>"));
    // One lexeme with a word and one without give a record count of 1 and one skipped lexeme; the
    // time is matched only by its mm:ss.mmm shape.
    const std::string status = IndexBuilder::finishedStatus(build({a}));
    EXPECT_TRUE(std::regex_match(status, std::regex("Индексация завершена\\. Время обработки: \\d\\d:\\d\\d\\.\\d\\d\\d\\. "
                                                    "Записей: 1\\. Пропущено лексем без слова: 1")))
        << status;
}

TEST_F(IndexBuilderTest, NoDictionariesGiveAnEmptyOpenIndex)
{
    // An empty list still gives an open index and a single closing 0/0 report.
    const IndexBuilder::Result result = build({});
    EXPECT_TRUE(result.index.isOpen());
    EXPECT_EQ(result.index.rowCount(), 0u);
    EXPECT_EQ(feedback.steps, (std::vector<std::string>{"0/0 "}));
}

} // namespace
} // namespace lexorama::index
