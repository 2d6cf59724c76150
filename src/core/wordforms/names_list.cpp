#include "wordforms/names_list.h"

#include "common/resources.h"

#include <string>

namespace lexorama::wordforms {

NamesList::NamesList(std::string_view namesZlib, std::string_view foreignZlib) : names_(namesZlib), foreign_(foreignZlib) {}

const NamesList &NamesList::builtIn()
{
    static const NamesList list(resources::required("wordforms/names.zlib"), resources::required("wordforms/foreign_names.zlib"));
    return list;
}

std::vector<std::string_view> NamesList::spellings(std::string_view formCp1251) const
{
    const std::string key = SortedSpellings::keyOf(formCp1251);
    std::vector<std::string_view> found = foreign_.find(key);
    if (found.empty())
        found = names_.find(key);
    return found;
}

bool NamesList::isForeign(std::string_view formCp1251) const
{
    return !foreign_.find(SortedSpellings::keyOf(formCp1251)).empty();
}

} // namespace lexorama::wordforms
