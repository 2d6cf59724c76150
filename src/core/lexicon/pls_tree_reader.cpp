/*
 * Walks a pugixml document that was parsed in place from buffer_ and fills a PlsReader::Result.
 * Each entry's field values become a Record, and an entry not in the program's own form also packs
 * its markup into the record. What lies outside the entries becomes a PlsFrame, which is stored
 * only when it differs from the writer's own layout. read runs readOutside, isOwnRoot and
 * readEntries, which hands the entries to readEntrySiblings and then to readEntry or
 * readMarkedEntry. Offsets of the root, the first lexeme element and each entry are taken from
 * name pointers into buffer_. Whatever no field holds is counted in result_.hidden by kind.
 */
#include "lexicon/pls_tree_reader.h"

#include "common/utf8.h"
#include "lexicon/entry_markup.h"
#include "lexicon/markup_serializer.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_root.h"
#include "lexicon/xml_escape.h"
#include "lexicon/xml_text_node.h"

#include <cstring>
#include <deque>
#include <memory>

namespace lexorama::lexicon {

namespace {

// Which field an element of an entry fills; Grapheme stands for the grapheme counter.
std::optional<LexiconField> fieldOf(const char *name)
{
    // Only "grapheme" maps to Grapheme, and callers turn the n-th grapheme into Grapheme + n. The
    // first-character test skips most full comparisons.
    static constexpr std::array<std::pair<std::string_view, LexiconField>, 6> names = {{
        {"grapheme", Grapheme},
        {"phoneme", PhonemeField},
        {"alias", Alias},
        {"grammar", Grammar},
        {"lexname", Lexname},
        {"comment", Comment},
    }};
    for (const auto &[elementName, field] : names)
        if (name[0] == elementName[0] && elementName == name)
            return field;
    return std::nullopt;
}

// The text must be NUL-terminated, and an empty text counts as blank.
bool isBlank(const char *text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    return true;
}

// The parser keeps a text that comes first in an element as the element's value (fewer nodes
// for a large file); other texts are child nodes.
std::string_view embeddedText(const pugi::xml_node &element)
{
    return element.type() == pugi::node_element ? element.value() : "";
}

// An entry counts when it has a child other than a lone run of white space (which the parser
// keeps as the element's value).
bool hasContent(const pugi::xml_node &node)
{
    // Example: <lexeme>  </lexeme> has no content and is not an entry, while <lexeme>w</lexeme>
    // has content. Comments, texts and <lexeme/> never have content.
    return node.first_child() || !isBlank(embeddedText(node).data());
}

// The value an element gives, its first child's text, and the child that follows that text. No
// value when the first child is not text; "" for an element without children.
struct FirstText {
    std::optional<std::string_view> value;
    pugi::xml_node rest;
};

// An embedded text is not a child node, so the rest begins at the first child. <grapheme/> gives
// "" rather than no value, which is how the writer marks a missing spelling.
FirstText firstText(const pugi::xml_node &element)
{
    const pugi::xml_node first = element.first_child();
    if (const std::string_view embedded = embeddedText(element); !embedded.empty())
        return {embedded, first};
    if (!first)
        return {std::string_view(), first};
    if (isTextNode(first))
        return {std::string_view(first.value()), first.next_sibling()};
    return {std::nullopt, first};
}

// Counts the attributes of node and of every element below it.
std::size_t countAttributes(const pugi::xml_node &node)
{
    std::size_t n = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        ++n;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        n += countAttributes(child);
    return n;
}

bool isOwnRoot(const pugi::xml_node &root)
{
    // A root counts as the program's own only with this name and exactly these five attributes, in
    // the same order and with the same values. One more, one fewer or two swapped makes it
    // foreign.
    if (kPlsRootName != root.name())
        return false;
    pugi::xml_attribute a = root.first_attribute();
    for (const PlsRootAttribute &own : kPlsRootAttributes) {
        if (!a || own.name != a.name() || own.value != a.value())
            return false;
        a = a.next_attribute();
    }
    return !a;
}

// The writer's own declaration is written unless the file's says more than it can.
std::string declarationToKeep(const pugi::xml_node &declaration)
{
    const std::string_view version = declaration.attribute("version").value();
    const pugi::xml_attribute standalone = declaration.attribute("standalone");
    // Any other version, or a standalone attribute, keeps the declaration, with the encoding
    // always given as UTF-8: version="1.1" gives <?xml version="1.1" encoding="UTF-8"?>.
    if (version == "1.0" && !standalone)
        return {};
    std::string kept = "<?xml version=\"" + std::string(version) + "\" encoding=\"UTF-8\"";
    if (standalone)
        kept += " standalone=\"" + std::string(standalone.value()) + "\"";
    return kept + "?>";
}

bool frameNeeded(const PlsFrame &frame)
{
    // When nothing goes beyond the writer's own layout, no frame is stored and the writer uses its
    // default.
    return !frame.ownRoot || !frame.declaration.empty() || !frame.prolog.empty() || !frame.head.empty()
        || !frame.tail.empty() || !frame.epilog.empty();
}

const char *kindOfNode(const pugi::xml_node &node)
{
    switch (node.type()) {
    case pugi::node_comment: return "comments inside entries";
    case pugi::node_pi: return "processing instructions inside entries";
    // Every non-element kind other than comments and processing instructions is counted as texts.
    default: return "texts inside entries";
    }
}

} // namespace

bool PlsTreeReader::read(const pugi::xml_document &doc, const RootStartTag &rootStartTag)
{
    const pugi::xml_node root = doc.document_element();
    rootOffset_ = offsetOf(root);
    auto frame = std::make_shared<PlsFrame>();
    readOutside(doc, root, *frame);
    frame->ownRoot = isOwnRoot(root);
    if (!frame->ownRoot) {
        // The callback runs only for a foreign root, whose start tag is written back as it stood.
        frame->rootStartTag = rootStartTag();
        frame->rootName = root.name();
    }
    // On failure the frame is dropped and the result gets none.
    if (!readEntries(root, *frame))
        return false;
    if (frameNeeded(*frame))
        result_.frame = std::move(frame);
    return true;
}

void PlsTreeReader::readOutside(const pugi::xml_document &doc, const pugi::xml_node &root, PlsFrame &frame)
{
    bool beforeRoot = true;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node == root) {
            beforeRoot = false;
        } else if (node.type() == pugi::node_declaration) {
            frame.declaration = declarationToKeep(node);
        } else {
            // Every node before the root other than the declaration, such as a DOCTYPE or a
            // comment, goes to prolog; every node after the root goes to epilog.
            MarkupSerializer::appendLine(beforeRoot ? frame.prolog : frame.epilog, node, 0);
            result_.hidden.add("nodes outside the root element");
        }
    }
}

