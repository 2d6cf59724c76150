/*
 * Turns X-SAMPA transcriptions read from a PLS file into IPA. The file counts as X-SAMPA when its
 * kept root tag names that alphabet. convertToIpa runs a RecordConversion over every record,
 * numbered from 1. Each conversion rewrites either a plain phoneme field or the phoneme elements
 * packed in the record's extra markup. It counts the records converted and reports those with
 * unknown symbols. For an X-SAMPA file the root's alphabet is then set to "ipa". An element with
 * an alphabet attribute of its own follows that attribute, not the file's.
 */
#include "exchange/xsampa_reading.h"

#include "exchange/phoneme_element.h"
#include "exchange/pls_alphabet.h"
#include "exchange/record_place.h"
#include "exchange/start_tag_attributes.h"
#include "lexicon/entry_markup.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "phonetics/xsampa.h"

#include <deque>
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
    // A missing frame, or one marked ownRoot, gives no declared alphabet.
    if (!read.frame || read.frame->ownRoot)
        return std::nullopt;
    return StartTagAttributes::value(read.frame->rootStartTag, kAlphabet);
}

std::string describe(const lexicon::Record &record, std::size_t number,
                     const std::vector<phonetics::UnknownSymbol> &unknown)
{
    std::string text = recordPlace(record, number) + ": нет в IPA:";
    for (const phonetics::UnknownSymbol &symbol : unknown)
        text += " " + symbol.describe() + ";";
    // Only called with at least one symbol, so the last character is the final ";". It becomes a
    // space before the dash: "…: X; Y — …".
    text.back() = ' ';
    return text + "— транскрипция оставлена как была";
}

// Converts the phoneme elements of one record. The file's alphabet becomes "ipa" afterwards, so
// an element that stays X-SAMPA without saying so itself is given alphabet="x-sampa".
class RecordConversion {
public:
    RecordConversion(lexicon::Record &record, std::size_t number, bool fileXSampa,
                     XSampaReading::Conversion &result)
        : record_(record), number_(number), fileXSampa_(fileXSampa), result_(result)
    {
    }

    void run()
    {
        if (record_.hasExtra())
            convertMarked();
        else
            convertPlain();
    }

private:
    void tally(const std::vector<phonetics::UnknownSymbol> &unknown)
    {
        if (unknown.empty())
            ++result_.converted;
        else
            result_.problems.push_back(describe(record_, number_, unknown));
    }

    // A record without markup of its own: its phoneme element, if any, says nothing but its text.
    void convertPlain()
    {
        const std::optional<std::string_view> value = record_.value(lexicon::PhonemeField);
        // A plain field carries no alphabet of its own, so it is converted only when the file
        // declares X-SAMPA.
        if (!value || !fileXSampa_)
            return;
        const phonetics::AlphabetConversion ipa = phonetics::XSampa::toIpa(*value);
        tally(ipa.unknown);
        if (ipa.ok()) {
            record_.setValue(lexicon::PhonemeField, ipa.text);
            return;
        }
        // The value could not be converted and stays X-SAMPA. Markup marks it alphabet="x-sampa"
        // so that it keeps that meaning once the root says "ipa".
        lexicon::EntryMarkup markup;
        markup.items.push_back({true, lexicon::PhonemeField, " alphabet=\"x-sampa\"", {}});
        record_.setExtra(markup.pack());
    }

    void convertMarked()
    {
        // The copy matters because unpack gives views into this text, and setValue and setExtra
        // below may change what the record holds.
        const std::string extra(record_.extra()); // the views below outlive the record's changes
        lexicon::EntryMarkup markup = lexicon::EntryMarkup::unpack(extra);
        // A deque's emplace_back leaves earlier strings in place, so views stored in items stay
        // valid until pack.
        std::deque<std::string> texts; // what changed items point to
        for (lexicon::EntryMarkup::Item &item : markup.items) {
            if (item.isField && item.field == lexicon::PhonemeField)
                convertField(item, texts);
            else if (!item.isField)
                convertItem(item, markup.inlineContent, texts);
        }
        record_.setExtra(markup.pack());
    }

    void convertField(lexicon::EntryMarkup::Item &item, std::deque<std::string> &texts)
    {
        const std::optional<std::string_view> value = record_.value(lexicon::PhonemeField);
        if (!value)
            return;
        std::optional<PhonemeElement> element = PhonemeElement::fromField(item.markup, *value, item.rest);
        if (!element || !convert(*element))
            return;
        record_.setValue(lexicon::PhonemeField, element->value());
        item.markup = texts.emplace_back(element->attributes());
        item.rest = texts.emplace_back(element->rest());
    }

    void convertItem(lexicon::EntryMarkup::Item &item, bool inlineContent, std::deque<std::string> &texts)
    {
        std::optional<PhonemeElement> element = PhonemeElement::fromItem(item.markup);
        if (element && convert(*element))
            item.markup = texts.emplace_back(element->item(inlineContent));
    }

    // Whether the element changed.
    bool convert(PhonemeElement &element)
    {
        const std::optional<std::string> own = element.alphabet();
        // An element's own alphabet decides; without one, the file's alphabet does.
        if (!(own ? isXSampa(own) : fileXSampa_))
            return false;
        const std::vector<phonetics::UnknownSymbol> unknown = element.convertToIpa();
        tally(unknown);
        if (unknown.empty()) {
            // An element that named x-sampa itself is renamed; one without the attribute inherits
            // the root's new "ipa".
            if (own)
                element.setAlphabet("ipa");
            return true;
        }
        // The symbols are already reported by tally. Returning false means nothing is written
        // back, so the element keeps its stated alphabet and its old text.
        if (own)
            return false; // it says X-SAMPA itself
        // An element that inherited X-SAMPA must say so itself, since the root is about to say
        // "ipa".
        element.setAlphabet("x-sampa");
        return true;
    }

    lexicon::Record &record_;
    std::size_t number_;
    bool fileXSampa_;
    XSampaReading::Conversion &result_;
};

} // namespace

bool XSampaReading::declaresXSampa(const lexicon::PlsReader::Result &read)
{
    return isXSampa(rootAlphabet(read));
}

XSampaReading::Conversion XSampaReading::convertToIpa(lexicon::PlsReader::Result &read)
{
    Conversion result;
    const bool fileXSampa = declaresXSampa(read);
    for (std::size_t row = 0; row < read.records.size(); ++row)
        RecordConversion(read.records[row], row + 1, fileXSampa, result).run();
    // fileXSampa implies a frame exists, because rootAlphabet gives nothing without one.
    if (fileXSampa) {
        // The frame is copied and replaced rather than edited, so any other holder of the old
        // shared frame still sees it unchanged.
        auto frame = std::make_shared<lexicon::PlsFrame>(*read.frame);
        frame->rootStartTag = StartTagAttributes::withValue(frame->rootStartTag, kAlphabet, "ipa");
        read.frame = std::move(frame);
    }
    return result;
}

} // namespace lexorama::exchange
