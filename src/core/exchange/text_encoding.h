#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::exchange {

/// The encodings a delimited text file is read in.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Cp1251 };

/// The encoding of a file's bytes: by its byte-order mark (UTF-8, UTF-16 little- or big-endian);
/// without one, UTF-8 when the bytes are well-formed UTF-8 (plain 7-bit text included), else
/// Windows-1251.
TextEncoding detectEncoding(std::string_view bytes);

/// Bytes read as UTF-8 text. Where the bytes are well-formed UTF-8 already the text is a view into
/// them (a large file is not copied), so they must outlive it.
class DecodedText {
public:
    explicit DecodedText(std::string_view bytes) : view_(bytes) {}
    explicit DecodedText(std::string owned) : owned_(std::move(owned)), isOwned_(true) {}

    std::string_view text() const { return isOwned_ ? std::string_view(owned_) : view_; }

private:
    std::string owned_;
    std::string_view view_;
    bool isOwned_ = false;
};

/// The bytes as UTF-8 text, read in the given encoding. A byte-order mark of that encoding at the
/// start is dropped; bytes not valid in it become U+FFFD; an odd last byte of UTF-16 is ignored.
DecodedText decodeText(std::string_view bytes, TextEncoding encoding);

/// "utf-8", "utf-16le", "utf-16be" or "cp1251" (without regard to case), or nothing.
std::optional<TextEncoding> encodingByName(std::string_view name);

} // namespace lexorama::exchange