bool PlsTreeReader::readEntries(const pugi::xml_node &root, PlsFrame &frame)
{
    const pugi::xml_node firstLexeme = root.child("lexeme");
    if (const std::string_view text = embeddedText(root); !isBlank(text.data())) {
        // Text embedded before the root's first child is kept escaped in head, on its own line.
        appendEscapedText(frame.head, text);
        frame.head += "\r\n";
        result_.hidden.add("nodes before the first entry");
    }
    pugi::xml_node node = root.first_child();
    // Only the own root's first child, and only when it is a comment, is taken as the date
    // comment. It is kept out of head because the writer writes a new one.
    if (frame.ownRoot && node.type() == pugi::node_comment) {
        dateComment_ = node.value();
        node = node.next_sibling(); // the date comment, written afresh
    }
    // When the root has no lexeme child, firstLexeme is null and this loop runs past the last
    // child. Every child then goes to head and the file has no entries.
    for (; node != firstLexeme; node = node.next_sibling()) {
        MarkupSerializer::appendLine(frame.head, node, 1);
        result_.hidden.add("nodes before the first entry");
    }
    if (firstLexeme)
        firstLexemeOffset_ = offsetOf(firstLexeme);
    return readEntrySiblings(node, frame.tail);
}

bool PlsTreeReader::readFragment(const pugi::xml_document &fragment)
{
    std::string tail;
    return readEntrySiblings(fragment.first_child(), tail);
}

