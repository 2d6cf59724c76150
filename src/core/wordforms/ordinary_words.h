#pragma once

#include <cstdint>
#include <string_view>

namespace lexorama::wordforms {

/// Which words the word-form dictionary knows, without loading it: a blocked Bloom filter of
/// every form's key (lower-case Windows-1251, "ё" as "е"), made by the generator from the
/// dictionary. A known word is always found; about one unknown word in a hundred is taken for
/// a known one.
class OrdinaryWords {
public:
    /// A filter file ("LXBLOOM1", the number of 64-byte blocks, the blocks), which must
    /// outlive the object. Throws std::runtime_error when the data is not such a file.
    explicit OrdinaryWords(std::string_view filter);

    /// The filter built in.
    static const OrdinaryWords &builtIn();

    /// Whether the dictionary has a form with this key (lower-case Windows-1251, "ё" as "е").
    bool knows(std::string_view key) const;

private:
    std::string_view blocks_;
    std::uint64_t blockCount_ = 0;
};

} // namespace lexorama::wordforms
