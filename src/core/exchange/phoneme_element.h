#pragma once

#include "phonetics/xsampa.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace lexorama::exchange {

/// One phoneme element of an entry kept as markup (lexicon::EntryMarkup), read so that its
/// alphabet and texts can be changed and written back as the PLS reader would have kept it.
class PhonemeElement {
public:
    /// Reads an entry's markup item; empty when the item is not a phoneme element.
    static std::optional<PhonemeElement> fromItem(std::string_view markup);
    /// The element of a field placeholder: its attributes, the field's value and what followed
    /// the value inside the element; empty when they do not make an element (the reader's never fail).
    static std::optional<PhonemeElement> fromField(std::string_view attributes, std::string_view value,
                                                   std::string_view rest);

    PhonemeElement(PhonemeElement &&) noexcept;
    PhonemeElement &operator=(PhonemeElement &&) noexcept;
    ~PhonemeElement();

    std::optional<std::string> alphabet() const;
    /// Sets the alphabet attribute, added after the others when the element has none.
    void setAlphabet(std::string_view alphabet);

    /// Converts every text directly inside the element from X-SAMPA to IPA: all of them, or
    /// none when a text has a symbol IPA has no spelling for. Returns those symbols.
    std::vector<phonetics::UnknownSymbol> convertToIpa();

    /// The element as a markup item; inlineContent as the entry's EntryMarkup says.
    std::string item(bool inlineContent) const;
    /// The parts of a field placeholder: attributes (' name="value"' each), value, rest.
    std::string attributes() const;
    std::string value() const;
    std::string rest() const;

private:
    explicit PhonemeElement(std::unique_ptr<pugi::xml_document> doc);
    pugi::xml_node element() const;

    std::unique_ptr<pugi::xml_document> doc_;
};

} // namespace lexorama::exchange
