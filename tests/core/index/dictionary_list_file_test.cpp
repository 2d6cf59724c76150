/*
 * Checks the plain-text list of dictionary paths: parse splits bytes into lines, writing joins
 * them, and reading reports failures. Parsing drops a leading UTF-8 byte-order mark and the CR of
 * CRLF line ends. It keeps blanks and empty lines inside the list, and a final line end adds no
 * extra line. A written list has one path per LF-ended line and reads back unchanged.
 */
#include "index/dictionary_list_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace lexorama::index {
namespace {

using Lines = std::vector<std::string>;

// name becomes the suffix of the parameterised test's name.
struct ParseCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

class DictionaryListParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DictionaryListParse, GivesOnePathPerLine)
{
    EXPECT_EQ(DictionaryListFile::parse(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryListParse,
    testing::Values(ParseCase{"Empty", "", {}},
                    ParseCase{"NoFinalLineEnd", "/d/a.pls\n/d/b.pls", {"/d/a.pls", "/d/b.pls"}},
                    ParseCase{"FinalLineEnd", "/d/a.pls\n/d/b.pls\n", {"/d/a.pls", "/d/b.pls"}},
                    ParseCase{"Crlf", "C:\\d\\a.pls\r\nC:\\d\\b.pls\r\n", {"C:\\d\\a.pls", "C:\\d\\b.pls"}},
                    ParseCase{"ByteOrderMark", "\xEF\xBB\xBF/д/словарь.pls\n", {"/д/словарь.pls"}},
                    ParseCase{"EmptyLineInsideStays", "/a.pls\n\n/b.pls\n", {"/a.pls", "", "/b.pls"}},
                    ParseCase{"BlanksKept", " /a b.pls \n", {" /a b.pls "}},
                    ParseCase{"OnlyALineEnd", "\n", {""}}),
    [](const testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

TEST(DictionaryListFile, WrittenListReadsBackInOrder)
{
    test::TempDir dir;
    const Lines paths{"/d/b.pls", "/d/словарь.pls", "/d/a.pls"};
    const std::string file = dir.file("list.cfg");
    // write returns an empty string when it succeeds.
    ASSERT_EQ(DictionaryListFile::write(file, paths), "");
    EXPECT_EQ(test::readFile(file), "/d/b.pls\n/d/словарь.pls\n/d/a.pls\n");
    const DictionaryListFile::ReadResult read = DictionaryListFile::read(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.paths, paths);
}

TEST(DictionaryListFile, UnreadableFileGivesTheSystemsReason)
{
    test::TempDir dir;
    const struct {
        std::string path;
        int error;
    } cases[] = {{dir.file("none.cfg"), ENOENT}, {dir.path(), EISDIR}};
    for (const auto &c : cases) {
        const DictionaryListFile::ReadResult read = DictionaryListFile::read(c.path);
        // The message is "ERROR: ", the path, then the system's text for the error number.
        EXPECT_EQ(read.error, "ERROR: " + c.path + ": " + std::strerror(c.error));
        EXPECT_TRUE(read.paths.empty());
    }
}

} // namespace
} // namespace lexorama::index
