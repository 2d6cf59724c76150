/*
 * Wraps one phoneme element in a pugixml document of its own so that its alphabet attribute and
 * its direct texts can be changed and written back. An element is made either from a whole markup
 * item (fromItem) or from a field placeholder's three parts rebuilt into markup (fromField). Both
 * use the same parse options and differ only in which white-space-only texts they keep. Once made,
 * the element can be serialized as an item, or split again into attributes, value (its leading
 * text) and rest (all after it). The object owns the document and moves it along with itself.
 */
#include "exchange/phoneme_element.h"

#include "lexicon/markup_serializer.h"
#include "lexicon/xml_escape.h"
#include "lexicon/xml_text_node.h"

#include <pugixml.hpp>

namespace lexorama::exchange {

namespace {

constexpr const char *kAlphabet = "alphabet";

// As the PLS reader parses, but with every text a node of its own.
constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_comments
    | pugi::parse_pi | pugi::parse_wconv_attribute;

// Returns null when pugixml cannot parse the buffer as UTF-8 with these options, so callers must
// test the pointer before they take the document element.
std::unique_ptr<pugi::xml_document> parsed(std::string_view markup, unsigned options)
{
    auto doc = std::make_unique<pugi::xml_document>();
    if (!doc->load_buffer(markup.data(), markup.size(), options, pugi::encoding_utf8))
        return nullptr;
    return doc;
}

// The child after the value: the first child unless that is the value's text.
pugi::xml_node afterValue(const pugi::xml_node &element)
{
    const pugi::xml_node first = element.first_child();
    // For <phoneme>a<x/>b</phoneme> the value is "a" and this gives <x/>; for
    // <phoneme><x/></phoneme> it gives <x/> itself, because there is no value.
    return lexicon::isTextNode(first) ? first.next_sibling() : first;
}

} // namespace

PhonemeElement::PhonemeElement(std::unique_ptr<pugi::xml_document> doc) : doc_(std::move(doc)) {}
PhonemeElement::PhonemeElement(PhonemeElement &&) noexcept = default;
PhonemeElement &PhonemeElement::operator=(PhonemeElement &&) noexcept = default;
PhonemeElement::~PhonemeElement() = default;

std::optional<PhonemeElement> PhonemeElement::fromItem(std::string_view markup)
{
    if (markup.find("<phoneme") == std::string_view::npos)
        return std::nullopt; // most items, and parsing one costs
    // White space between children was dropped when the item was made, but for a lone one.
    std::unique_ptr<pugi::xml_document> doc = parsed(markup, kOptions | pugi::parse_ws_pcdata_single);
    // The substring test above only screens; markup that merely contains "<phoneme" deeper inside,
    // such as a parent element, is refused here because the root itself must be named phoneme.
    if (!doc || std::string_view(doc->document_element().name()) != "phoneme")
        return std::nullopt;
    return PhonemeElement(std::move(doc));
}

std::optional<PhonemeElement> PhonemeElement::fromField(std::string_view attributes, std::string_view value,
                                                        std::string_view rest)
{
    // The value is escaped as text, while the attributes and the rest are taken as markup as
    // given, so the rest may hold child elements; parse_ws_pcdata then keeps a value or rest made
    // only of spaces.
    std::string markup = "<phoneme" + std::string(attributes) + ">";
    lexicon::appendEscapedText(markup, value);
    markup += rest;
    markup += "</phoneme>";
    std::unique_ptr<pugi::xml_document> doc = parsed(markup, kOptions | pugi::parse_ws_pcdata);
    if (!doc)
        return std::nullopt;
    return PhonemeElement(std::move(doc));
}

pugi::xml_node PhonemeElement::element() const
{
    return doc_->document_element();
}

std::optional<std::string> PhonemeElement::alphabet() const
{
    const pugi::xml_attribute attribute = element().attribute(kAlphabet);
    if (!attribute)
        return std::nullopt;
    return std::string(attribute.value());
}

void PhonemeElement::setAlphabet(std::string_view alphabet)
{
    pugi::xml_attribute attribute = element().attribute(kAlphabet);
    // append_attribute puts the new attribute last, so the existing attributes keep their order.
    if (!attribute)
        attribute = element().append_attribute(kAlphabet);
    attribute.set_value(std::string(alphabet).c_str());
}

std::vector<phonetics::UnknownSymbol> PhonemeElement::convertToIpa()
{
    std::vector<phonetics::UnknownSymbol> unknown;
    std::vector<std::string> texts;
    // Every text is converted first, and nothing is written while any symbol is unknown, so the
    // element ends all X-SAMPA or all IPA; the second loop visits the same text nodes in the same
    // order, so texts lines up with them one for one.
    for (pugi::xml_node child = element().first_child(); child; child = child.next_sibling()) {
        if (!lexicon::isTextNode(child))
            continue;
        phonetics::AlphabetConversion ipa = phonetics::XSampa::toIpa(child.value());
        unknown.insert(unknown.end(), ipa.unknown.begin(), ipa.unknown.end());
        texts.push_back(std::move(ipa.text));
    }
    if (!unknown.empty())
        return unknown;
    auto text = texts.begin();
    for (pugi::xml_node child = element().first_child(); child; child = child.next_sibling())
        if (lexicon::isTextNode(child))
            child.set_value((text++)->c_str());
    return unknown;
}

std::string PhonemeElement::item(bool inlineContent) const
{
    std::string out;
    if (inlineContent)
        lexicon::MarkupSerializer::appendInline(out, element());
    else
        lexicon::MarkupSerializer::appendLine(out, element(), 2); // an entry's children
    return out;
}

std::string PhonemeElement::attributes() const
{
    std::string out;
    lexicon::MarkupSerializer::appendAttributes(out, element());
    return out;
}

std::string PhonemeElement::value() const
{
    const pugi::xml_node first = element().first_child();
    // When the first child is an element, the element has no leading value, and the result is "".
    return lexicon::isTextNode(first) ? first.value() : "";
}

std::string PhonemeElement::rest() const
{
    std::string out;
    // Every sibling after the value, texts included, is serialized inline in order; this is the
    // markup fromField takes as its rest argument.
    for (pugi::xml_node node = afterValue(element()); node; node = node.next_sibling())
        lexicon::MarkupSerializer::appendInline(out, node);
    return out;
}

} // namespace lexorama::exchange
