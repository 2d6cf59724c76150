/*
 * Record keeps a fixed number of nullable text fields plus an optional extra byte part. These
 * tests check that null and empty stay distinct, that setting one field leaves the others intact
 * even when a field is set from its own record, and that the extra part survives field changes,
 * copies and equality checks.
 */
#include "lexicon/record.h"

#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

TEST(Record, NullIsDistinctFromEmpty)
{
    Record r(3);
    EXPECT_TRUE(r.isNull(0));
    r.setValue(1, std::string_view());
    EXPECT_FALSE(r.isNull(1));
    EXPECT_EQ(r.value(1), std::string_view());
    EXPECT_TRUE(r.isNull(2));
}

TEST(Record, SetValueKeepsOtherFields)
{
    Record r(4);
    r.setValue(0, "собака");
    r.setValue(2, "sɐbˈakə");
    r.setValue(0, "кот");
    r.setValue(3, std::string(300, 'x')); // a length over one varint byte
    EXPECT_EQ(r.text(0), "кот");
    EXPECT_TRUE(r.isNull(1));
    EXPECT_EQ(r.text(2), "sɐbˈakə");
    EXPECT_EQ(r.text(3).size(), 300u);
    r.setValue(2, std::nullopt);
    EXPECT_TRUE(r.isNull(2));
    EXPECT_EQ(r.text(3).size(), 300u);
}

TEST(Record, SetValueFromItsOwnField)
{
    Record r(2);
    r.setValue(0, "abc");
    // value(0) points into the record itself, and setValue must still copy the right text into
    // field 1.
    r.setValue(1, r.value(0));
    EXPECT_EQ(r.text(1), "abc");
}

TEST(Record, ExtraPartSurvivesFieldChangesAndCopies)
{
    Record r(3);
    EXPECT_FALSE(r.hasExtra());
    r.setValue(0, "a");
    // The extra part takes arbitrary bytes, including NUL, so its length is given explicitly as 8.
    r.setExtra(std::string("markup\0\x80", 8));
    r.setValue(2, std::string(200, 'z'));
    r.setValue(0, std::nullopt);
    const Record copy = r;
    EXPECT_EQ(copy.extra(), std::string_view("markup\0\x80", 8));
    EXPECT_TRUE(copy.isNull(0));
    EXPECT_EQ(copy.text(2).size(), 200u);
    EXPECT_EQ(copy.fieldCount(), 3u);
    // Equality covers the extra part: clearing it makes the copy compare unequal.
    EXPECT_EQ(copy, r);
    r.setExtra({});
    EXPECT_FALSE(r.hasExtra());
    EXPECT_EQ(r.text(2).size(), 200u);
    EXPECT_NE(copy, r);
}

} // namespace
} // namespace lexorama::lexicon
