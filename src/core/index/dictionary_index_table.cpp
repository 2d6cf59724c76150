/*
 * Builds the empty dictionary index table and checks a loaded table against it, comparing only the
 * first three fields by type and by the column their name resolves to.
 */
#include "index/dictionary_index_table.h"

namespace lexorama::index {

Dbf7Table makeDictionaryIndexTable()
{
    return Dbf7Table({{"grapheme", 'C', 70, true}, {"phoneme", 'C', 50, false}, {"lexname", 'C', 30, false}},
                     DbfLanguageDriver::russianWindows());
}

std::string dictionaryIndexLayoutError(const Dbf7Table &table)
{
    const Dbf7Table expected = makeDictionaryIndexTable();
    const std::vector<DbfField> &fields = table.fields();
    for (std::size_t column = 0; column < expected.fields().size(); ++column) {
        const DbfField &wanted = expected.fields()[column];
        // Widths are not compared; the message counts columns from 1, so a missing phoneme field
        // is reported as field 2.
        if (column >= fields.size() || fields[column].type != wanted.type
            || table.fieldIndex(wanted.name) != column)
            return "Это не индекс словарей: поле " + std::to_string(column + 1) + " таблицы dBASE должно быть "
                   "символьным полем " + wanted.name + ".";
    }
    return {};
}

} // namespace lexorama::index
