#include "wordforms/ordinary_words.h"

#include "wordforms/cp1251.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lexorama::wordforms {
namespace {

TEST(OrdinaryWordsTest, KnowsEveryFormOfTheDictionaryAndNotNamesItLacks)
{
    const OrdinaryWords &words = OrdinaryWords::builtIn();
    for (const char *form : {"тесто", "теста", "мама", "еж", "ежами", "вуз", "кафе", "будто"})
        EXPECT_TRUE(words.knows(cp1251::fromUtf8(form))) << form;
    for (const char *name : {"вестерфельд", "шварценеггер", "брекенридж", "пересветовым", "ёж", "Тесто", ""})
        EXPECT_FALSE(words.knows(cp1251::fromUtf8(name))) << name;
}

TEST(OrdinaryWordsTest, RefusesDataThatIsNoFilter)
{
    const std::string header = std::string("LXBLOOM1") + '\1' + '\0' + '\0' + '\0';
    EXPECT_NO_THROW(OrdinaryWords(header + std::string(64, '\0')));
    for (const std::string &bad : {std::string(), std::string("LXBLOOM1"), "LXBLOOM2" + header.substr(8) + std::string(64, '\0'),
                                   header + std::string(63, '\0'), header + std::string(128, '\0'),
                                   std::string("LXBLOOM1") + std::string(4, '\0')})
        EXPECT_THROW(OrdinaryWords{bad}, std::runtime_error) << bad.size();
}

} // namespace
} // namespace lexorama::wordforms
