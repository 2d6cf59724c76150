// The standard PLS export: the file byte for byte for a small lexicon, X-SAMPA with a symbol it
// lacks, records that make no entry, text XML cannot hold, the language, and every real lexicon
// of the test data validated against the PLS schema and read back.
#include "exchange/standard_pls_export.h"

#include "check/engine_profile.h"
#include "exchange/plain_spelling.h"
#include "exchange/xsampa_reading.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/record_table.h"
#include "phonetics/xsampa.h"
#include "support/event_feedback.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace lexorama::exchange {
namespace {

using lexicon::RecordTable;
using Row = std::vector<std::optional<std::string_view>>;
namespace fs = std::filesystem;

// Opening of the lexicon element that every expected file starts with. It is left unclosed and
// ends in a space, so fileOf can append the alphabet and xml:lang attributes.
constexpr const char *kRoot =
    "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.w3.org/2005/01/pronunciation-lexicon "
    "http://www.w3.org/TR/2007/CR-pronunciation-lexicon-20071212/pls.xsd\" ";

// Builds a lexicon-layout table. Each row is copied and resized to the layout's field count, so
// fields a test leaves off the end become null: a four-value row gets a null alias, grammar,
// lexname, comment and tag.
RecordTable tableOf(const std::vector<Row> &rows)
{
    RecordTable table(lexicon::lexiconLayout());
    for (Row row : rows) {
        row.resize(lexicon::LexiconFieldCount);
        table.appendRecord(lexicon::Record::fromValues(row));
    }
    return table;
}

// The whole file the export is expected to write: the XML declaration, CRLF line ends throughout,
// and the ru-RU language the export uses when the table names none, with the lexeme lines between
// the root's tags.
std::string fileOf(std::string_view alphabet, std::string_view lexemes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + std::string(kRoot) + "alphabet=\"" + std::string(alphabet)
        + "\" xml:lang=\"ru-RU\">\r\n" + std::string(lexemes) + "</lexicon>\r\n";
}

// An IPA text as it reads back from X-SAMPA: the spellings the table reads one way only become
// the IPA letters.
std::string throughXSampa(std::string ipa)
{
    // Each pair is replaced in list order over the whole text, and the scan resumes past the
    // inserted text so a replacement is never matched again. For example, "ga:" becomes "ɡaː", and
    // "ʧ" becomes the two letters "tʃ".
    for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
             {"g", "ɡ"}, {"@", "ə"}, {":", "ː"}, {"ʧ", "tʃ"}, {"ʤ", "dʒ"}})
        for (std::size_t at = 0; (at = ipa.find(from, at)) != std::string::npos; at += to.size())
            ipa.replace(at, from.size(), to);
    return ipa;
}

