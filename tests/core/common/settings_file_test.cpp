#include "common/settings_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexorama {
namespace {

TEST(SettingsFile, RoundTripsValuesAndLists)
{
    test::TempDir dir;
    SettingsFile s;
    s.setValue("TForm1", "AutoloadDicMenuItem.Checked", "True");
    s.setList("TForm1", "UserFiles.Strings", {"PhonemesFileName=/home/u/правила.txt", "", "a=b&<c>"});
    ASSERT_EQ(s.save(dir.file("lexorama.xml")), "");

    SettingsFile back;
    ASSERT_EQ(back.load(dir.file("lexorama.xml")), "");
    EXPECT_EQ(back.value("TForm1", "AutoloadDicMenuItem.Checked"), "True");
    EXPECT_EQ(back.list("TForm1", "UserFiles.Strings"),
              (std::vector<std::string>{"PhonemesFileName=/home/u/правила.txt", "", "a=b&<c>"}));
    EXPECT_EQ(back.value("TForm1", "Missing"), std::nullopt);
    EXPECT_EQ(back.value("TOptionsForm", "x"), std::nullopt);
}

TEST(SettingsFile, MissingFileGivesNoValuesAndDamagedFileIsReported)
{
    test::TempDir dir;
    SettingsFile s;
    EXPECT_EQ(s.load(dir.file("none.xml")), "");
    test::writeFile(dir.file("bad.xml"), "<settings><window");
    EXPECT_NE(s.load(dir.file("bad.xml")), "");
    EXPECT_EQ(s.value("TForm1", "x"), std::nullopt);
}

// Line breaks and tabs in any form come back as they were, in single values and in list items.
TEST(SettingsFile, ControlCharactersInValuesSurviveSavingAndLoading)
{
    const std::vector<std::string> values{"a\rb", "a\r\nb", "a\nb", "\r", "a\tb\r\n", " lead and trail "};
    test::TempDir dir;
    SettingsFile s;
    for (std::size_t i = 0; i < values.size(); ++i)
        s.setValue("TForm1", "P" + std::to_string(i), values[i]);
    s.setList("TForm1", "List", values);
    ASSERT_EQ(s.save(dir.file("lexorama.xml")), "");

    SettingsFile back;
    ASSERT_EQ(back.load(dir.file("lexorama.xml")), "");
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.value("TForm1", "P" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(back.list("TForm1", "List"), values);
    EXPECT_EQ(back, s);
}

} // namespace
} // namespace lexorama
