// The dictionary index image as another dBASE 7 reader sees it: Free Pascal's TDbf, run through a
// small dump program compiled on the spot. Skipped where no Free Pascal compiler is installed.
#include "common/feedback.h"
#include "index/dictionary_index_table.h"
#include "index/index_builder.h"
#include "index/index_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <sstream>

namespace lexorama::index {
namespace {

// Splits PATH on ':' and tries each non-empty folder for an executable file of that name; an unset
// PATH reads as empty and gives false.
bool onPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

/// What a command prints on its output.
std::string outputOf(const std::string &command)
{
    // Reads the pipe in 4096-byte blocks until fread returns 0. If popen fails the result is
    // empty, and the exit status is not checked, so a failing dump shows only as different output.
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// length goes in as the buffer size and comes back as the bytes written, which the resize keeps. A
// stream that inflates to more than size makes uncompress fail, and the expectation reports it.
std::string inflated(const std::string &stream, std::size_t size)
{
    std::string image(size, '\0');
    uLongf length = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(image.data()), &length,
                         reinterpret_cast<const Bytef *>(stream.data()), stream.size()),
              Z_OK);
    image.resize(length);
    return image;
}

/// A row as the dump program prints it: a blank field reads as null.
std::string dumpLine(const Dbf7Table &table, std::uint32_t row)
{
    // Mirrors the dump program's line: four spaces, then per column the upper-cased field name. An
    // empty value prints as <null> followed by one space, any other value is followed by " | ".
    std::string line = "    ";
    for (const std::size_t column : {kGrapheme, kPhoneme, kLexname}) {
        std::string name = table.fields()[column].name;
        for (char &c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string_view value = table.value(row, column);
        line += value.empty() ? name + "=<null> " : name + "=" + std::string(value) + " | ";
    }
    return line;
}

TEST(IndependentReader, FreePascalTDbfReadsTheSavedIndexImageWithTheSameRows)
{
    if (!onPath("fpc"))
        GTEST_SKIP() << "no Free Pascal compiler (fpc) on PATH";
    test::TempDir dir;
    std::filesystem::copy_file(test::dataFile("index/dbf7dump.pas"), dir.file("dbf7dump.pas"));
    // The compiler runs inside the temp dir with -FE. so the dump program lands beside its source;
    // its messages go to fpc.log, shown when the exit status is not 0.
    const std::string compile = "cd '" + dir.path() + "' && fpc -O1 -FE. dbf7dump.pas > fpc.log 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << test::readFile(dir.file("fpc.log"));

    // a.pls gives three rows, one of them without a phoneme and one with non-ASCII letters after
    // long ASCII runs; the second file has a name longer than the 30-byte name field.
    test::writeFile(dir.file("a.pls"), "<lexicon><lexeme><grapheme>дом</grapheme><phoneme>dˈom</phoneme></lexeme>"
                                       "<lexeme><grapheme>ёж</grapheme></lexeme>"
                                       "<lexeme><grapheme>" + std::string(40, 'a') + "ёлка</grapheme><phoneme>"
                                       + std::string(30, 'p') + "ˈjɵlkə</phoneme></lexeme></lexicon>");
    test::writeFile(dir.file("словарь_с_очень_длинным_именем.pls"),
                    "<lexicon><lexeme><grapheme>дом</grapheme><phoneme>dəm</phoneme></lexeme></lexicon>");
    SilentFeedback silent;
    const IndexBuilder::Result built =
        IndexBuilder::build({dir.file("a.pls"), dir.file("словарь_с_очень_длинным_именем.pls")}, silent);
    const Dbf7Table &table = built.index.table();
    ASSERT_EQ(IndexFile::save(table, dir.file("IndexPLS.ind")), "");
    // The saved index file is a zlib stream of the table image; inflating it to the image's size
    // gives the plain dBASE 7 file the dump program reads.
    test::writeFile(dir.file("indexdic.dbf"), inflated(test::readFile(dir.file("IndexPLS.ind")), table.image().size()));

    // The language name is followed by the zero bytes that fill its fixed field. RecordCount is 4,
    // from the four lexemes with a grapheme.
    std::string expected = "TableLevel=7 LanguageID=$C9 LanguageStr=DB1251RU0" + std::string(23, '\0') // the name's zero filling
        + " CodePage=1251 RecordCount=4\n"
          "FIELD GRAPHEME type=C size=70 prec=0\n"
          "FIELD PHONEME type=C size=50 prec=0\n"
          "FIELD LEXNAME type=C size=30 prec=0\n";
    // The expected rows come from this build's own stored values, so the other reader is compared
    // with the table itself, not with fixed texts.
    for (std::uint32_t row = 0; row < table.recordCount(); ++row)
        expected += dumpLine(table, row) + "\n";
    expected += "read 4 records\n";
    EXPECT_EQ(outputOf("'" + dir.file("dbf7dump") + "' '" + dir.file("indexdic.dbf") + "'"), expected);
}

} // namespace
} // namespace lexorama::index
