#include "wordforms/names_list.h"

#include "common/resources.h"
#include "wordforms/cp1251.h"
#include "wordforms/name_stress.h"

#include <string>

namespace lexorama::wordforms {

const NamesList &NamesList::builtIn()
{
    static const NamesList list(resources::required("wordforms/names.txt"), resources::required("wordforms/foreign_names.txt"),
                                &NameStress::builtIn());
    return list;
}

NamesList::Found NamesList::find(std::string_view formCp1251) const
{
    const std::string key = SortedSpellings::keyOf(formCp1251);
    if (std::vector<std::string_view> foreign = foreign_.find(key); !foreign.empty())
        return {std::move(foreign), true};
    return {names_.find(key), false};
}

bool NamesList::isForeign(std::string_view formCp1251) const
{
    return !foreign_.find(SortedSpellings::keyOf(formCp1251)).empty();
}

std::optional<std::string> NamesList::guessStress(std::string_view formCp1251) const
{
    if (!stress_ || formCp1251.find(static_cast<char>(cp1251::kYo)) != std::string_view::npos) // ё is the stress
        return std::nullopt;
    return stress_->stressed(SortedSpellings::keyOf(formCp1251));
}

} // namespace lexorama::wordforms
