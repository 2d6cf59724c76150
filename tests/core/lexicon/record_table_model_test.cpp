// The lexicon table against a plain model of its records (TableModelRun): a fixed set of random
// operation sequences, and the fuzz target's kept inputs.
#include "support/table_model_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace lexorama::lexicon {
namespace {

TEST(RecordTableModel, RandomOperationSequencesKeepEveryRecord)
{
    std::mt19937 random(20261213);
    for (int run = 0; run < 60; ++run) {
        std::string operations(300, '\0');
        for (char &byte : operations)
            byte = static_cast<char>(random() & 0xFF);
        test::TempDir dir;
        EXPECT_EQ(test::TableModelRun(dir.path()).run(operations), "") << "run " << run;
    }
}

TEST(RecordTableModel, TheFuzzTargetsKeptInputsHold)
{
    const std::filesystem::path fuzz = std::filesystem::path(test::dataFile("")) / "../../fuzz";
    for (const char *folder : {"corpus/record_table_model", "crashes/record_table_model"}) {
        std::error_code missing;
        for (const auto &entry : std::filesystem::directory_iterator(fuzz / folder, missing)) {
            test::TempDir dir;
            EXPECT_EQ(test::TableModelRun(dir.path()).run(test::readFile(entry.path().string())), "")
                << entry.path().filename();
        }
    }
}

} // namespace
} // namespace lexorama::lexicon
