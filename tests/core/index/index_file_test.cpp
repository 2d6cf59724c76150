/*
 * Tests the compressed index file: save writes a dBASE table image as one zlib stream, and load
 * inflates it, parses it and checks that it is a dictionary index. save returns an empty string on
 * success and the error text otherwise. A failed load gives one string: the path, a colon and a
 * space, then a reason. Reasons that come from parsing the table are taken from
 * Dbf7Table::fromImage at run time, not copied into the test. Each test works in its own temporary
 * directory.
 */
#include "index/index_file.h"
#include "index/dictionary_index_table.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>

namespace lexorama::index {
namespace {

std::string zlibStream(const std::string &bytes)
{
    // compressBound gives the worst-case output size, so compress2 cannot run out of room. It then
    // sets size to the real length, and the string is cut down to that length.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                        reinterpret_cast<const Bytef *>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION),
              Z_OK);
    out.resize(size);
    return out;
}

// дом in a.pls and b.pls, кот in a.pls, and a row with only its written form.
Dbf7Table threeDictionaryRows()
{
    Dbf7Table table = makeDictionaryIndexTable();
    table.setLastUpdate(DbfDate{124, 5, 17});
    EXPECT_FALSE(table.append({"дом", "d o m", "a.pls"}));
    EXPECT_FALSE(table.append({"кот", "k o t", "a.pls"}));
    EXPECT_FALSE(table.append({"дом", "d o0 m", "b.pls"}));
    // This row gives only the first field, so the test below expects its phoneme to read back as
    // an empty string.
    EXPECT_FALSE(table.append({"ёж"}));
    return table;
}

TEST(IndexFile, SavedTableLoadsBackWithItsFieldsRowsAndDriver)
{
    test::TempDir dir;
    const std::string path = dir.file(std::string(IndexFile::kFileName));
    const Dbf7Table table = threeDictionaryRows();

    ASSERT_EQ(IndexFile::save(table, path), "");
    const Dbf7Table::ReadResult read = IndexFile::load(path);

    ASSERT_TRUE(read.ok()) << read.error;
    const Dbf7Table &back = *read.table;
    EXPECT_EQ(back.languageDriver(), DbfLanguageDriver::russianWindows());
    ASSERT_EQ(back.fields().size(), 3u);
    EXPECT_EQ(back.fields()[kGrapheme].name, "grapheme");
    ASSERT_EQ(back.recordCount(), 4u);
    // Row 2 is the third append, the second дом, which came from b.pls.
    EXPECT_EQ(back.value(2, kGrapheme), "дом");
    EXPECT_EQ(back.value(2, kLexname), "b.pls");
    EXPECT_EQ(back.value(3, kPhoneme), "");
    // Equal images also cover the header and padding bytes that the field-by-field checks above do
    // not reach.
    EXPECT_EQ(back.image(), table.image());
}

TEST(IndexFile, FileIsOneZlibStreamOfTheImageAtBestCompression)
{
    test::TempDir dir;
    const std::string path = dir.file("IndexPLS.ind");
    const Dbf7Table table = threeDictionaryRows();
    ASSERT_EQ(IndexFile::save(table, path), "");

    const std::string bytes = test::readFile(path);

    ASSERT_GE(bytes.size(), 2u);
    // These two bytes are the zlib header of a stream written at the best compression level.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xDA);
    // The buffer is exactly as long as the image, so uncompress returning Z_OK with equal contents
    // shows the stream inflates to that image and nothing more.
    std::string image(table.image().size(), '\0');
    uLongf size = image.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(image.data()), &size,
                         reinterpret_cast<const Bytef *>(bytes.data()), bytes.size()),
              Z_OK);
    EXPECT_EQ(image, table.image());
}