// Asks the shell whether xmllint is on the path. The schema tests skip rather than fail when the
// command -v lookup returns nonzero.
bool haveXmllint()
{
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

// xmllint's verdict on a file: empty when it validates, else what xmllint said.
std::string schemaErrors(const std::string &path, const test::TempDir &dir)
{
    // The log has a fixed name in the test's temporary folder, so each call overwrites the
    // previous verdict.
    const std::string log = dir.file("xmllint.log");
    // Validates against the schema copy in the test data, quoting both paths in single quotes for
    // the shell and sending xmllint's output and errors to the log.
    const std::string command = "xmllint --noout --schema '" + test::dataFile("exchange/schema/pls-offline.xsd")
        + "' '" + path + "' >'" + log + "' 2>&1";
    // A zero exit status means the file validated, and only then is the log ignored.
    return std::system(command.c_str()) == 0 ? std::string() : test::readFile(log);
}

// Parses exported bytes with the PLS reader. When the root declares X-SAMPA, it converts the
// transcriptions to IPA so callers compare against IPA text. EXPECT rather than ASSERT lets a
// failed parse still return whatever records were read.
RecordTable read(const std::string &bytes)
{
    RecordTable table(lexicon::lexiconLayout());
    lexicon::PlsReader::Result result = lexicon::PlsReader::readBytes(bytes, "export");
    EXPECT_TRUE(result.ok()) << result.error;
    if (XSampaReading::declaresXSampa(result)) {
        EXPECT_TRUE(XSampaReading::convertToIpa(result).problems.empty());
    }
    // Records are moved out of the reader's result into the table.
    for (lexicon::Record &record : result.records)
        table.appendRecord(std::move(record));
    return table;
}

TEST(StandardPlsExportTest, WritesGraphemesPhonemeAndAliasOnlyEscaped)
{
    // Only graphemes, phoneme and alias reach the file. The first record's empty third grapheme,
    // grammar, lexname, comment and tag are dropped. The second record has an alias and no
    // phoneme, so it becomes a lexeme holding only the alias.
    const RecordTable table = tableOf({
        {"собака", "Собака", "", "sɐbˈakə", std::nullopt, "noun", "main", "note", "2"},
        {"AT&T", std::nullopt, std::nullopt, std::nullopt, "эй <ти> энд ти", std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
    });
    const StandardPlsResult result = StandardPlsExport::build(table, PlsAlphabet::Ipa);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(result.written, 2u);
    // "&" and the angle brackets in text are written as entity references, while the Cyrillic text
    // stays raw UTF-8.
    EXPECT_EQ(result.bytes, fileOf("ipa", "  <lexeme>\r\n"
                                          "    <grapheme>собака</grapheme>\r\n"
                                          "    <grapheme>Собака</grapheme>\r\n"
                                          "    <phoneme>sɐbˈakə</phoneme>\r\n"
                                          "  </lexeme>\r\n"
                                          "  <lexeme>\r\n"
                                          "    <grapheme>AT&amp;T</grapheme>\r\n"
                                          "    <alias>эй &lt;ти&gt; энд ти</alias>\r\n"
                                          "  </lexeme>\r\n"));
}

// Engines match graphemes as written, so the stress notation does not go into them.
TEST(StandardPlsExportTest, GraphemesLoseTheStressCapitalsEachSpellingOnce)
{
    // "собАка" loses its stress capital and becomes "собака", the same as the second grapheme, so
    // that spelling is written once. "Атлас" gives both its written form and the lowered form
    // "атлас".
    const RecordTable table = tableOf({
        {"собАка", "собака", "Атлас", "sɐbˈakə"},
    });
    const StandardPlsResult result = StandardPlsExport::build(table, PlsAlphabet::Ipa);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.bytes, fileOf("ipa", "  <lexeme>\r\n"
                                          "    <grapheme>собака</grapheme>\r\n"
                                          "    <grapheme>Атлас</grapheme>\r\n"
                                          "    <grapheme>атлас</grapheme>\r\n"
                                          "    <phoneme>sɐbˈakə</phoneme>\r\n"
                                          "  </lexeme>\r\n"));
}

TEST(StandardPlsExportTest, XSampaSpellsTranscriptionsAndKeepsIpaWhereASymbolHasNoSpelling)
{
    // Every symbol of "ɕːˈukə" has an X-SAMPA spelling. "˭" and "<" have none, so those two
    // records keep their IPA text marked with alphabet="ipa" on the phoneme. They are still
    // written (3 in all) and are also reported.
    const RecordTable table = tableOf({
        {"щука", std::nullopt, std::nullopt, "ɕːˈukə"},
        {"тон", std::nullopt, std::nullopt, "t˭ˈon"},
        {"ещё", std::nullopt, std::nullopt, "jɪɕːˈ<o"},
    });
    const StandardPlsResult result = StandardPlsExport::build(table, PlsAlphabet::XSampa);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.written, 3u);
    // Problems number records from 1 and give the symbol's place counted in characters from 1: in
    // "jɪɕːˈ<o" the "<" is the 6th, and in "t˭ˈon" the "˭" is the 2nd.
    EXPECT_EQ(result.problems, (std::vector<std::string>{
        "запись 2 «тон»: не передать в X-SAMPA: «˭» (U+02ED), знак 2 — транскрипция записана в IPA",
        "запись 3 «ещё»: не передать в X-SAMPA: «<» (U+003C), знак 6 — транскрипция записана в IPA",
    }));
    // The root declares x-sampa. The backslash and double quote are literal X-SAMPA characters,
    // escaped here only for C++, and the "<" inside the kept IPA is still written as "&lt;".
    EXPECT_EQ(result.bytes, fileOf("x-sampa", "  <lexeme>\r\n"
                                              "    <grapheme>щука</grapheme>\r\n"
                                              "    <phoneme>s\\:\"uk@</phoneme>\r\n"
                                              "  </lexeme>\r\n"
                                              "  <lexeme>\r\n"
                                              "    <grapheme>тон</grapheme>\r\n"
                                              "    <phoneme alphabet=\"ipa\">t˭ˈon</phoneme>\r\n"
                                              "  </lexeme>\r\n"
                                              "  <lexeme>\r\n"
                                              "    <grapheme>ещё</grapheme>\r\n"
                                              "    <phoneme alphabet=\"ipa\">jɪɕːˈ&lt;o</phoneme>\r\n"
                                              "  </lexeme>\r\n"));
}

