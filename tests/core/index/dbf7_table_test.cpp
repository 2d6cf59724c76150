/*
 * Checks the dBASE level 7 tables that back the dictionary index: the byte image the table writes,
 * reading an image back, how values are cut to field widths, which records are refused, and how
 * damaged or cut images fail with a message. Most tests build a table in memory, take its image()
 * and feed it to fromImage(), so writing and reading check each other. Two tests read files from
 * the test data folder, so reading is also checked against images this code did not write.
 * smallTable() is the fixed input whose exact bytes several tests count on.
 */
#include "index/dbf7_table.h"
#include "index/dictionary_index_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace lexorama::index {
namespace {

using namespace std::string_literals;

// The header stores these three numbers as its bytes 1 to 3, which the layout test expects
// literally.
const DbfDate kMay17th2024{124, 5, 17};

// Reads the whole file as raw bytes; a missing file gives an empty string, which fromImage refuses
// as too short.
std::string dataFile(const std::string &name)
{
    std::ifstream in(std::string(LEXORAMA_TEST_DATA) + "/index/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two character fields, w C(4) required and x C(2), with the rows ("ab", "c") and ("д", "").
Dbf7Table smallTable()
{
    // The second row gives no value for x, so x is stored as blanks. "д" takes two bytes in UTF-8
    // and is padded to the four bytes of w.
    Dbf7Table table({{"w", 'C', 4, true}, {"x", 'C', 2, false}}, DbfLanguageDriver::russianWindows(),
                    kMay17th2024);
    EXPECT_FALSE(table.append({"ab", "c"}));
    EXPECT_FALSE(table.append({"д"}));
    return table;
}

std::string zeros(std::size_t n)
{
    return std::string(n, '\0');
}

TEST(Dbf7Table, ImageHasTheLevel7Layout)
{
    // Byte 0 is checked as the level byte, and bytes 4 to 7 hold the record count that deleteAll
    // clears.
    const std::string header = "\x04\x7C\x05\x11"s // level 7, 2024-05-17
                               "\x02\x00\x00\x00"s // 2 records
                               "\xA5\x00"s         // header: 68 + 2 * 48 + 1 = 165 bytes
                               "\x07\x00"s         // record: flag + 4 + 2 bytes
                               + zeros(17) + "\xC9"s + zeros(2) + "DB1251RU0" + zeros(23) + zeros(4);
    const std::string descriptors = "w" + zeros(31) + "C\x04" + zeros(14) //
                                    + "x" + zeros(31) + "C\x02" + zeros(14) + "\x0D";
    // Each record starts with a blank deletion flag, and its values are padded with blanks. The
    // single byte after the last record is the end marker. That makes 165 + 2 * 7 + 1 = 180 bytes
    // in all.
    const std::string records = " ab  c "s + " \xD0\xB4    "s + "\x1A";

    EXPECT_EQ(smallTable().image(), header + descriptors + records);
}

TEST(Dbf7Table, ImageReadsBackAsTheSameTable)
{
    Dbf7Table table = makeDictionaryIndexTable();
    table.setLastUpdate(kMay17th2024);
    ASSERT_FALSE(table.append({"дом", "d o m", "a.pls"}));
    ASSERT_FALSE(table.append({"кот", "", "b.pls"}));
    ASSERT_FALSE(table.append({"ёж"}));

    const auto read = Dbf7Table::fromImage(table.image());

    ASSERT_TRUE(read.ok()) << read.error;
    const Dbf7Table &back = *read.table;
    EXPECT_EQ(back.languageDriver(), DbfLanguageDriver::russianWindows());
    EXPECT_EQ(back.lastUpdate(), kMay17th2024);
    ASSERT_EQ(back.fields().size(), 3u);
    EXPECT_EQ(back.fields()[kLexname].name, "lexname");
    EXPECT_EQ(back.fields()[kGrapheme].width, 70);
    ASSERT_EQ(back.recordCount(), 3u);
    EXPECT_EQ(back.value(0, kPhoneme), "d o m");
    EXPECT_EQ(back.value(1, kLexname), "b.pls");
    EXPECT_EQ(back.value(2, kGrapheme), "ёж");
    EXPECT_EQ(back.value(2, kLexname), "");
    EXPECT_EQ(back.image(), table.image());
}

// The field is 5 bytes wide. "абв" needs 6 bytes in UTF-8, so only "аб" (4 bytes) fits, followed
// by one blank. "аaб" needs exactly 2 + 1 + 2 = 5 bytes and fits whole.
TEST(Dbf7Table, ValuesAreCutAtTheLastWholeCharacterThatFits)
{
    const struct {
        std::string given;
        std::string field; // the stored bytes of the field
    } rows[] = {
        {"абв", "аб "},
        {"аa" "б", "аaб"},
        {"abcdefg", "abcde"},
        {"ab", "ab   "},
    };
    for (const auto &row : rows) {
        Dbf7Table table({{"w", 'C', 5, false}}, DbfLanguageDriver::russianWindows(), kMay17th2024);
        ASSERT_FALSE(table.append({row.given}));
        const std::string image = table.image();
        // The field starts one byte after the header, behind the deletion flag.
        EXPECT_EQ(image.substr(table.headerSize() + 1, 5), row.field) << row.given;
        // value() gives the stored bytes without their trailing blanks.
        EXPECT_EQ(table.value(0, 0), row.field.substr(0, row.field.find_last_not_of(' ') + 1)) << row.given;
    }
}

TEST(Dbf7Table, RefusesARecordWithoutItsRequiredFieldOrWithTooManyValues)
{
    Dbf7Table table = makeDictionaryIndexTable();
    EXPECT_EQ(table.append({"", "f", "a.pls"}), "Field grapheme is required, but not supplied.");
    // A value of blanks only counts as not supplied.
    EXPECT_EQ(table.append({"   "}), "Field grapheme is required, but not supplied.");
    EXPECT_TRUE(table.append({"a", "b", "c", "d"}).has_value());
    // None of the refused appends added a record.
    EXPECT_EQ(table.recordCount(), 0u);
    // Field names are found regardless of letter case, and an unknown name gives an empty result.
    EXPECT_EQ(table.fieldIndex("GRAPHEME"), kGrapheme);
    EXPECT_FALSE(table.fieldIndex("grapheme2"));
}

TEST(Dbf7Table, DeleteAllLeavesAnEmptyTable)
{
    Dbf7Table table = smallTable();
    table.deleteAll();
    const std::string image = table.image();
    EXPECT_EQ(table.recordCount(), 0u);
    // What is left is the header plus the end marker.
    EXPECT_EQ(image.size(), table.headerSize() + 1);
    EXPECT_EQ(image.substr(4, 4), zeros(4));
    ASSERT_FALSE(table.append({"x"}));
    EXPECT_EQ(table.value(0, 0), "x");
}

TEST(Dbf7Table, ReadsATableWrittenByDbase7)
{
    const auto read = Dbf7Table::fromImage(dataFile("ruby-dbf_dbase_8c.dbf"));

    ASSERT_TRUE(read.ok()) << read.error;
    const Dbf7Table &table = *read.table;
    EXPECT_EQ(table.languageDriver(), (DbfLanguageDriver{0, "DB437US0"}));
    const char *names[] = {"ID", "Name", "Species", "Length CM", "Description", "OLE Graphic"};
    const char types[] = {'+', 'C', 'C', 'N', 'M', 'G'};
    const int widths[] = {4, 30, 40, 20, 10, 10};
    ASSERT_EQ(table.fields().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(table.fields()[i].name, names[i]);
        EXPECT_EQ(table.fields()[i].type, types[i]);
        EXPECT_EQ(table.fields()[i].width, widths[i]);
    }
    // The header size is computed from the fields, 68 + 6 * 48 + 1 = 357, not taken from the file.
    EXPECT_EQ(table.headerSize(), 68u + 6 * 48 + 1); // what we would write; the file's is 869
    ASSERT_EQ(table.recordCount(), 10u);
    // This field's value comes back as its raw stored bytes.
    EXPECT_EQ(table.value(0, 0), "\x80\x00\x00\x01"s);
    EXPECT_EQ(table.value(0, 1), "Clown Triggerfish");
    EXPECT_EQ(table.value(0, 2), "Ballistoides conspicillum");
    EXPECT_EQ(table.value(1, 1), "Giant Maori Wrasse");
    EXPECT_EQ(table.value(9, 2), "Thalassoma bifasciatum");
    EXPECT_FALSE(table.isDeleted(0));
}

TEST(Dbf7Table, ReadsTheDeletionFlag)
{
    const auto read = Dbf7Table::fromImage(dataFile("handmade_l7_cp866.dbf"));

    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.table->languageDriver(), (DbfLanguageDriver{0x26, "DB866RU0"}));
    ASSERT_EQ(read.table->recordCount(), 3u);
    EXPECT_FALSE(read.table->isDeleted(0));
    EXPECT_TRUE(read.table->isDeleted(1));
    EXPECT_EQ(read.table->value(1, 0), "\xE3\xA4\xA0\xAB\xA5\xAD\xAE"); // "удалено" in code page 866
}

// what labels a failing case, apply spoils a good image in place, and error is the message
// fromImage must give.
struct Damage {
    const char *what;
    std::function<void(std::string &)> apply;
    const char *error;
};

void setByte(std::string &image, std::size_t at, unsigned value)
{
    // Writes one raw byte; the tests below use it to put a wrong value at a known header offset.
    image[at] = static_cast<char>(value);
}

TEST(Dbf7Table, RefusesADamagedImage)
{
    // Offsets: 8 is the header size, 164 the last header byte where the terminator stands, and 68
    // + 48 the name of the second descriptor. 68 + 33 is the width of the first, after its 32-byte
    // name and its type byte. 10 is the record size and 4 the count. Cutting 3 bytes drops the
    // marker and part of the second record, so only one whole record remains.
    const Damage damages[] = {
        {"empty", [](std::string &s) { s.clear(); },
         "Таблица dBASE слишком коротка: 0 байт, а одному заголовку нужно 68."},
        {"cut in the header", [](std::string &s) { s.resize(67); },
         "Таблица dBASE слишком коротка: 67 байт, а одному заголовку нужно 68."},
        {"level 5", [](std::string &s) { setByte(s, 0, 0x03); },
         "Это не таблица dBASE 7: байт версии 0x03."},
        {"header of 68 bytes", [](std::string &s) { setByte(s, 8, 68); },
         "Размер заголовка dBASE 68 не подходит к таблице из 180 байт."},
        {"header past the end", [](std::string &s) { setByte(s, 8, 181); },
         "Размер заголовка dBASE 181 не подходит к таблице из 180 байт."},
        {"terminator missing", [](std::string &s) { setByte(s, 164, 0); },
         "Описания полей dBASE выходят за размер заголовка 165 (нет 0x0D после 2 полей)."},
        {"field without a name", [](std::string &s) { setByte(s, 68 + 48, 0); },
         "Описание поля dBASE 2 повреждено: нет имени."},
        {"field without a width", [](std::string &s) { setByte(s, 68 + 33, 0); },
         "Описание поля dBASE 1 повреждено: нет ширины."},
        {"record size too large", [](std::string &s) { setByte(s, 10, 8); },
         "Размер записи dBASE 8 не совпадает с её полями: они занимают 7 байт вместе с признаком удаления."},
        {"one record more", [](std::string &s) { setByte(s, 4, 3); },
         "Таблица dBASE обрезана: заголовок насчитывает записей 3, а за ним следует только 2."},
        {"record count near 2^32", [](std::string &s) { s.replace(4, 4, "\xFF\xFF\xFF\xFF"); },
         "Таблица dBASE обрезана: заголовок насчитывает записей 4294967295, а за ним следует только 2."},
        {"last record cut", [](std::string &s) { s.resize(s.size() - 3); },
         "Таблица dBASE обрезана: заголовок насчитывает записей 2, а за ним следует только 1."},
    };
    for (const Damage &damage : damages) {
        // Each case starts again from a fresh, unspoilt 180-byte image.
        std::string image = smallTable().image();
        ASSERT_EQ(image.size(), 180u);
        damage.apply(image);
        const auto read = Dbf7Table::fromImage(image);
        EXPECT_FALSE(read.ok()) << damage.what;
        EXPECT_EQ(read.error, damage.error) << damage.what;
    }
}

TEST(Dbf7Table, EveryCutImageIsRefusedUnlessOnlyTheEndMarkerIsMissing)
{
    const std::string image = smallTable().image();
    // Every prefix at least two bytes short of the whole image must be refused.
    for (std::size_t size = 0; size + 1 < image.size(); ++size)
        EXPECT_FALSE(Dbf7Table::fromImage(image.substr(0, size)).ok()) << size;
    // Only the end marker may be missing: the table still reads, and writing it again puts the
    // marker back.
    const auto withoutMarker = Dbf7Table::fromImage(image.substr(0, image.size() - 1));
    ASSERT_TRUE(withoutMarker.ok());
    EXPECT_EQ(withoutMarker.table->image(), image);
}

} // namespace
} // namespace lexorama::index
