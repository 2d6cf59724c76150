#include "lexicon/layout_keeping_writer.h"

#include "lexicon/entry_markup.h"
#include "lexicon/entry_patch.h"
#include "lexicon/entry_writer.h"
#include "lexicon/pls_source.h"
#include "lexicon/pls_tree_reader.h"
#include "lexicon/record_table.h"
#include "lexicon/xml_extent.h"

#include <functional>
#include <pugixml.hpp>

namespace lexorama::lexicon {

namespace {

using RecordVisit = std::function<void(Bookmark, const Record &)>;

// Writes each record: from its entry's bytes when it came from the source, else anew.
class SourceEntries {
public:
    SourceEntries(std::string &out, const PlsSource &source, Bookmark first, const FieldLayout &layout)
        : out_(out), source_(source), first_(first), elements_(elementNames(layout)),
          newEntries_(out, elements_, source.style), inPlaceStyle_(inPlace(source.style)),
          entriesInPlace_(out, elements_, inPlaceStyle_)
    {
    }

    bool write(Bookmark bookmark, const Record &record)
    {
        if (bookmark >= first_ && bookmark - first_ < source_.entries.size())
            return writeRead(bookmark - first_, record);
        if (!source_.takesEntries)
            return false;
        newEntries_.write(record);
        return true;
    }

private:
    // The entry is read again from its bytes: what it gave then tells what changed since.
    bool writeRead(std::size_t k, const Record &record)
    {
        const std::string_view piece = source_.piece(k);
        work_.assign(piece);
        if (!document_.load_buffer_inplace(work_.data(), work_.size(), kPlsParseOptions | pugi::parse_fragment,
                                           pugi::encoding_utf8))
            return false;
        PlsReader::Result read;
        PlsTreeReader reader(work_, read);
        if (!reader.readFragment(document_) || read.records.size() != 1)
            return false;
        const std::size_t entryAt = source_.entries[k].begin - source_.pieceBegin(k);
        if (read.records[0].extra() != record.extra()) {
            writeInPlace(piece.substr(0, entryAt), record);
            return true;
        }
        pugi::xml_node entry = document_.first_child();
        while (entry && (entry.type() != pugi::node_element
                         || static_cast<std::size_t>(entry.name() - work_.data()) != entryAt + 1))
            entry = entry.next_sibling();
        if (!entry)
            return false;
        return EntryPatch(piece, work_.data(), entry, read.records[0], elements_, source_.style).append(out_, record);
    }

    // The style of an entry written anew where the source's entry stood: the white space before
    // it is the source's.
    static EntryStyle inPlace(EntryStyle style)
    {
        style.before.clear();
        style.after.clear();
        return style;
    }

    // An entry whose markup changed (the conversion to IPA marks a transcription it left as it
    // was) is written anew from its markup, after what stood before it in the source.
    void writeInPlace(std::string_view before, const Record &record)
    {
        out_ += before;
        if (!record.hasExtra()) {
            entriesInPlace_.write(record);
            return;
        }
        EntryMarkup markup = EntryMarkup::unpack(record.extra());
        markup.leading = {}; // the nodes before the entry stand in before
        Record entry = record;
        entry.setExtra(markup.pack());
        entriesInPlace_.write(entry);
    }

    std::string &out_;
    const PlsSource &source_;
    Bookmark first_;
    std::vector<std::string> elements_;
    EntryWriter newEntries_;
    EntryStyle inPlaceStyle_;
    EntryWriter entriesInPlace_;
    std::string work_;
    pugi::xml_document document_;
};

// What stands before the entries: the source's bytes, with the root's start tag the frame has now
// when that is all that changed outside the entries (the conversion to IPA rewrites the
// alphabet); nothing when more changed.
std::optional<std::string> head(const PlsFrame &frame, const PlsSource &source)
{
    if (frame.sameOutside(source.outside))
        return source.bytes.substr(0, source.entriesBegin);
    PlsFrame rootAsRead = frame;
    rootAsRead.rootStartTag = source.outside.rootStartTag;
    if (!source.takesEntries || !rootAsRead.sameOutside(source.outside))
        return std::nullopt;
    const std::size_t rootEnd = XmlExtent::tagEnd(source.bytes, source.root);
    std::string head = source.bytes.substr(0, source.root);
    appendWithLineEnd(head, frame.rootStartTag, source.style.lineEnd);
    head.append(source.bytes, rootEnd, source.entriesBegin - rootEnd);
    return head;
}

} // namespace

std::optional<std::string> LayoutKeepingWriter::write(const RecordTable &table, bool allStored)
{
    const std::shared_ptr<const PlsFrame> &frame = table.frame();
    if (!frame || !frame->source)
        return std::nullopt;
    const PlsSource &source = *frame->source;
    std::optional<std::string> out = head(*frame, source);
    if (!out)
        return std::nullopt;
    out->reserve(source.bytes.size() + source.bytes.size() / 16);
    SourceEntries entries(*out, source, frame->sourceFirstBookmark, table.layout());
    bool written = true;
    const RecordVisit visit = [&](Bookmark bookmark, const Record &record) {
        written = written && entries.write(bookmark, record);
    };
    if (allStored) {
        table.forEachStored(visit);
    } else {
        for (std::size_t row = 0; row < table.recordCount() && written; ++row)
            visit(table.bookmarkAt(row), table.recordAt(row));
    }
    if (!written)
        return std::nullopt;
    out->append(source.bytes, source.entriesEnd);
    return out;
}

} // namespace lexorama::lexicon