TEST(StandardPlsExportTest, RecordsThatMakeNoEntryAreLeftOutAndReported)
{
    // Only the first grapheme field names the word. Record 2 has "кошка" in the second field but
    // an empty first field, so it is dropped like record 1, which has none. Record 3 has a word
    // but an empty phoneme and alias, and is dropped with its own message.
    const RecordTable table = tableOf({
        {std::nullopt, std::nullopt, std::nullopt, "kˈot"},
        {"", "кошка", std::nullopt, "kˈoʂkə"},
        {"пёс", std::nullopt, std::nullopt, "", ""},
        {"дом", std::nullopt, std::nullopt, "dˈom"},
    });
    const StandardPlsResult result = StandardPlsExport::build(table, PlsAlphabet::Ipa);
    EXPECT_EQ(result.written, 1u);
    EXPECT_EQ(result.problems, (std::vector<std::string>{
        "запись 1: нет слова — не записана",
        "запись 2: нет слова — не записана",
        "запись 3 «пёс»: нет ни транскрипции, ни алиаса — не записана",
    }));
    // "дом" alone is written, and no text from the dropped records reaches the file.
    EXPECT_NE(result.bytes.find("<grapheme>дом</grapheme>"), std::string::npos);
    EXPECT_EQ(result.bytes.find("кошка"), std::string::npos);
}

// One row that cannot go into XML, placed second in the table, together with the exact error it
// must produce.
struct Unwritable {
    Row row;
    const char *error;
};

class StandardPlsUnwritable : public ::testing::TestWithParam<Unwritable> {};

// A refused export must leave the target as it was. The path is filled with "old" first and must
// still hold it afterwards, and bytes must be empty rather than partial.
TEST_P(StandardPlsUnwritable, RefusesTheFileAndKeepsWhatThePathHeld)
{
    test::TempDir dir;
    const std::string path = dir.file("out.pls");
    test::writeFile(path, "old");
    // The valid "дом" record comes first, so the error names record 2 and shows that one bad
    // record refuses the whole file.
    const RecordTable table = tableOf({{"дом", std::nullopt, std::nullopt, "dˈom"}, GetParam().row});
    const StandardPlsResult result = StandardPlsExport::writeFile(table, PlsAlphabet::Ipa, path);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.bytes, "");
    EXPECT_EQ(test::readFile(path), "old");
}

// U+0001 is a control character XML 1.0 forbids, and U+FFFF is a noncharacter it forbids. A lone
// 0xC3 lead byte with no continuation byte is not UTF-8. Each message names the record and the
// field.
INSTANTIATE_TEST_SUITE_P(Characters, StandardPlsUnwritable, ::testing::Values(
    Unwritable{{"к\x01т", std::nullopt, std::nullopt, "kot"},
               "ERROR: запись 2 «к\x01т», grapheme: символ U+0001 нельзя записать в XML"},
    Unwritable{{"кот", std::nullopt, std::nullopt, "k\xEF\xBF\xBFt"},
               "ERROR: запись 2 «кот», phoneme: символ U+FFFF нельзя записать в XML"},
    Unwritable{{"кот", std::nullopt, std::nullopt, std::nullopt, "ko\xC3"},
               "ERROR: запись 2 «кот», alias: байт 0xC3 вне UTF-8 нельзя записать в XML"}));

TEST(StandardPlsExportTest, ControlCharactersXmlHoldsAreKept)
{
    // Tab and carriage return are among the control characters XML allows, unlike U+0001, so both
    // must survive the export and read back unchanged.
    const RecordTable table = tableOf({{"a\tb", std::nullopt, std::nullopt, "x\ry"}});
    const StandardPlsResult result = StandardPlsExport::build(table, PlsAlphabet::Ipa);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(read(result.bytes).recordAt(0).text(lexicon::Grapheme), "a\tb");
    EXPECT_EQ(read(result.bytes).recordAt(0).text(lexicon::PhonemeField), "x\ry");
}

TEST(StandardPlsExportTest, TheLanguageIsTheSourceFilesWhenItNamesOne)
{
    // Each source root is paired with the language the export must write. A valid tag in the
    // source is kept, while a missing, empty or malformed tag falls back to ru-RU.
    for (const auto &[root, language] : std::vector<std::pair<std::string, std::string>>{
             {"<lexicon version=\"1.0\" alphabet=\"ipa\" xml:lang=\"en-GB\">", "en-GB"},
             {"<lexicon version=\"1.0\" alphabet=\"ipa\">", "ru-RU"},
             {"<lexicon version=\"1.0\" alphabet=\"ipa\" xml:lang=\"\">", "ru-RU"},
             {"<lexicon version=\"1.0\" alphabet=\"ipa\" xml:lang=\"not a tag\">", "ru-RU"}}) {
        // build takes only the table and the alphabet, so the language must travel inside the
        // table filled by appendPls.
        lexicon::PlsReader::Result source =
            lexicon::PlsReader::readBytes(root + "<lexeme><grapheme>a</grapheme><phoneme>a</phoneme></lexeme></lexicon>", "in");
        RecordTable table(lexicon::lexiconLayout());
        test::EventFeedback feedback;
        lexicon::appendPls(table, std::move(source), feedback);
        const std::string bytes = StandardPlsExport::build(table, PlsAlphabet::Ipa).bytes;
        // The leading space, closing quote and bracket pin the match to the root's xml:lang
        // attribute.
        EXPECT_NE(bytes.find(" xml:lang=\"" + language + "\">"), std::string::npos) << root << '\n' << bytes;
    }
}

