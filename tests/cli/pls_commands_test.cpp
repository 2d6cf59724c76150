/*
 * Runs the dump and convert commands of the command-line tool on small PLS lexicons written to a
 * temporary folder, comparing the exit code and both output streams. dump prints one tab-separated
 * line of nine fields per lexeme, with \N for an absent field and backslash escapes inside fields.
 * On standard error it reports what the fields cannot show. convert must give the same content
 * with or without a byte order mark, and must leave the output alone when the input cannot be
 * read.
 */
#include "cli/cli_run.h"
#include "support/temp_dir.h"
#include "support/xml_information.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

// Shorthand that runs the tool in-process and captures its exit code, standard output and standard
// error.
CliRun run(const std::vector<std::string> &args)
{
    return runCliCaptured(args);
}

TEST(DumpCommand, PrintsNineFieldsWithNullsAndEscapes)
{
    test::TempDir dir;
    test::writeFile(dir.file("x.pls"),
                    "<lexicon><lexeme><grapheme>a\\b&#x9;c</grapheme><phoneme>l1\nl2&#xD;</phoneme><alias/></lexeme>"
                    "<lexeme><grapheme>x</grapheme><comment><b/></comment></lexeme></lexicon>");
    const CliRun r = run({"dump", dir.file("x.pls")});
    EXPECT_EQ(r.code, Success);
    // Field one is the grapheme with its backslash doubled and its tab escaped. Field four is the
    // phoneme with newline and carriage return escaped. Field five is empty for the empty alias
    // element, while fields with no element at all print as \N.
    EXPECT_EQ(r.out, "a\\\\b\\tc\t\\N\t\\N\tl1\\nl2\\r\t\t\\N\t\\N\t\\N\t\\N\n"
                     "x\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\n");
    // The second lexeme's comment holds only a child element and no text: the lexeme, named by its
    // grapheme x, gets an error line, and the text-less element is counted once.
    EXPECT_EQ(r.err, "ERROR: x - ошибка при обработке.\n"
                     "foreign root: <lexicon>\n"
                     "field elements without a text: 1\n");
}

TEST(DumpCommand, CountsWhatTheFieldsDoNotShow)
{
    test::TempDir dir;
    test::writeFile(dir.file("x.pls"),
                    "<lexicon version=\"1.0\"\n  alphabet=\"ipa\"><meta name=\"a\" content=\"b\"/>"
                    "<lexeme role=\"n\"><grapheme>a</grapheme><grapheme>b</grapheme><grapheme>c</grapheme>"
                    "<grapheme>d</grapheme><grapheme>e</grapheme><phoneme>1</phoneme><phoneme prefer=\"true\">2</phoneme>"
                    "<!-- c --><example>x</example><example>y</example></lexeme><!-- between -->"
                    "<lexeme><grapheme>f</grapheme></lexeme></lexicon>");
    const CliRun r = run({"dump", dir.file("x.pls")});
    EXPECT_EQ(r.code, Success);
    // Tally: the meta element before the first lexeme is one node before the entries. Of five
    // graphemes two are extra, so three fit in the fields. The earlier of the two phonemes is
    // overridden. role and prefer are the two attributes counted. The lexicon's own attributes
    // appear in the root line, with the newline between them turned into a space.
    EXPECT_EQ(r.err, "foreign root: <lexicon version=\"1.0\" alphabet=\"ipa\">\n"
                     "nodes before the first entry: 1\n"
                     "extra grapheme elements: 2\n"
                     "phoneme elements overridden by a later one: 1\n"
                     "comments inside entries: 1\n"
                     "example elements: 2\n"
                     "attributes: 2\n"
                     "nodes between entries: 1\n");
}

TEST(DumpCommand, RefusesBrokenFilesAndBadUsage)
{
    test::TempDir dir;
    // The file ends inside an open lexeme, so reading fails and nothing at all reaches standard
    // output.
    test::writeFile(dir.file("bad.pls"), "<lexicon><lexeme>");
    const CliRun bad = run({"dump", dir.file("bad.pls")});
    EXPECT_EQ(bad.code, BadInput);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.rfind("ERROR: " + dir.file("bad.pls") + ": строка 1", 0), 0u) << bad.err;
    // A missing file argument, an unknown command and no arguments at all are each usage errors.
    EXPECT_EQ(run({"dump"}).code, BadUsage);
    EXPECT_EQ(run({"no-such-command"}).code, BadUsage);
    EXPECT_EQ(run({}).code, BadUsage);
}

TEST(ConvertCommand, KeepsTheFileWholeWithOrWithoutByteOrderMark)
{
    test::TempDir dir;
    const std::string in = test::dataFile("lexicon/pls/en_texttotalk_stutter_replacers.pls");
    ASSERT_EQ(run({"convert", in, dir.file("a.pls")}).code, Success);
    ASSERT_EQ(run({"convert", in, dir.file("b.pls"), "--no-bom"}).code, Success);
    const std::string a = test::readFile(dir.file("a.pls"));
    const std::string b = test::readFile(dir.file("b.pls"));
    // These are the UTF-8 byte order mark bytes that convert writes by default.
    EXPECT_EQ(a.substr(0, 3), "\xEF\xBB\xBF");
    // Apart from the mark, both copies are byte for byte the same.
    EXPECT_EQ(a.substr(3), b);
    EXPECT_EQ(run({"dump", in}).out, run({"dump", dir.file("a.pls")}).out);
    // Beyond the dump fields, the converted XML must carry the same information as the source, as
    // test::xmlInformation reports it.
    EXPECT_EQ(test::xmlInformation(a), test::xmlInformation(test::readFile(in)));
}

TEST(ConvertCommand, UnreadableInputLeavesTheOutputUntouched)
{
    test::TempDir dir;
    test::writeFile(dir.file("bad.pls"), "<lexicon>");
    test::writeFile(dir.file("out.pls"), "precious");
    // An unparsable input and a missing input both give BadInput.
    EXPECT_EQ(run({"convert", dir.file("bad.pls"), dir.file("out.pls")}).code, BadInput);
    EXPECT_EQ(run({"convert", dir.file("missing.pls"), dir.file("new.pls")}).code, BadInput);
    // The existing output keeps its content, and the file that did not exist reads back as empty.
    EXPECT_EQ(test::readFile(dir.file("out.pls")), "precious");
    EXPECT_EQ(test::readFile(dir.file("new.pls")), "");
    // convert with no output path is a usage error.
    EXPECT_EQ(run({"convert", dir.file("bad.pls")}).code, BadUsage);
}

} // namespace
} // namespace lexorama::cli