TEST(IndexFile, DamagedFilesAreRefusedWithTheFileNamedAndTheReason)
{
    const std::string image = threeDictionaryRows().image();
    const std::string stream = zlibStream(image);
    // Cutting 200 bytes off the image still leaves a valid zlib stream, only of a broken table.
    // The refusal must therefore come from the table parser, whose own message is expected.
    const std::string shortImage = image.substr(0, image.size() - 200);
    const auto imageOf = [](std::vector<DbfField> fields) {
        return Dbf7Table(std::move(fields), DbfLanguageDriver::russianWindows()).image();
    };
    const std::string oneField = imageOf({{"grapheme", 'C', 70, true}});
    std::string noField = oneField.substr(0, 68) + "\x0D\x1A"; // the header alone: a record of the flag only
    // Bytes 8 and 10 hold the dBASE header length and record length. 69 is the 68 kept bytes plus
    // the 0x0D terminator, and 1 is the deletion-flag byte alone.
    noField[8] = 69;
    noField[10] = 1;
    const std::string otherType =
        imageOf({{"grapheme", 'C', 70, true}, {"phoneme", 'N', 50, false}, {"lexname", 'C', 30, false}});
    Dbf7Table damagedTexts = threeDictionaryRows();
    // With this trailer appended to the image, the loader finds a block that it reports as cut
    // short.
    damagedTexts.setTrailer("LXFULL1\n\x01");
    const struct {
        const char *what;
        std::optional<std::string> bytes; // none: no file at all
        std::string reason;
    } rows[] = {
        {"missing", std::nullopt, std::strerror(ENOENT)},
        {"empty", "", "Файл пуст."},
        {"not zlib", "grapheme,phoneme,lexname\n", "Это не поток zlib, или он повреждён (incorrect header check)."},
        {"truncated stream", stream.substr(0, stream.size() / 2), "Поток zlib обрезан."},
        {"check sum broken", stream.substr(0, stream.size() - 1) + '\x55', "Это не поток zlib, или он повреждён (incorrect data check)."},
        {"bytes after the stream", stream + "x", "После конца потока zlib есть лишние байты."},
        {"damaged image", zlibStream(shortImage), Dbf7Table::fromImage(shortImage).error},
        {"not a table", zlibStream("hello"), Dbf7Table::fromImage("hello").error},
        {"no field", zlibStream(noField), "Это не индекс словарей: поле 1 таблицы dBASE должно быть символьным полем grapheme."},
        {"one field", zlibStream(oneField), "Это не индекс словарей: поле 2 таблицы dBASE должно быть символьным полем phoneme."},
        {"a field of another type", zlibStream(otherType),
         "Это не индекс словарей: поле 2 таблицы dBASE должно быть символьным полем phoneme."},
        {"damaged full texts", zlibStream(damagedTexts.image()), "Блок полных значений индекса обрезан."},
    };
    // A fresh directory per case means the "missing" row really has no file at that path.
    for (const auto &row : rows) {
        test::TempDir dir;
        const std::string path = dir.file("IndexPLS.ind");
        if (row.bytes)
            test::writeFile(path, *row.bytes);

        const Dbf7Table::ReadResult read = IndexFile::load(path);

        EXPECT_FALSE(read.ok()) << row.what;
        // Every refusal names the file first, so the same reason text is checked for all rows.
        EXPECT_EQ(read.error, path + ": " + row.reason) << row.what;
    }
}

TEST(IndexFile, AStreamThatInflatesPastTheLimitIsRefused)
{
    test::TempDir dir;
    const std::string path = dir.file("IndexPLS.ind");
    test::writeFile(path, zlibStream(std::string(100000, '\0')));

    // 100000 zero bytes inflate past a limit of 99999, so load refuses them before parsing any
    // table.
    EXPECT_EQ(IndexFile::load(path, 99999).error,
              path + ": Поток zlib распаковывается больше чем в 99999 байт.");
    // With a limit of exactly 100000 the stream is accepted, so the limit is inclusive. The error
    // then comes from parsing zeros as a table.
    EXPECT_EQ(IndexFile::load(path, 100000).error, path + ": " + Dbf7Table::fromImage(std::string(100000, '\0')).error);
}

// A name of 250 bytes leaves no room for the writer's temporary name beside it, even for root.
TEST(IndexFile, AFailedSaveLeavesTheOldFileAsItWas)
{
    test::TempDir dir;
    const std::string path = dir.file(std::string(250, 'i'));
    test::writeFile(path, "old");

    const std::string error = IndexFile::save(threeDictionaryRows(), path);

    // The error carries the system's text for ENAMETOOLONG.
    EXPECT_NE(error.find(std::strerror(ENAMETOOLONG)), std::string::npos) << error;
    EXPECT_EQ(test::readFile(path), "old");
    // Only the old file is left in the directory, so no temporary file stays behind after the
    // failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

} // namespace
} // namespace lexorama::index
