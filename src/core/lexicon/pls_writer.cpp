#include "lexicon/pls_writer.h"

#include "lexicon/entry_writer.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_root.h"
#include "lexicon/record_table.h"
#include "lexicon/xml_escape.h"

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

const std::string &ownRootStart()
{
    static const std::string tag = [] {
        std::string t = "<" + std::string(kPlsRootName);
        for (const PlsRootAttribute &a : kPlsRootAttributes)
            t += " " + std::string(a.name) + "=\"" + std::string(a.value) + "\"";
        return t + ">\r\n";
    }();
    return tag;
}

// The records to write, handed one by one to a visitor.
using RecordWalk = std::function<void(const std::function<void(const Record &)> &)>;

// The size of the whole file, at most a little more, so that the text is never moved while it
// grows and takes no more memory than it needs (memory freed by the reader is then reused).
std::size_t sizeEstimate(const RecordWalk &records, const PlsFrame &frame, const std::vector<std::string> &elements)
{
    std::size_t size = 512 + frame.declaration.size() + frame.prolog.size() + frame.rootStartTag.size()
        + frame.head.size() + frame.tail.size() + frame.epilog.size() + frame.rootName.size();
    std::vector<std::optional<std::string_view>> values;
    records([&](const Record &record) {
        values.resize(record.fieldCount());
        record.unpackValues(values);
        size += 32 + record.extra().size(); // the lexeme's own tags, what else the entry held
        for (std::size_t f = 0; f < values.size() && f < elements.size(); ++f)
            if (values[f] && !elements[f].empty())
                size += 11 + 2 * elements[f].size() + escapedTextSize(*values[f]);
    });
    return size;
}

void writeHead(std::string &out, const PlsFrame &frame, bool byteOrderMark, const std::string &date)
{
    if (byteOrderMark)
        out += "\xEF\xBB\xBF";
    out += frame.declaration.empty() ? kDeclaration : std::string_view(frame.declaration);
    out += "\r\n";
    out += frame.prolog;
    if (frame.ownRoot) {
        out += ownRootStart();
        out += "  <!--\r\n";
        out += date;
        out += "\r\n-->\r\n";
    } else {
        out += frame.rootStartTag;
        out += "\r\n";
    }
    out += frame.head;
}

void writeFoot(std::string &out, const PlsFrame &frame)
{
    out += frame.tail;
    out += "</";
    out += frame.ownRoot ? kPlsRootName : std::string_view(frame.rootName);
    out += ">\r\n";
    out += frame.epilog;
}

const PlsFrame &frameOrOwn(const PlsFrame *kept)
{
    static const PlsFrame own;
    return kept ? *kept : own;
}

std::string writeFile(const PlsFrame *kept, const FieldLayout &layout, const RecordWalk &records,
                      bool byteOrderMark, const std::string &date)
{
    const PlsFrame &frame = frameOrOwn(kept);
    const std::vector<std::string> elements = elementNames(layout);
    std::string out;
    out.reserve(sizeEstimate(records, frame, elements));
    writeHead(out, frame, byteOrderMark, date);
    const EntryStyle style;
    EntryWriter entries(out, elements, style);
    records([&entries](const Record &record) { entries.write(record); });
    writeFoot(out, frame);
    return out;
}

} // namespace

std::string PlsWriter::write(const RecordTable &table, bool byteOrderMark, const std::string &date)
{
    const RecordWalk shown = [&table](const std::function<void(const Record &)> &visit) {
        for (std::size_t row = 0; row < table.recordCount(); ++row)
            visit(table.recordAt(row));
    };
    return writeFile(table.frame().get(), table.layout(), shown, byteOrderMark, date);
}

std::string PlsWriter::writeAll(const RecordTable &table, bool byteOrderMark, const std::string &date)
{
    const RecordWalk stored = [&table](const std::function<void(const Record &)> &visit) { table.forEachStored(visit); };
    return writeFile(table.frame().get(), table.layout(), stored, byteOrderMark, date);
}

bool PlsWriter::writesBack(const std::vector<Record> &records, const PlsFrame *frame, bool byteOrderMark,
                           const std::string &date, std::string_view bytes)
{
    // Written piece by piece, each compared and dropped: no copy of the whole file is made.
    std::string piece;
    std::size_t at = 0;
    const auto matches = [&] {
        if (bytes.substr(at, piece.size()) != piece)
            return false;
        at += piece.size();
        piece.clear();
        return true;
    };
    writeHead(piece, frameOrOwn(frame), byteOrderMark, date);
    if (!matches())
        return false;
    const std::vector<std::string> elements = elementNames(lexiconLayout());
    const EntryStyle style;
    EntryWriter entries(piece, elements, style);
    for (const Record &record : records) {
        entries.write(record);
        if (!matches())
            return false;
    }
    writeFoot(piece, frameOrOwn(frame));
    return matches() && at == bytes.size();
}

std::string PlsWriter::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

} // namespace lexorama::lexicon
