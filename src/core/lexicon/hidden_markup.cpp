/*
 * Adds count to the tally of its kind, appending a new kind at the end; a count of zero records
 * nothing.
 */
#include "lexicon/hidden_markup.h"

namespace lexorama::lexicon {

void HiddenMarkup::add(const std::string &kind, std::size_t count)
{
    if (count == 0)
        return;
    for (auto &[name, n] : kinds_) {
        if (name == kind) {
            n += count;
            return;
        }
    }
    kinds_.emplace_back(kind, count);
}

} // namespace lexorama::lexicon
