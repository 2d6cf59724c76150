// The lexicon check: a fixture with one of each fault gives exactly its findings; small cases
// of each check, with and without an engine; the engines' limits; every real lexicon of the
// test data; and our own rules' transcriptions, once the export has written them for an engine,
// pass that engine's check.
#include "check/engine_profile.h"
#include "check/engine_spelling.h"
#include "check/lexicon_check.h"
#include "exchange/standard_pls_export.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/record_table.h"
#include "phonetics/transcriber.h"
#include "support/event_feedback.h"
#include "support/temp_dir.h"
#include "wordforms/stress_guide.h"
#include "wordforms/word_forms_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace lexorama::check {
namespace {

// "E TXT-MIXED 3 grapheme 2": severity, code, record, field, position.
std::string shown(const Finding &f)
{
    std::string field(fieldName(f.field));
    return std::string(1, static_cast<char>(std::toupper(severityName(f.severity)[0]))) + " " + f.code + " "
        + std::to_string(f.record) + (field.empty() ? "" : " " + field) + " " + std::to_string(f.position);
}

std::vector<std::string> shownAll(const std::vector<Finding> &findings)
{
    std::vector<std::string> out;
    for (const Finding &f : findings)
        out.push_back(shown(f));
    return out;
}

lexicon::RecordTable readLexicon(const std::string &path)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    test::EventFeedback feedback;
    EXPECT_TRUE(lexicon::OpenFilePLS(table, path, feedback)) << path;
    return table;
}

struct Entry {
    std::optional<std::string_view> grapheme, phoneme, alias;
};

lexicon::RecordTable tableOf(const std::vector<Entry> &entries)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    for (const Entry &e : entries) {
        lexicon::Record r(lexicon::LexiconFieldCount);
        r.setValue(lexicon::Grapheme, e.grapheme);
        r.setValue(lexicon::PhonemeField, e.phoneme);
        r.setValue(lexicon::Alias, e.alias);
        table.appendRecord(std::move(r));
    }
    return table;
}

class BuiltInData : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        wordForms_ = new wordforms::WordFormsModule();
        rules_ = new phonetics::Transcriber();
    }
    static void TearDownTestSuite()
    {
        delete wordForms_;
        delete rules_;
    }
    static wordforms::WordFormsModule *wordForms_;
    static phonetics::Transcriber *rules_;
};

wordforms::WordFormsModule *BuiltInData::wordForms_ = nullptr;
phonetics::Transcriber *BuiltInData::rules_ = nullptr;

TEST_F(BuiltInData, TheFixtureGivesExactlyItsFindings)
{
    const lexicon::RecordTable table = readLexicon(test::dataFile("check/one_of_each.pls"));
    const wordforms::StressGuide guide(wordForms_->stressIndex(), nullptr);
    const std::vector<Finding> findings = LexiconCheck({nullptr, rules_, &guide}).run(table);
    EXPECT_EQ(shownAll(findings), (std::vector<std::string>{
        "E TXT-MIXED 3 grapheme 2",
        "W TXT-INVISIBLE 4 phoneme 4",
        "E TXT-INVISIBLE 5 grapheme 5",
        "W STR-MANY 6 phoneme 7",
        "W STR-NONE 7 phoneme 0",
        "W STR-GRAPHEME 8 grapheme 4",
        "N STR-DICT 9 grapheme 1",
        "E ENT-DUP 11 grapheme 0",
        "W ENT-DUP 12 grapheme 0",
        "W ENT-ALIAS-WORD 13 alias 0",
        "W ENT-ALIAS-CHAIN 15 alias 0",
        "E ENT-EMPTY 16 0",
        "E ENT-NO-WORD 17 0",
        "W SYM-UNKNOWN 18 phoneme 1",
        "W SYM-LOOKALIKE 19 phoneme 1",
        "N ENT-RULES 20 phoneme 0",
        "W TXT-BLANKS 21 grapheme 5",
        "E TXT-MIXED 22 grapheme 2",
    }));
    EXPECT_TRUE(hasErrors(findings));
}

struct CheckCase {
    const char *engine; // "" for none
    Entry entry;
    std::vector<std::string> findings;
    const char *firstFix; // what the first finding's fix writes; null for none
};