// Every real lexicon of the test data, in both alphabets: the file validates and reads back to
// the same words and transcriptions.
TEST(StandardPlsExportTest, RealLexiconsValidateAndReadBack)
{
    if (!haveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    test::TempDir dir;
    std::size_t files = 0;
    // Only the .pls and .xml files of the two data folders are used. Each file is exported to the
    // same temporary path in both alphabets, each export overwriting the last.
    for (const char *folder : {"lexicon/pls", "lexicon/own"})
        for (const fs::directory_entry &entry : fs::directory_iterator(test::dataFile(folder))) {
            if (entry.path().extension() != ".pls" && entry.path().extension() != ".xml")
                continue;
            RecordTable table(lexicon::lexiconLayout());
            test::EventFeedback feedback;
            ASSERT_TRUE(lexicon::OpenFilePLS(table, entry.path().string(), feedback)) << entry.path();
            for (const PlsAlphabet alphabet : {PlsAlphabet::Ipa, PlsAlphabet::XSampa}) {
                const std::string out = dir.file("out.pls");
                const StandardPlsResult result = StandardPlsExport::writeFile(table, alphabet, out);
                ASSERT_TRUE(result.ok()) << entry.path() << ": " << result.error;
                EXPECT_EQ(schemaErrors(out, dir), "") << entry.path() << " " << plsAlphabetName(alphabet);
                const RecordTable back = read(result.bytes);
                // Read back, the file must hold exactly as many records as the export reports
                // written.
                ASSERT_EQ(back.recordCount(), result.written);
                std::size_t row = 0;
                // The read-back records are walked in step with the source. A source record whose
                // first plain spelling is not the next written grapheme was left out, so only the
                // source index advances. The loop ends once every written record has been matched.
                for (std::size_t r = 0; r < table.recordCount() && row < back.recordCount(); ++r) {
                    const lexicon::Record &record = table.recordAt(r);
                    if (plainSpellings(record.text(lexicon::Grapheme)).front() != back.recordAt(row).text(lexicon::Grapheme))
                        continue; // left out and reported
                    const std::string_view phoneme = record.text(lexicon::PhonemeField);
                    // Under X-SAMPA, a transcription with a full spelling comes back through the
                    // reader's conversion, so it is expected in the IPA letters throughXSampa
                    // gives. One that fromIpa rejects was kept in IPA and must come back as it
                    // was.
                    const bool inXSampa = alphabet == PlsAlphabet::XSampa && phonetics::XSampa::fromIpa(phoneme).ok();
                    EXPECT_EQ(back.recordAt(row).text(lexicon::PhonemeField),
                              inXSampa ? throughXSampa(std::string(phoneme)) : std::string(phoneme));
                    EXPECT_EQ(back.recordAt(row).text(lexicon::Alias), record.text(lexicon::Alias));
                    ++row;
                }
                // Every written record must have been matched to a source record, in order.
                EXPECT_EQ(row, back.recordCount()) << entry.path();
            }
            ++files;
        }
    // At least ten files must have been checked, so an empty or misplaced data folder cannot pass
    // with nothing tested.
    EXPECT_GE(files, 10u);
}

// Written for each engine, every real lexicon (each file of it, when split) is still valid PLS.
TEST(StandardPlsExportTest, RealLexiconsForEachEngineValidate)
{
    if (!haveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    test::TempDir dir;
    for (const std::string &name : check::EngineProfile::names()) {
        const check::EngineProfile engine = *check::EngineProfile::named(name);
        for (const fs::directory_entry &entry : fs::directory_iterator(test::dataFile("lexicon/pls"))) {
            if (entry.path().extension() != ".pls" && entry.path().extension() != ".xml")
                continue;
            RecordTable table(lexicon::lexiconLayout());
            test::EventFeedback feedback;
            ASSERT_TRUE(lexicon::OpenFilePLS(table, entry.path().string(), feedback)) << entry.path();
            // With an engine profile the export may split the lexicon into several files. paths
            // lists every file written, and each must validate on its own.
            const StandardPlsResult result = StandardPlsExport::writeFile(table, PlsAlphabet::Ipa, dir.file("out.pls"), &engine);
            ASSERT_TRUE(result.ok()) << entry.path() << ": " << result.error;
            for (const std::string &path : result.paths)
                EXPECT_EQ(schemaErrors(path, dir), "") << name << " " << entry.path() << " " << path;
        }
    }
}

} // namespace
} // namespace lexorama::exchange
