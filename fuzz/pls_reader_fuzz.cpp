// The PLS reader on any bytes; what it reads is written by the PLS writer and read again, and every
// field the writer stores must come back with the same value.
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace lexorama::lexicon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const PlsReader::Result first = PlsReader::readBytes({reinterpret_cast<const char *>(data), size}, "input");
    if (!first.ok())
        return 0;
    RecordTable table(lexiconLayout());
    for (const Record &record : first.records)
        table.appendRecord(record);

    const std::string written = PlsWriter::write(table, true, "01.01.2000");
    const PlsReader::Result second = PlsReader::readBytes(written, "written");
    if (!second.ok()) {
        std::fprintf(stderr, "the written file cannot be read: %s\n", second.error.c_str());
        std::abort();
    }
    if (second.records.size() != table.recordCount()) {
        std::fprintf(stderr, "%zu records written, %zu read back\n", table.recordCount(), second.records.size());
        std::abort();
    }
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        for (std::size_t field = 0; field < Tag; ++field) { // tag is never written
            if (table.recordAt(row).value(field) != second.records[row].value(field)) {
                std::fprintf(stderr, "record %zu field %zu changed\n", row, field);
                std::abort();
            }
        }
    }
    return 0;
}
