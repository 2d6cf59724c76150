// The lexicon table driven by any bytes as a sequence of operations (see TableModelRun): after
// every step the records, the other PLS file and a saved file must be what a plain model says.
#include "../tests/support/table_model_run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string folder = (std::filesystem::temp_directory_path() / "lexorama-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        std::abort();
    const std::string failure = lexorama::test::TableModelRun(folder).run({reinterpret_cast<const char *>(data), size});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
