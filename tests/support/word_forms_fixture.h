#pragma once

#include "support/temp_dir.h"

#include <string>

namespace lexorama::test {

/// The bytes of the small word-form dictionary of the tests (tests/data/wordforms).
inline const std::string &wordFormsFixture()
{
    static const std::string bytes = readFile(dataFile("wordforms/fixture_forms.zlib"));
    return bytes;
}

} // namespace lexorama::test
