// Files of other programs keep everything the record fields cannot hold: saving gives back the
// same elements, attributes, texts, comments and processing instructions in the same order, and
// edits of the fields land in the elements that gave them.
#include "common/feedback.h"
#include "lexicon/copy_by_name.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"
#include "support/xml_information.h"

#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

const std::string kForeignRoot = "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" "
                                 "alphabet=\"ipa\" xml:lang=\"ru-RU\">";

std::string foreign(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kForeignRoot + "\n" + body + "\n</lexicon>\n";
}

void loadPls(RecordTable &table, const std::string &bytes)
{
    auto result = PlsReader::readBytes(bytes, "in.pls");
    ASSERT_TRUE(result.ok()) << result.error;
    SilentFeedback silent;
    appendPls(table, std::move(result), silent);
}

std::string plsWriterOutput(const RecordTable &table)
{
    return PlsWriter::write(table, false, "01.01.2000");
}

struct KeepCase {
    const char *name;
    std::string file;
};

class PlsKeepsMarkup : public ::testing::TestWithParam<KeepCase> {};

TEST_P(PlsKeepsMarkup, SavesTheSameInformationTwice)
{
    RecordTable table(lexiconLayout());
    loadPls(table, GetParam().file);
    const std::string once = plsWriterOutput(table);
    EXPECT_EQ(test::xmlInformation(once), test::xmlInformation(GetParam().file)) << once;

    RecordTable again(lexiconLayout());
    loadPls(again, once);
    EXPECT_EQ(plsWriterOutput(again), once);
}