class CheckCases : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckCases, FindWhatIsWrong)
{
    const CheckCase &c = GetParam();
    const std::optional<EngineProfile> engine = EngineProfile::named(c.engine);
    const lexicon::RecordTable table = tableOf({c.entry});
    const std::vector<Finding> findings = LexiconCheck({engine ? &*engine : nullptr, nullptr, nullptr}).run(table);
    EXPECT_EQ(shownAll(findings), c.findings);
    if (c.firstFix && !findings.empty()) {
        ASSERT_TRUE(findings[0].fix);
        EXPECT_EQ(findings[0].fix->replacement, c.firstFix);
    }
}

const std::string kLongAlias(101, 'a');

INSTANTIATE_TEST_SUITE_P(Checks, CheckCases, testing::Values(
    // look-alikes of the phoneme alphabet
    CheckCase{"", {"кот", "kˈo:t", {}}, {"W SYM-LOOKALIKE 1 phoneme 4"}, "ː"},
    CheckCase{"", {"кот", "'kot", {}}, {"W SYM-LOOKALIKE 1 phoneme 1"}, "ˈ"},
    CheckCase{"", {"кот", "kˈоt", {}}, {"W SYM-LOOKALIKE 1 phoneme 3"}, "o"},
    // invisible characters, blanks, scripts
    CheckCase{"", {"дом\u00A0отдыха", {}, "пансионат"}, {"E TXT-INVISIBLE 1 grapheme 4"}, " "},
    CheckCase{"", {"\uFEFFкот", "kˈot", {}}, {"E TXT-INVISIBLE 1 grapheme 1"}, ""},
    CheckCase{"", {"кот", "kˈot", "ко\u200Dт"}, {"W TXT-INVISIBLE 1 alias 3"}, ""},
    CheckCase{"", {"кот  кит", "kˈot kʲˈit", {}}, {"W TXT-BLANKS 1 grapheme 4"}, " "},
    CheckCase{"", {" кот", "kˈot", {}}, {"W TXT-BLANKS 1 grapheme 1"}, ""},
    CheckCase{"", {"кот", "kˈot ", {}}, {"W TXT-BLANKS 1 phoneme 5"}, ""},
    CheckCase{"", {"Cоня", "sˈonʲə", {}}, {"E TXT-MIXED 1 grapheme 1"}, "С"},
    CheckCase{"", {"wi-fi", {}, "вай-фaй"}, {"W TXT-MIXED 1 alias 6"}, "а"},
    CheckCase{"", {"iPhone-ом", "ˈajfonəm", {}}, {}, nullptr},
    // stress
    CheckCase{"", {"кот", "kot", {}}, {}, nullptr},
    CheckCase{"", {"красное винО", "krˈasnəjə vʲɪnˈo", {}}, {}, nullptr},
    CheckCase{"", {"НАТО", "nˈatə", {}}, {}, nullptr},
    CheckCase{"", {"из-зА", "ɪz zˈa", {}}, {}, nullptr},
    // engines: symbols
    CheckCase{"polly", {"кот", "kʰˈot", {}}, {"W ENG-NONE 1 phoneme 2"}, nullptr},
    CheckCase{"polly", {"кот", "kˈoːt", {}}, {"W ENG-NEAR 1 phoneme 4"}, ""},
    CheckCase{"polly", {"год", "ɡˈot", {}}, {"N ENG-MAP 1 phoneme 1"}, "g"},
    CheckCase{"polly", {"год", "gˈot", {}}, {}, nullptr},
    CheckCase{"azure", {"кот", "kʰˈɔt", {}}, {"N LIM-CASE 0 0", "E ENG-NONE 1 phoneme 2"}, nullptr},
    CheckCase{"azure", {"Кот", "kˈot", {}}, {"N ENG-MAP 1 phoneme 3"}, "ɔ"},
    CheckCase{"azure", {"Кот", "kˈo:t", {}}, {"N ENG-MAP 1 phoneme 3", "W SYM-LOOKALIKE 1 phoneme 4"}, "ɔ"},
    CheckCase{"espeak-ng", {"кот", "kˈot", {}}, {}, nullptr},
    CheckCase{"espeak-ng", {"кот", "kʷˈot", {}}, {"E ENG-NONE 1 phoneme 2"}, nullptr},
    CheckCase{"espeak-ng", {"кот", "kˈoːt", {}}, {"W ENG-NEAR 1 phoneme 4"}, nullptr},
    // engines: text and limits
    CheckCase{"azure", {"Йод", "jˈɔt", {}}, {"E TXT-NORM 1 grapheme 1"}, "И\u0306од"},
    CheckCase{"polly", {"кот", "kˈot", std::string_view(kLongAlias)}, {"E LIM-LENGTH 1 alias 0"}, nullptr},
    CheckCase{"google", {"жена", "ʐɨnˈa", {}}, {"W ENG-NEAR 1 phoneme 1"}, "ʒ"}));

