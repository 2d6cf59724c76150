// The settings file: whatever loads is saved and loaded again, and must come back equal.
#include "common/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using lexorama::SettingsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SettingsFile first;
    if (!first.parse({reinterpret_cast<const char *>(data), size}, "input").empty())
        return 0;
    const std::string saved = first.bytes();
    SettingsFile second;
    const std::string error = second.parse(saved, "saved");
    if (!error.empty() || !(second == first) || second.bytes() != saved) {
        std::fprintf(stderr, "settings changed on saving and loading: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