std::size_t PlsTreeReader::offsetOf(const pugi::xml_node &element) const
{
    // Parsed in place, an element's name points into buffer_ just after its "<": a name at offset
    // 41 gives 40.
    return static_cast<std::size_t>(element.name() - buffer_.data()) - 1;
}

bool PlsTreeReader::readEntrySiblings(pugi::xml_node node, std::string &tail)
{
    std::string leading;
    std::size_t leadingNodes = 0;
    for (; node; node = node.next_sibling()) {
        if (!hasContent(node)) {
            // Content-less nodes are gathered at depth 1 and go before the next entry's markup.
            MarkupSerializer::appendLine(leading, node, 1);
            ++leadingNodes;
            continue;
        }
        entryOffsets_.push_back(offsetOf(node));
        if (!readEntry(node, leading))
            return false;
        // These nodes are counted only once an entry follows them; whatever remains at the end
        // counts as after the last entry and becomes tail.
        result_.hidden.add("nodes between entries", leadingNodes);
        leading.clear();
        leadingNodes = 0;
    }
    result_.hidden.add("nodes after the last entry", leadingNodes);
    tail = std::move(leading);
    return true;
}

// Entries in the program's own form (the field elements in field order, no attributes, nothing
// else) become bare records; any other entry keeps its markup with the record.
bool PlsTreeReader::readEntry(const pugi::xml_node &entry, const std::string &leading)
{
    // Anything before the entry, an attribute, another element name or text directly inside the
    // entry sends it to the marked path.
    if (!leading.empty() || entry.first_attribute() || std::strcmp(entry.name(), "lexeme") != 0
        || !embeddedText(entry).empty())
        return readMarkedEntry(entry, leading);
    Values values;
    int graphemes = 0;
    int last = -1;
    for (pugi::xml_node child = entry.first_child(); child; child = child.next_sibling()) {
        auto field = child.type() == pugi::node_element && !child.first_attribute() ? fieldOf(child.name())
                                                                                   : std::nullopt;
        // Graphemes are numbered by position: the first fills Grapheme, the second Grapheme + 1
        // and the third Grapheme + 2. A fourth has no field and sends the entry to the marked
        // path.
        if (field == Grapheme)
            field = graphemes < 3 ? std::optional(static_cast<LexiconField>(Grapheme + graphemes++)) : std::nullopt;
        // Fields must come in strictly rising field order, so a phoneme before a grapheme, or two
        // phoneme elements, make the entry marked.
        if (!field || static_cast<int>(*field) <= last)
            return readMarkedEntry(entry, leading);
        last = static_cast<int>(*field);
        const FirstText text = firstText(child);
        if (!text.value || text.rest)
            return readMarkedEntry(entry, leading);
        values[*field] = text.value;
    }
    // Invalid UTF-8 fails the whole read, not just this entry.
    if (!validUtf8(values))
        return false;
    result_.records.push_back(Record::fromValues(values));
    return true;
}

