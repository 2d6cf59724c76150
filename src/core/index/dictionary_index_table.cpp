#include "index/dictionary_index_table.h"

namespace lexorama::index {

Dbf7Table makeDictionaryIndexTable()
{
    return Dbf7Table({{"grapheme", 'C', 70, true}, {"phoneme", 'C', 50, false}, {"lexname", 'C', 30, false}},
                     DbfLanguageDriver::russianWindows());
}

} // namespace lexorama::index