TEST(LexiconCheck, ALexiconOverTheEnginesSizeIsOneFindingAndTheExportSplitsIt)
{
    std::vector<Entry> entries;
    std::vector<std::string> words;
    for (int i = 0; i < 200; ++i)
        words.push_back("слово" + std::to_string(i));
    for (const std::string &w : words)
        entries.push_back({w, "slˈovə", {}});
    const lexicon::RecordTable table = tableOf(entries);
    const EngineProfile polly = *EngineProfile::named("polly");
    const std::vector<Finding> findings = LexiconCheck({&polly, nullptr, nullptr}).run(table);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(shown(findings[0]), "E LIM-SIZE 0 0");
    EXPECT_NE(findings[0].message.find("разделит его на"), std::string::npos) << findings[0].message;
    EXPECT_TRUE(LexiconCheck({nullptr, nullptr, nullptr}).run(table).empty());
}

TEST(LexiconCheck, TheAlphabetAndLanguageOfAnotherProgramsFileAreNamed)
{
    test::TempDir dir;
    test::writeFile(dir.file("x.pls"), "<lexicon version=\"1.0\" alphabet=\"x-sampa\" xml:lang=\"ru\">"
                                       "<lexeme><grapheme>Кот</grapheme><phoneme>kˈɔt</phoneme></lexeme></lexicon>");
    const lexicon::RecordTable table = readLexicon(dir.file("x.pls"));
    const EngineProfile azure = *EngineProfile::named("azure");
    EXPECT_EQ(shownAll(LexiconCheck({&azure, nullptr, nullptr}).run(table)),
              (std::vector<std::string>{"W LIM-ALPHABET 0 0", "W LIM-LANG 0 0"}));
}

// Every real lexicon is read and checked for every engine without a fault of the check itself;
// what the check finds in them is looked at in ../../data/check/README.md.
TEST_F(BuiltInData, EveryRealLexiconIsChecked)
{
    std::vector<std::string> files;
    for (const std::string &folder : {test::dataFile("lexicon/pls"), test::dataFile("lexicon/own")})
        if (std::filesystem::is_directory(folder))
            for (const auto &entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".pls" || entry.path().extension() == ".xml")
                    files.push_back(entry.path().string());
    ASSERT_GE(files.size(), 10u);
    const wordforms::StressGuide guide(wordForms_->stressIndex(), nullptr);
    for (const std::string &file : files) {
        const lexicon::RecordTable table = readLexicon(file);
        for (const std::string &name : EngineProfile::names()) {
            const EngineProfile engine = *EngineProfile::named(name);
            for (const Finding &f : LexiconCheck({&engine, rules_, &guide}).run(table)) {
                EXPECT_LE(f.record, table.recordCount()) << file;
                EXPECT_FALSE(f.message.empty()) << file;
            }
        }
    }
}

