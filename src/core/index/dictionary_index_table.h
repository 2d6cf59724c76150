#pragma once

#include "index/dbf7_table.h"

namespace lexorama::index {

/// The empty dictionary index table: grapheme C(70) required, phoneme C(50), lexname C(30),
/// Russian Windows language driver (201).
Dbf7Table makeDictionaryIndexTable();

/// Column numbers of the dictionary index table.
enum DictionaryIndexColumn : std::size_t { kGrapheme = 0, kPhoneme = 1, kLexname = 2 };

} // namespace lexorama::index