bool PlsTreeReader::readMarkedEntry(const pugi::xml_node &entry, const std::string &leading)
{
    Values values;
    std::vector<pugi::xml_node> children;
    std::vector<int> fieldOfChild; // -1: kept as markup
    // fieldOfChild and childOfField link each child to the field it fills and back, so a later
    // element for the same field can demote the earlier one.
    std::array<int, LexiconFieldCount> childOfField;
    childOfField.fill(-1);
    int graphemes = 0;
    for (pugi::xml_node child = entry.first_child(); child; child = child.next_sibling()) {
        children.push_back(child);
        fieldOfChild.push_back(-1);
        if (child.type() != pugi::node_element) {
            result_.hidden.add(kindOfNode(child));
            continue;
        }
        auto field = fieldOf(child.name());
        if (!field) {
            result_.hidden.add(std::string(child.name()) + " elements");
            continue;
        }
        if (*field == Grapheme) {
            // A fourth grapheme and any after it stay as markup only.
            if (graphemes >= 3) {
                result_.hidden.add("extra grapheme elements");
                continue;
            }
            field = static_cast<LexiconField>(Grapheme + graphemes++);
        }
        const FirstText text = firstText(child);
        if (!text.value) {
            // The error names the first spelling read so far, or is empty when none has come yet;
            // the element stays as markup.
            const std::string word(values[Grapheme].value_or(std::string_view()));
            result_.elementErrors.push_back("ERROR: " + word + " - ошибка при обработке.");
            result_.hidden.add("field elements without a text");
            continue;
        }
        values[*field] = text.value;
        // The later element's value wins, and the earlier element is written back as plain markup.
        if (childOfField[*field] >= 0) {
            fieldOfChild[static_cast<std::size_t>(childOfField[*field])] = -1;
            result_.hidden.add(std::string(child.name()) + " elements overridden by a later one");
        }
        childOfField[*field] = static_cast<int>(children.size() - 1);
        fieldOfChild.back() = static_cast<int>(*field);
        if (text.rest)
            result_.hidden.add("field elements with more than a text");
    }
    if (!validUtf8(values))
        return false;

    EntryMarkup markup;
    markup.leading = leading;
    markup.name = entry.name();
    std::string attributes;
    MarkupSerializer::appendAttributes(attributes, entry);
    markup.attributes = attributes;
    // With inline content the children are serialized inline rather than one per line at depth 2.
    markup.inlineContent = MarkupSerializer::holdsText(entry);
    if (std::strcmp(entry.name(), "lexeme") != 0)
        result_.hidden.add("entries that are not lexeme elements");
    result_.hidden.add("attributes", countAttributes(entry));

    // A deque keeps earlier strings in place as new ones are added, so the views held by items
    // stay valid until pack.
    std::deque<std::string> texts; // what the items' views point to
    if (const std::string_view text = embeddedText(entry); !text.empty()) {
        appendEscapedText(texts.emplace_back(), text);
        // Text directly inside the entry becomes its first item, as markup rather than a field.
        markup.items.push_back({false, 0, texts.back(), {}});
        result_.hidden.add("texts inside entries");
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        EntryMarkup::Item item;
        std::string &text = texts.emplace_back();
        if (fieldOfChild[i] >= 0) {
            item.isField = true;
            item.field = static_cast<std::size_t>(fieldOfChild[i]);
            // A field item keeps only the element's attributes and what follows its first text;
            // the text itself comes from the record's value when it is written.
            MarkupSerializer::appendAttributes(text, children[i]);
            std::string &rest = texts.emplace_back();
            for (pugi::xml_node after = firstText(children[i]).rest; after; after = after.next_sibling())
                MarkupSerializer::appendInline(rest, after);
            item.rest = rest;
        } else if (markup.inlineContent) {
            MarkupSerializer::appendInline(text, children[i]);
        } else {
            MarkupSerializer::appendLine(text, children[i], 2);
        }
        item.markup = text;
        markup.items.push_back(item);
    }
    result_.records.push_back(Record::fromValues(values, markup.pack()));
    return true;
}

bool PlsTreeReader::validUtf8(const Values &values)
{
    for (const auto &value : values) {
        if (!value)
            continue;
        if (const std::size_t bad = utf8::findInvalid(*value); bad != std::string_view::npos) {
            // The document was parsed in place, so a value's distance from buffer_, plus bad, is
            // that byte's offset in the file.
            badOffset_ = static_cast<std::size_t>(value->data() - buffer_.data()) + bad;
            return false;
        }
    }
    return true;
}

} // namespace lexorama::lexicon
