#pragma once

#include "index/dbf7_table.h"

#include <string>

namespace lexorama::index {

/// The empty dictionary index table: grapheme C(70) required, phoneme C(50), lexname C(30),
/// Russian Windows language driver (201).
Dbf7Table makeDictionaryIndexTable();

/// Column numbers of the dictionary index table.
enum DictionaryIndexColumn : std::size_t { kGrapheme = 0, kPhoneme = 1, kLexname = 2 };

/// Why a table read from a file cannot be a dictionary index: its first three fields are not
/// the character fields grapheme, phoneme and lexname (names without regard to ASCII case).
/// Empty when they are; further fields are let be.
std::string dictionaryIndexLayoutError(const Dbf7Table &table);

} // namespace lexorama::index
