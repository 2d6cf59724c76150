/*
 * Gives the current local date in the form a dBASE header stores.
 */
#include "index/dbf_date.h"

#include <ctime>

namespace lexorama::index {

DbfDate DbfDate::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so 1 is added; tm_year is already years since 1900.
    return {static_cast<std::uint8_t>(local.tm_year), static_cast<std::uint8_t>(local.tm_mon + 1),
            static_cast<std::uint8_t>(local.tm_mday)};
}

} // namespace lexorama::index
