/*
 * Builds a record of the lexicon layout in which each field except the tag holds an over-long run
 * of alternating Cyrillic letters and the tag holds 7, and appends that record to a table.
 */
#include "support/long_record.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

namespace lexorama::test {

std::string longValue(std::size_t field)
{
    // Ten letters more than the width holds: an 80-letter word where grapheme takes 70.
    const std::size_t letters = lexicon::lexiconLayout()[field].width / 2 + 10;
    std::string text;
    for (std::size_t i = 0; i < letters; ++i)
        text += i % 2 ? "Я" : "Ж";
    return text;
}

lexicon::Record longRecord()
{
    const lexicon::FieldLayout &layout = lexicon::lexiconLayout();
    lexicon::Record record(layout.size());
    for (std::size_t field = 0; field < layout.size(); ++field)
        record.setValue(field, field == lexicon::Tag ? std::string("7") : longValue(field));
    return record;
}

void appendLongRecord(lexicon::RecordTable &table)
{
    table.appendRecord(longRecord());
}

} // namespace lexorama::test
