#include "support/temp_dir.h"
#include "wordforms/cp1251.h"
#include "wordforms/stress_marks.h"
#include "wordforms/word_forms_module.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace lexorama::wordforms {
namespace {

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// The school orthoepic minimum (generators/wordforms/orthoepic_minimum.txt): each row names a
// lemma, a form as the editor shows it (звонИт, понятА, свЁкла) and where that form stands in
// the lemma's first dictionary line; every listed place must hold exactly that main stress
// (a secondary stress, as in г`азопровОд, is no part of the norm).
TEST(OrthoepicMinimum, BuiltInDictionaryStressesTheListedFormsByTheNorm)
{
    const std::string data = test::readFile(test::dataFile("wordforms/orthoepic_minimum.tsv"));
    ASSERT_FALSE(data.empty());
    WordFormsModule module;
    const SclonForms &dictionary = module.dictionary();
    ASSERT_FALSE(dictionary.empty()) << module.dictionaryProblem();
    std::size_t rows = 0;
    for (const std::string &row : split(data, '\n')) {
        if (row.empty() || row.front() == '#')
            continue;
        const std::vector<std::string> fields = split(row, '\t');
        ASSERT_EQ(fields.size(), 3u) << row;
        const auto line = dictionary.findUtf8(fields[0]);
        ASSERT_TRUE(line.has_value()) << fields[0];
        const std::vector<std::string> forms = split(std::string(dictionary.forms(*line)), ',');
        for (const std::string &position : split(fields[2], ',')) {
            const std::size_t index = std::stoul(position) - 1;
            ASSERT_LT(index, forms.size()) << row;
            EXPECT_EQ(cp1251::toUtf8(stripStressMarks(markStress(forms[index]))), fields[1])
                << fields[0] << " #" << position;
        }
        ++rows;
    }
    EXPECT_GT(rows, 300u);
}

} // namespace
} // namespace lexorama::wordforms
