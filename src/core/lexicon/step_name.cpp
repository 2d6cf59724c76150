/*
 * Names an undo step by its action and a record count, in the Russian form that agrees with the
 * count.
 */
#include "lexicon/step_name.h"

namespace lexorama::lexicon {

std::string stepName(std::string_view action, std::size_t records)
{
    std::string name(action);
    if (records == 1)
        return name + " записи";
    // Counts ending in 1 take the singular, except those ending in 11: 21 gives "записи", while 11
    // and 120 give "записей".
    const bool singular = records % 10 == 1 && records % 100 != 11;
    return name + ' ' + std::to_string(records) + (singular ? " записи" : " записей");
}

} // namespace lexorama::lexicon
