#pragma once

#include <cstddef>
#include <string>

namespace lexorama::lexicon {
class Record;
}

namespace lexorama::exchange {

/// How a report names a record: "запись 3 «кот»", by its place counted from 1 and its word
/// without surrounding white space; "запись 3" when it has no word.
std::string recordPlace(const lexicon::Record &record, std::size_t number);

} // namespace lexorama::exchange