// Faults of the real lexicons, looked at by hand (../../data/check/README.md names them).
TEST(LexiconCheck, FindsTheRealFaultsOfRealLexicons)
{
    const struct {
        const char *file;
        const char *engine;
        std::string finding;
    } cases[] = {
        {"lexicon/pls/en_texttotalk_unit_test.pls", "", "E ENT-DUP 42 grapheme 0"},   // Aetheryte, aetheryte
        {"lexicon/pls/en_texttotalk_unit_test.pls", "", "W STR-MANY 8 phoneme 7"},    // bɔldˈɛˈsiɑn
        {"lexicon/pls/en_texttotalk_unit_test.pls", "", "W SYM-LOOKALIKE 11 phoneme 7"},
        {"lexicon/pls/en_texttotalk_characters_locations_system.pls", "", "W TXT-BLANKS 47 grapheme 4"}, // "Eld "
        {"lexicon/pls/ru_bom_crlf.pls", "", "E ENT-EMPTY 6 0"},
        {"lexicon/pls/ru_bom_crlf.pls", "", "W TXT-BLANKS 6 grapheme 1"},
        {"lexicon/pls/ru_bom_crlf.pls", "azure", "E TXT-NORM 4 alias 2"},          // й of «эй» composed
        {"lexicon/pls/ru_bom_crlf.pls", "polly", "W ENG-NEAR 2 phoneme 6"},        // ɵ
    };
    for (const auto &c : cases) {
        const lexicon::RecordTable table = readLexicon(test::dataFile(c.file));
        const std::optional<EngineProfile> engine = EngineProfile::named(c.engine);
        const std::vector<std::string> findings = shownAll(LexiconCheck({engine ? &*engine : nullptr, nullptr, nullptr}).run(table));
        EXPECT_NE(std::find(findings.begin(), findings.end(), c.finding), findings.end()) << c.file << ": " << c.finding;
    }
}

// Our own rules' transcriptions of the checked words, written for each engine by the standard
// export and read back, leave that engine nothing to map and nothing it cannot read. (The list
// holds homographs, гОрода and городА: without the stress capitals an engine cannot tell them
// apart, which ENT-DUP rightly says; that is no loss of a symbol.)
TEST_F(BuiltInData, OurTranscriptionsPassEveryEngineAfterTheExport)
{
    std::istringstream lines(test::readFile(test::dataFile("phonetics/checked_words.tsv")));
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);)
        words.push_back(line.substr(0, line.find('\t')));
    ASSERT_EQ(words.size(), 399u);
    std::vector<std::string> phonemes;
    std::vector<Entry> entries;
    for (const std::string &w : words)
        phonemes.push_back(rules_->Phoneme(w));
    for (std::size_t i = 0; i < words.size(); ++i)
        entries.push_back({words[i], phonemes[i], {}});
    const lexicon::RecordTable table = tableOf(entries);
    for (const std::string &name : EngineProfile::names()) {
        const EngineProfile engine = *EngineProfile::named(name);
        const exchange::StandardPlsResult result = exchange::StandardPlsExport::build(table, exchange::PlsAlphabet::Ipa, &engine);
        EXPECT_TRUE(result.problems.empty()) << name << ": " << result.problems.front();
        std::vector<std::string> files = result.parts;
        if (files.empty())
            files.push_back(result.bytes);
        for (const std::string &bytes : files) {
            lexicon::RecordTable back(lexicon::lexiconLayout());
            lexicon::PlsReader::Result read = lexicon::PlsReader::readBytes(bytes, "export.pls");
            test::EventFeedback feedback;
            lexicon::appendPls(back, std::move(read), feedback);
            if (engine.notation == EngineProfile::Notation::Espeak) {
                for (std::size_t row = 0; row < back.recordCount(); ++row)
                    for (std::string code : {std::string(back.recordAt(row).text(lexicon::PhonemeField))}) {
                        std::istringstream words(code);
                        for (std::string word; words >> word;)
                            for (std::size_t from = 0; from <= word.size();) {
                                std::size_t bar = word.find('|', from);
                                if (bar == std::string::npos)
                                    bar = word.size();
                                std::string one = word.substr(from, bar - from);
                                while (!one.empty() && (one[0] == '\'' || one[0] == ','))
                                    one.erase(0, 1);
                                EXPECT_TRUE(engine.accepts(one)) << name << ": " << one << " in " << code;
                                from = bar + 1;
                            }
                    }
                continue;
            }
            for (const Finding &f : LexiconCheck({&engine, nullptr, nullptr}).run(back))
                EXPECT_TRUE(f.code == "ENT-DUP" || (f.severity == Severity::Note && !f.code.starts_with("ENG-")))
                    << name << ": " << f.code << " " << f.message;
        }
    }
}

} // namespace
} // namespace lexorama::check
