// The dBASE 7 image reader on any bytes, as a damaged "IndexPLS.ind" inflates to. What it reads
// must be a table whose image, read again, gives the same rows.
#include "index/dbf7_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace lexorama::index;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Dbf7Table::ReadResult first = Dbf7Table::fromImage({reinterpret_cast<const char *>(data), size});
    if (!first.ok())
        return 0;
    const Dbf7Table &table = *first.table;
    const Dbf7Table::ReadResult second = Dbf7Table::fromImage(table.image());
    if (!second.ok()) {
        std::fprintf(stderr, "the written image cannot be read: %s\n", second.error.c_str());
        std::abort();
    }
    if (second.table->recordCount() != table.recordCount())
        std::abort();
    for (std::uint32_t row = 0; row < table.recordCount(); ++row)
        for (std::size_t column = 0; column < table.fields().size(); ++column)
            if (second.table->value(row, column) != table.value(row, column) ||
                second.table->isDeleted(row) != table.isDeleted(row))
                std::abort();
    return 0;
}
