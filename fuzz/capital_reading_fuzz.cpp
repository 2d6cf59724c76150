// A typed text as the built-in tables read it: its capitals first (abbreviations, names the
// lists hold and names they do not), then the rule table.
#include "phonetics/transcriber.h"

#include <cstdint>
#include <string>

using namespace lexorama::phonetics;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Transcriber transcriber;
    transcriber.Phoneme(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
