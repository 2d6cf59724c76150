#include "phonetics/transcriber.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace lexorama::phonetics {
namespace {

// Stressed words whose transcriptions were checked by hand (generators/phonetics/README.md says
// how): ordinary words, and loanwords (a third column marks the words held out of the tuning);
// a change of the rule table that alters any of them shows here.
class CheckedWordsTable : public testing::TestWithParam<const char *> {};

TEST_P(CheckedWordsTable, BuiltInTableGivesTheCheckedTranscriptions)
{
    const std::string data = test::readFile(test::dataFile(GetParam()));
    ASSERT_FALSE(data.empty());
    const Transcriber transcriber;
    std::istringstream lines(data);
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string word = line.substr(0, tab);
        const std::size_t end = line.find('\t', tab + 1);
        EXPECT_EQ(transcriber.Phoneme(word), line.substr(tab + 1, end - tab - 1)) << word;
        ++count;
    }
    EXPECT_GT(count, 300u);
}

INSTANTIATE_TEST_SUITE_P(Tables, CheckedWordsTable,
                         testing::Values("phonetics/checked_words.tsv", "phonetics/loanwords.tsv"));

// Worker copies share the compiled rules but not the scratch space: used on two threads at
// once, each still gives every checked transcription.
TEST(CheckedWordsTest, WorkerCopiesTranscribeOnThreadsAtOnce)
{
    const std::string data = test::readFile(test::dataFile("phonetics/checked_words.tsv"));
    std::vector<std::pair<std::string, std::string>> cases;
    std::istringstream lines(data);
    for (std::string line; std::getline(lines, line);)
        cases.emplace_back(line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1));
    ASSERT_FALSE(cases.empty());
    const Transcriber original;
    const Transcriber copies[] = {original.workerCopy(), original.workerCopy()};
    std::size_t wrong[2] = {0, 0};
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < 2; ++t)
            threads.emplace_back([&, t] {
                for (int round = 0; round < 20; ++round)
                    for (const auto &[word, expected] : cases)
                        wrong[t] += copies[t].Phoneme(word) != expected;
            });
    }
    EXPECT_EQ(wrong[0], 0u);
    EXPECT_EQ(wrong[1], 0u);
}

} // namespace
} // namespace lexorama::phonetics
