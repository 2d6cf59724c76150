#include "wordforms/ordinary_words.h"

#include "common/resources.h"

#include <stdexcept>

namespace lexorama::wordforms {

namespace {

constexpr std::string_view kMagic = "LXBLOOM1";
constexpr std::size_t kBlockBytes = 64;
constexpr int kProbes = 7;

std::uint64_t fnv1a(std::string_view key)
{
    std::uint64_t h = 0xCBF29CE484222325u;
    for (const char c : key)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return h;
}

} // namespace

OrdinaryWords::OrdinaryWords(std::string_view filter)
{
    const std::size_t header = kMagic.size() + 4;
    if (filter.size() < header || filter.substr(0, kMagic.size()) != kMagic)
        throw std::runtime_error("not a word filter");
    std::uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = count << 8 | static_cast<unsigned char>(filter[kMagic.size() + i]);
    blocks_ = filter.substr(header);
    if (count == 0 || blocks_.size() != count * kBlockBytes)
        throw std::runtime_error("word filter of the wrong size");
    blockCount_ = count;
}

const OrdinaryWords &OrdinaryWords::builtIn()
{
    static const OrdinaryWords words(resources::required("wordforms/ordinary_words.bloom"));
    return words;
}

bool OrdinaryWords::knows(std::string_view key) const
{
    const std::uint64_t h = fnv1a(key);
    const std::uint64_t g = h * 0x9E3779B97F4A7C15u;
    const char *block = blocks_.data() + ((h >> 32) * blockCount_ >> 32) * kBlockBytes;
    bool all = true;
    for (int j = 0; j < kProbes; ++j) {
        const unsigned bit = (g >> (9 * j)) & 511u;
        all &= (static_cast<unsigned char>(block[bit / 8]) >> (bit % 8) & 1u) != 0;
    }
    return all;
}

} // namespace lexorama::wordforms
