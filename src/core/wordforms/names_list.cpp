#include "wordforms/names_list.h"

#include "common/resources.h"

#include <stdexcept>
#include <string>

namespace lexorama::wordforms {

namespace {

std::string_view builtInData(std::string_view name)
{
    const auto data = resources::find(name);
    if (!data)
        throw std::runtime_error("built-in data missing: " + std::string(name));
    return *data;
}

} // namespace

NamesList::NamesList(std::string_view namesZlib, std::string_view foreignZlib) : names_(namesZlib), foreign_(foreignZlib) {}

const NamesList &NamesList::builtIn()
{
    static const NamesList list(builtInData("wordforms/names.zlib"), builtInData("wordforms/foreign_names.zlib"));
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
