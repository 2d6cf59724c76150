#include "exchange/xsampa_reading.h"

#include "exchange/pls_alphabet.h"
#include "exchange/record_place.h"
#include "exchange/start_tag_attributes.h"
#include "lexicon/entry_markup.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "phonetics/xsampa.h"

#include <optional>

namespace lexorama::exchange {

namespace {

constexpr std::string_view kAlphabet = "alphabet";

bool isXSampa(const std::optional<std::string> &alphabet)
{
    return alphabet && plsAlphabetNamed(*alphabet) == PlsAlphabet::XSampa;
}

std::optional<std::string> rootAlphabet(const lexicon::PlsReader::Result &read)
{
    if (!read.frame || read.frame->ownRoot)
        return std::nullopt;
    return StartTagAttributes::value(read.frame->rootStartTag, kAlphabet);
}

// The phoneme element's own attributes, as a tag, when the record keeps its entry's markup.
std::optional<std::string> phonemeTag(const lexicon::Record &record)
{
    if (!record.hasExtra())
        return std::nullopt;
    for (const lexicon::EntryMarkup::Item &item : lexicon::EntryMarkup::unpack(record.extra()).items)
        if (item.isField && item.field == lexicon::PhonemeField)
            return "<phoneme" + std::string(item.markup) + ">";
    return std::nullopt;
}

// The record's entry markup with its phoneme element's alphabet saying "ipa".
void markPhonemeIpa(lexicon::Record &record)
{
    lexicon::EntryMarkup markup = lexicon::EntryMarkup::unpack(record.extra());
    std::string attributes;
    for (lexicon::EntryMarkup::Item &item : markup.items)
        if (item.isField && item.field == lexicon::PhonemeField) {
            const std::string tag = StartTagAttributes::withValue("<phoneme" + std::string(item.markup) + ">",
                                                                  kAlphabet, "ipa");
            attributes = tag.substr(8, tag.size() - 9); // without "<phoneme" and ">"
            item.markup = attributes;
        }
    record.setExtra(markup.pack());
}

std::string describe(const lexicon::Record &record, std::size_t number,
                     const std::vector<phonetics::UnknownSymbol> &unknown)
{
    std::string text = recordPlace(record, number) + ": нет в IPA:";
    for (const phonetics::UnknownSymbol &symbol : unknown)
        text += " " + symbol.describe() + ";";
    text.back() = ' ';
    return text + "— транскрипция оставлена как была";
}

} // namespace

bool XSampaReading::declaresXSampa(const lexicon::PlsReader::Result &read)
{
    return isXSampa(rootAlphabet(read));
}

XSampaReading::Conversion XSampaReading::convertToIpa(lexicon::PlsReader::Result &read)
{
    Conversion result;
    const bool fileXSampa = declaresXSampa(read);
    for (std::size_t row = 0; row < read.records.size(); ++row) {
        lexicon::Record &record = read.records[row];
        const std::optional<std::string_view> value = record.value(lexicon::PhonemeField);
        const std::optional<std::string> tag = phonemeTag(record);
        const std::optional<std::string> own = tag ? StartTagAttributes::value(*tag, kAlphabet) : std::nullopt;
        if (!value || !(own ? isXSampa(own) : fileXSampa))
            continue;
        const phonetics::AlphabetConversion ipa = phonetics::XSampa::toIpa(*value);
        if (!ipa.ok()) {
            result.problems.push_back(describe(record, row + 1, ipa.unknown));
            continue;
        }
        record.setValue(lexicon::PhonemeField, ipa.text);
        if (own)
            markPhonemeIpa(record);
        ++result.converted;
    }
    if (fileXSampa) {
        auto frame = std::make_shared<lexicon::PlsFrame>(*read.frame);
        frame->rootStartTag = StartTagAttributes::withValue(frame->rootStartTag, kAlphabet, "ipa");
        read.frame = std::move(frame);
    }
    return result;
}

} // namespace lexorama::exchange
