// IPA to espeak-ng phoneme input on any bytes.
#include "speech/ipa_to_espeak.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    lexorama::speech::ipaToEspeak({reinterpret_cast<const char *>(data), size});
    return 0;
}
