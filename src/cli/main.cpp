#include "cli/commands/command.h"
#include "cli/commands/output_buffer.h"
#include "common/huge_pages.h"

#include <cstring>
#include <iostream>

#include <unistd.h>

int main(int argc, char **argv)
{
    lexorama::growHeapInHugePages(std::size_t{16} << 20);
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr); // reading the next word must not write the output so far
    lexorama::cli::OutputBuffer buffer(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    std::ostream out(&buffer);
    const int code = lexorama::cli::runCli({argv + 1, argv + argc}, out, std::cerr);
    out.flush();
    if (buffer.error() != 0) {
        std::cerr << "lexorama-cli: " << std::strerror(buffer.error()) << '\n';
        return lexorama::cli::BadInput;
    }
    return code;
}
