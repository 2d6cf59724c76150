// The PLS reader on any bytes; what it reads is written by the PLS writer and read again, and every
// field the writer stores must come back with the same value. A record with neither a written field
// nor kept markup leaves an empty lexeme, which the reader skips as it skips any entry without
// content; every other record must come back (fuzz/crashes/pls_reader/ keeps an input on which an
// entry holding only text was lost before the reader kept such markup).
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace lexorama::lexicon;

namespace {

bool comesBack(const Record &record)
{
    if (record.hasExtra())
        return true;
    for (std::size_t field = 0; field < Tag; ++field) // tag is never written
        if (!record.isNull(field))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PlsReader::Result first = PlsReader::readBytes({reinterpret_cast<const char *>(data), size}, "input");
    if (!first.ok())
        return 0;
    RecordTable table(lexiconLayout());
    lexorama::SilentFeedback silent;
    appendPls(table, std::move(first), silent);

    const std::string written = PlsWriter::write(table, true, "01.01.2000");
    const PlsReader::Result second = PlsReader::readBytes(written, "written");
    if (!second.ok()) {
        std::fprintf(stderr, "the written file cannot be read: %s\n", second.error.c_str());
        std::abort();
    }
    std::vector<const Record *> expected;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (comesBack(table.recordAt(row)))
            expected.push_back(&table.recordAt(row));
    if (second.records.size() != expected.size()) {
        std::fprintf(stderr, "%zu records written, %zu read back\n", expected.size(), second.records.size());
        std::abort();
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t field = 0; field < Tag; ++field) {
            if (expected[i]->value(field) != second.records[i].value(field)) {
                std::fprintf(stderr, "record %zu field %zu changed\n", i, field);
                std::abort();
            }
        }
    }
    return 0;
}
