/*
 * Copies the current record of source into the record destination is editing, field by field where
 * the names match; fields that destination lacks are skipped.
 */
#include "lexicon/copy_by_name.h"

#include "lexicon/record_table.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace lexorama::lexicon {

void copyByName(const RecordTable &source, RecordTable &destination)
{
    if (!destination.isEditing())
        throw std::logic_error("Dataset not in edit or insert mode");
    const FieldLayout &from = source.layout();
    const FieldLayout &to = destination.layout();
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto j = to.indexOf(from[i].name);
        if (!j)
            continue;
        const auto value = source.value(i);
        // A null value stays null in destination.
        if (!value) {
            destination.setStored(*j, std::nullopt);
        } else if (to[*j].type == FieldType::Integer && from[i].type != FieldType::Integer) {
            std::int32_t n = 0;
            // Text going into an integer field is read as a leading decimal number: "12a" gives
            // 12, while "abc", " 12" or a number out of range leave 0.
            std::from_chars(value->data(), value->data() + value->size(), n);
            destination.setInt(*j, n);
        } else {
            destination.setStored(*j, value);
        }
    }
}

} // namespace lexorama::lexicon
