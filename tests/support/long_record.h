#pragma once

#include "lexicon/record.h"

#include <string>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::test {

/// A record of the lexicon layout whose every text field holds more bytes than its width allows
/// (Cyrillic, upper case, so that case tools change it), and whose tag is 7: what a file written
/// by another program may hold. Commands must keep such values whole.
lexicon::Record longRecord();

/// The long value longRecord() holds in a text field.
std::string longValue(std::size_t field);

/// Appends longRecord() to a table of the lexicon layout.
void appendLongRecord(lexicon::RecordTable &table);

} // namespace lexorama::test