INSTANTIATE_TEST_SUITE_P(Foreign, PlsKeepsMarkup, ::testing::Values(
    KeepCase{"FourthGraphemeAndEarlierPhonemes", foreign(
        "<lexeme><grapheme>a</grapheme><grapheme>b</grapheme><grapheme>c</grapheme><grapheme>d</grapheme>"
        "<phoneme>1</phoneme><phoneme alphabet=\"x-sampa\">2</phoneme><phoneme prefer=\"true\">3</phoneme></lexeme>")},
    KeepCase{"ExamplesAttributesCommentsAndInstructions", foreign(
        "<lexeme xml:id=\"l1\" role=\"claws:VVI\"><!-- verb --><grapheme>read</grapheme><?tool keep?>"
        "<alias prefer=\"true\">reed</alias><example>I read books.</example><example>Read it.</example></lexeme>")},
    KeepCase{"MetaAndMetadataBeforeTheEntries", foreign(
        "<meta name=\"author\" content=\"A &amp; B\"/><metadata><rdf:RDF xmlns:rdf=\"urn:rdf\"><rdf:Description>"
        "x</rdf:Description></rdf:RDF></metadata><!-- words --><lexeme><grapheme>a</grapheme></lexeme>")},
    KeepCase{"NodesBetweenAndAfterEntries", foreign(
        "<lexeme><grapheme>a</grapheme></lexeme><!-- B --><lexeme/><?pi x?><lexeme><grapheme>b</grapheme></lexeme>"
        "<!-- end -->")},
    KeepCase{"StrayElementAfterTheFirstEntry",
             foreign("<lexeme><grapheme>a</grapheme></lexeme><meta>text</meta>")},
    KeepCase{"ElementsWithoutTextAndMixedContent", foreign(
        "<lexeme><alias><!--x--></alias><grapheme>w</grapheme><phoneme>p<x:b xmlns:x=\"urn:x\">q</x:b>r</phoneme>"
        "</lexeme><lexeme>text <grapheme>g</grapheme> more</lexeme>")},
    KeepCase{"Prolog", "<?xml version=\"1.0\" standalone=\"yes\"?>\n<!DOCTYPE lexicon>\n<!-- made by hand -->\n"
                       + kForeignRoot + "<lexeme><grapheme>a</grapheme></lexeme></lexicon>\n<!-- after -->\n"},
    KeepCase{"PrefixedNamesAndEmptyRoot",
             "<pls:lexicon xmlns:pls=\"http://www.w3.org/2005/01/pronunciation-lexicon\" version='1.0'/>"},
    KeepCase{"OwnRootWithExtraNodes", PlsWriter::write(RecordTable(lexiconLayout()), false, "01.01.2000").insert(
        PlsWriter::write(RecordTable(lexiconLayout()), false, "01.01.2000").rfind("</lexicon>"),
        "<lexeme><grapheme>a</grapheme><example>e</example></lexeme><!-- tail -->")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlsLossless, ForeignRootStartTagIsKeptAsItStoodWithoutDateComment)
{
    RecordTable table(lexiconLayout());
    loadPls(table, "<lexicon version='1.0'\n   xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\"\n"
                "   alphabet=\"ipa\" xml:lang=\"ru-RU\"><lexeme><grapheme>a</grapheme></lexeme></lexicon>");
    EXPECT_EQ(plsWriterOutput(table), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                            "<lexicon version='1.0'\r\n   xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\"\r\n"
                            "   alphabet=\"ipa\" xml:lang=\"ru-RU\">\r\n"
                            "  <lexeme>\r\n    <grapheme>a</grapheme>\r\n  </lexeme>\r\n"
                            "</lexicon>\r\n");
}

const std::string kEntry = foreign(
    "<lexeme role=\"n\"><grapheme>a</grapheme><grapheme>b</grapheme><grapheme>c</grapheme><grapheme>d</grapheme>"
    "<phoneme>old</phoneme><phoneme alphabet=\"x-sampa\">p</phoneme><alias prefer=\"true\">al</alias>"
    "<example>ex</example></lexeme>");

// What is written inside the root.
std::string savedEntry(const RecordTable &table)
{
    const std::string all = plsWriterOutput(table);
    const std::size_t start = all.find(">\r\n", all.find("<lexicon")) + 3;
    return all.substr(start, all.rfind("</lexicon>") - start);
}

struct FieldEditCase {
    const char *name;
    std::vector<std::pair<LexiconField, std::optional<std::string>>> edits;
    std::string entry;
};

class PlsFieldEdits : public ::testing::TestWithParam<FieldEditCase> {};

TEST_P(PlsFieldEdits, LandInTheElementsThatGaveTheFields)
{
    RecordTable table(lexiconLayout());
    loadPls(table, kEntry);
    table.first();
    table.edit();
    for (const auto &[field, value] : GetParam().edits)
        table.setStored(field, value ? std::optional<std::string_view>(*value) : std::nullopt);
    table.post();
    EXPECT_EQ(savedEntry(table), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Edits, PlsFieldEdits, ::testing::Values(
    FieldEditCase{"Unchanged", {},
             "  <lexeme role=\"n\">\r\n    <grapheme>a</grapheme>\r\n    <grapheme>b</grapheme>\r\n"
             "    <grapheme>c</grapheme>\r\n    <grapheme>d</grapheme>\r\n    <phoneme>old</phoneme>\r\n"
             "    <phoneme alphabet=\"x-sampa\">p</phoneme>\r\n    <alias prefer=\"true\">al</alias>\r\n"
             "    <example>ex</example>\r\n  </lexeme>\r\n"},
    FieldEditCase{"NewValuesKeepAttributes", {{PhonemeField, "new"}, {Alias, "a&b"}, {Grapheme2, "B"}},
             "  <lexeme role=\"n\">\r\n    <grapheme>a</grapheme>\r\n    <grapheme>B</grapheme>\r\n"
             "    <grapheme>c</grapheme>\r\n    <grapheme>d</grapheme>\r\n    <phoneme>old</phoneme>\r\n"
             "    <phoneme alphabet=\"x-sampa\">new</phoneme>\r\n    <alias prefer=\"true\">a&amp;b</alias>\r\n"
             "    <example>ex</example>\r\n  </lexeme>\r\n"},
    FieldEditCase{"NullDropsOnlyTheElementThatGaveTheField", {{PhonemeField, std::nullopt}, {Grapheme3, std::nullopt}},
             "  <lexeme role=\"n\">\r\n    <grapheme>a</grapheme>\r\n    <grapheme>b</grapheme>\r\n"
             "    <grapheme>d</grapheme>\r\n    <phoneme>old</phoneme>\r\n"
             "    <alias prefer=\"true\">al</alias>\r\n    <example>ex</example>\r\n  </lexeme>\r\n"},
    FieldEditCase{"NewFieldsGoAfterTheNearestEarlierField", {{Grammar, "noun"}, {Comment, "c"}, {Tag, "2"}},
             "  <lexeme role=\"n\">\r\n    <grapheme>a</grapheme>\r\n    <grapheme>b</grapheme>\r\n"
             "    <grapheme>c</grapheme>\r\n    <grapheme>d</grapheme>\r\n    <phoneme>old</phoneme>\r\n"
             "    <phoneme alphabet=\"x-sampa\">p</phoneme>\r\n    <alias prefer=\"true\">al</alias>\r\n"
             "    <grammar>noun</grammar>\r\n    <comment>c</comment>\r\n    <example>ex</example>\r\n"
             "  </lexeme>\r\n"},
    FieldEditCase{"EverythingNullKeepsTheRest",
             {{Grapheme, std::nullopt}, {Grapheme2, std::nullopt}, {Grapheme3, std::nullopt},
              {PhonemeField, std::nullopt}, {Alias, std::nullopt}},
             "  <lexeme role=\"n\">\r\n    <grapheme>d</grapheme>\r\n    <phoneme>old</phoneme>\r\n"
             "    <example>ex</example>\r\n  </lexeme>\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlsLossless, FieldSetOnAnEntryWithoutFieldElementsGoesFirst)
{
    RecordTable table(lexiconLayout());
    loadPls(table, foreign("<lexeme><example>e</example></lexeme>"));
    table.first();
    table.edit();
    table.setStored(Grapheme, "w");
    table.post();
    EXPECT_EQ(savedEntry(table), "  <lexeme>\r\n    <grapheme>w</grapheme>\r\n    <example>e</example>\r\n"
                                 "  </lexeme>\r\n");
}

TEST(PlsLossless, NodesBeforeAnEntryMoveWithItWhenSortedOrDeleted)
{
    RecordTable table(lexiconLayout());
    loadPls(table, foreign("<lexeme><grapheme>b</grapheme></lexeme><!-- about a --><lexeme><grapheme>a</grapheme>"
                        "</lexeme><!-- about c --><lexeme><grapheme>c</grapheme></lexeme><!-- end -->"));
    table.sortBy(Grapheme);
    EXPECT_EQ(savedEntry(table), "  <!-- about a -->\r\n  <lexeme>\r\n    <grapheme>a</grapheme>\r\n  </lexeme>\r\n"
                                 "  <lexeme>\r\n    <grapheme>b</grapheme>\r\n  </lexeme>\r\n"
                                 "  <!-- about c -->\r\n  <lexeme>\r\n    <grapheme>c</grapheme>\r\n  </lexeme>\r\n"
                                 "  <!-- end -->\r\n");
    table.first();
    table.deleteCurrent();
    EXPECT_EQ(plsWriterOutput(table).find("about a"), std::string::npos);
}

TEST(PlsLossless, OwnLayoutCostsNothingExtra)
{
    RecordTable written(lexiconLayout());
    written.append();
    written.setStored(Grapheme, "кот");
    written.post();
    const auto result = PlsReader::readBytes(plsWriterOutput(written), "own.pls");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.frame, nullptr);
    EXPECT_FALSE(result.records.at(0).hasExtra());
    EXPECT_TRUE(result.hidden.empty());
}

TEST(PlsLossless, TableKeepsTheFrameUntilEmptiedAndCopiesKeepTheDestinationsMarkup)
{
    RecordTable table(lexiconLayout());
    loadPls(table, kEntry);
    ASSERT_NE(table.frame(), nullptr);
    const auto frame = table.frame();
    loadPls(table, foreign("<!-- other --><lexeme><grapheme>x</grapheme></lexeme>"));
    EXPECT_EQ(table.frame(), frame) << "a table that holds records keeps its frame";

    RecordTable panel(lexiconLayout());
    panel.edit();
    copyByName(table, panel);
    panel.setStored(PhonemeField, "edited");
    panel.post();
    table.first();
    table.edit();
    copyByName(panel, table);
    table.post();
    EXPECT_NE(savedEntry(table).find("<phoneme alphabet=\"x-sampa\">edited</phoneme>"), std::string::npos);
    EXPECT_NE(savedEntry(table).find("<example>ex</example>"), std::string::npos);

    table.emptyTable();
    EXPECT_EQ(table.frame(), nullptr);
}

TEST(PlsLossless, PathsThatAreNotUtf8ReadAndSave)
{
    test::TempDir dir;
    const std::string path = dir.file("\xD1\xEB\xEE\xE2\xE0\xF0\xFF.pls"); // windows-1251 bytes
    RecordTable table(lexiconLayout());
    loadPls(table, kEntry);
    SilentFeedback silent;
    ASSERT_TRUE(SaveFilePLS(table, path, true, silent));
    ASSERT_TRUE(SaveFilePLS(table, path, true, silent)) << "replacing it";
    const auto back = PlsReader::readFile(path);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.records.size(), 1u);
}

} // namespace
} // namespace lexorama::lexicon
