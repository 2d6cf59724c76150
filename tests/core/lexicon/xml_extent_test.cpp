// Where an element ends, found in its text: markup that holds ">" or "</" does not end it early.
#include "lexicon/xml_extent.h"

#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

struct EndCase {
    const char *name;
    std::string text; // the element starts at 0; "|" marks where it ends and is not part of the text
};

class XmlExtentEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(XmlExtentEnd, FindsTheEndOfTheElement)
{
    std::string text = GetParam().text;
    const std::size_t end = text.find('|');
    text.erase(end, 1);
    EXPECT_EQ(XmlExtent::elementEnd(text, 0), end);
}

INSTANTIATE_TEST_SUITE_P(Markup, XmlExtentEnd, ::testing::Values(
    EndCase{"EmptyElementTag", "<a b=\"1\"/>|<a/>"},
    EndCase{"NestedSameName", "<a><a>x</a><a/></a>|</a>"},
    EndCase{"GreaterThanInAttribute", "<a b='>' c=\"/>\">t</a>|"},
    EndCase{"EndTagInComment", "<a><!-- </a> --></a>|"},
    EndCase{"EndTagInCdata", "<a><![CDATA[</a>]]></a>|"},
    EndCase{"EndTagInInstruction", "<a><?pi </a> ?></a>|"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(XmlExtent, UnclosedMarkupHasNoEnd)
{
    EXPECT_EQ(XmlExtent::elementEnd("<a><b></b>", 0), XmlExtent::npos);
    EXPECT_EQ(XmlExtent::tagEnd("<a b='>", 0), XmlExtent::npos);
    EXPECT_EQ(XmlExtent::elementEnd("<a><!-- x", 0), XmlExtent::npos);
}

TEST(XmlExtent, BlankRunsStopAtTheirFloorAndAtText)
{
    const std::string text = "<a>\r\n\t  <b/>  x";
    EXPECT_EQ(XmlExtent::blankRunStart(text, 8), 3u);
    EXPECT_EQ(XmlExtent::blankRunStart(text, 8, 5), 5u);
    EXPECT_EQ(XmlExtent::blankRunEnd(text, 3), 8u);
    EXPECT_EQ(XmlExtent::blankRunEnd(text, 12), 14u);
}

} // namespace
} // namespace lexorama::lexicon
