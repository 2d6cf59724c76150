// The import's decoding and delimited-text reader on any bytes. The first byte chooses the
// encoding (detected, or one forced as the encoding box forces it) and the separator; the rest is
// the file. What must hold: the decoded text is well-formed UTF-8, reading row by row gives the
// rows that readRows gives, and the import appends one record per row with well-formed values.
#include "common/feedback.h"
#include "common/utf8.h"
#include "exchange/csv_import.h"
#include "exchange/csv_reader.h"
#include "exchange/text_encoding.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace lexorama;
using namespace lexorama::exchange;

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

TextEncoding chosenEncoding(std::uint8_t choice, std::string_view bytes)
{
    switch (choice & 7) {
    case 1:
        return TextEncoding::Utf8;
    case 2:
        return TextEncoding::Utf16LE;
    case 3:
        return TextEncoding::Utf16BE;
    case 4:
        return TextEncoding::Cp1251;
    default:
        return detectEncoding(bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string_view kSeparators[] = {";", ",", "\t", "Ж", "\"", "😀", "\n", " "};
    const std::uint8_t choice = data[0];
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string_view separator = kSeparators[(choice >> 3) & 7];

    const DecodedText decoded = decodeText(bytes, chosenEncoding(choice, bytes));
    const std::string_view text = decoded.text();
    if (utf8::findInvalid(text) != std::string_view::npos)
        fail("decoded text is not well-formed UTF-8");

    const auto rows = CsvReader(text, separator).readRows();
    CsvReader reader(text, separator);
    std::size_t count = 0;
    std::size_t offset = 0;
    while (reader.next()) {
        if (count >= rows.size())
            fail("row by row reads more rows");
        const auto cells = reader.cells();
        for (std::size_t c = 0; c < rows[count].size(); ++c)
            if ((c < cells.size() ? cells[c] : std::string_view()) != rows[count][c])
                fail("row by row reads other cells");
        if (reader.offset() <= offset)
            fail("a row read nothing");
        offset = reader.offset();
        ++count;
    }
    if (count != rows.size() || reader.offset() != text.size())
        fail("row by row stops early");

    lexicon::RecordTable table(lexicon::lexiconLayout());
    SilentFeedback silent;
    const ImportCounts counts =
        CsvImport({lexicon::Grapheme, lexicon::Tag, lexicon::Comment}, 1 + (choice >> 6)).run(table, text, separator, silent);
    if (counts.imported != table.recordCount() || counts.imported + std::min<std::size_t>(rows.size(), choice >> 6) != rows.size())
        fail("the import counts other rows");
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        for (const std::size_t field : {lexicon::Grapheme, lexicon::Comment})
            if (utf8::findInvalid(table.recordAt(row).text(field)) != std::string_view::npos)
                fail("a stored value is not well-formed UTF-8");
    return 0;
}
