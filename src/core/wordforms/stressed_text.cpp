/*
 * Splits UTF-8 text into alternating word and gap pieces and rebuilds it with stress from a
 * StressGuide. wordsAndGaps walks the text one character at a time. stressSureWords asks the guide
 * about each word and copies gaps and unsure words unchanged. worst and stressReport then
 * summarise the collected answers. Only words whose answer is not NeedsNone are kept in
 * StressedText::words, so only those affect the summary.
 */
#include "wordforms/stressed_text.h"

#include <algorithm>

namespace lexorama::wordforms {

namespace {

// Letters of any alphabet written with one or more bytes: ASCII letters and every non-ASCII
// character but the few punctuation marks Russian text uses around words.
bool isLetterAt(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // In ASCII only Latin letters count; digits, spaces, punctuation and the hyphen are never
    // letters here.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A non-ASCII character counts as a letter unless one of these typographic marks, or the UTF-8
    // no-break space, starts at i.
    for (const std::string_view mark : {"«", "»", "„", "“", "”", "—", "–", "…", "\xC2\xA0"})
        if (text.substr(i).starts_with(mark))
            return false;
    return true;
}

std::size_t characterLength(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // Length from the UTF-8 lead byte: below 0xC0 one byte, up to 0xDF two, up to 0xEF three,
    // otherwise four; Cyrillic 'д' (0xD0 0xB4) gives 2. The min keeps a cut-off final character
    // from stepping past the end.
    const std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - i);
}

} // namespace

std::vector<TextPiece> wordsAndGaps(std::string_view text)
{
    std::vector<TextPiece> pieces;
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLength(text, i);
        // A hyphen belongs to a word when letters stand on both its sides.
        const bool letter = isLetterAt(text, i)
            || (text[i] == '-' && inWord && i + 1 < text.size() && isLetterAt(text, i + 1));
        // A piece closes when the kind changes; i > start keeps out an empty first piece when the
        // text begins with a letter. Example: "во-первых, да" gives "во-первых", ", " and "да".
        if (letter != inWord && i > start) {
            pieces.push_back({text.substr(start, i - start), inWord});
            start = i;
        }
        inWord = letter;
        i += length;
    }
    // The last piece takes the kind of its last character; an empty text gives no pieces at all.
    if (start < text.size())
        pieces.push_back({text.substr(start), inWord});
    return pieces;
}

StressKind StressedText::worst() const
{
    // The kinds in the order of the enumeration, from the best answer to the worst.
    StressKind worst = StressKind::NeedsNone;
    for (const WordStress &w : words)
        worst = std::max(worst, w.answer.kind);
    return worst;
}

StressedText stressSureWords(const StressGuide &guide, std::string_view text)
{
    StressedText result;
    for (const TextPiece &piece : wordsAndGaps(text)) {
        if (!piece.word) {
            result.text += piece.text;
            continue;
        }
        StressAnswer answer = guide.stress(piece.text);
        // NeedsNone words are copied and not recorded, so they can never raise worst().
        if (answer.kind == StressKind::NeedsNone) {
            result.text += piece.text;
            continue;
        }
        // A sure answer contributes its first spelling with secondary stress removed; homographs
        // and unknown words keep the typed text, but all three kinds are recorded.
        result.text += answer.kind == StressKind::Sure ? withoutSecondaryStress(answer.spellings.front())
                                                       : std::string(piece.text);
        result.words.push_back({std::string(piece.text), std::move(answer)});
    }
    return result;
}

} // namespace lexorama::wordforms

namespace lexorama::wordforms {

namespace {

// Puts the separator only between items; an empty list gives an empty string.
std::string listed(const std::vector<std::string> &items, std::string_view separator)
{
    std::string out;
    for (const std::string &item : items)
        out += (out.empty() ? "" : std::string(separator)) + item;
    return out;
}

} // namespace

std::string stressReport(const StressedText &stressed)
{
    std::vector<std::string> sure, homographs, unknown;
    // Sure words are listed by their first spelling as the guide gave it, homographs by all
    // spellings joined with " или ", and unknown words as typed, with the guide's guess in
    // brackets when there is one.
    for (const WordStress &w : stressed.words) {
        if (w.answer.kind == StressKind::Sure)
            sure.push_back(w.answer.spellings.front());
        else if (w.answer.kind == StressKind::Homograph)
            homographs.push_back(listed(w.answer.spellings, " или "));
        else if (w.answer.kind == StressKind::Unknown)
            unknown.push_back(w.answer.guess ? w.word + " (предположительно " + *w.answer.guess + ")" : w.word);
    }
    std::vector<std::string> parts;
    if (!sure.empty())
        parts.push_back("Ударение по словарю словоформ: " + listed(sure, ", "));
    if (!homographs.empty())
        parts.push_back("Омограф, выберите ударение: " + listed(homographs, "; "));
    if (!unknown.empty())
        parts.push_back("Нет в словаре словоформ: " + listed(unknown, ", "));
    // Each section appears only for a non-empty group, and the sections are joined by ". ".
    return listed(parts, ". ");
}

} // namespace lexorama::wordforms
