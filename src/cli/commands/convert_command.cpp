#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "common/text_case.h"
#include "exchange/export_format.h"
#include "exchange/table_export.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace lexorama::cli {

namespace {

constexpr const char *kUsage = "Usage: lexorama-cli convert IN.pls OUT.pls|OUT.lst|OUT.dic|OUT.txt [--no-bom]\n";

bool isPls(const std::string &path)
{
    return toLower(std::filesystem::path(path).extension().string()) == ".pls";
}

} // namespace

/// convert IN.pls OUT [--no-bom]: reads IN and writes it in the program's own layout, as PLS or,
/// by OUT's extension, as the LIST, DIC or TXT export (--no-bom is for PLS only).
int convertCommand(const std::vector<std::string> &args, std::ostream &, std::ostream &err)
{
    std::vector<std::string> files;
    bool noBom = false;
    for (const std::string &a : args) {
        if (a == "--no-bom")
            noBom = true;
        else
            files.push_back(a);
    }
    if (files.size() != 2) {
        err << kUsage;
        return BadUsage;
    }
    const std::optional<exchange::ExportFormat> format = exchange::exportFormatOfFileName(files[1]);
    if (!format && !isPls(files[1])) {
        err << "OUT must end in .pls, .lst, .dic or .txt: " << files[1] << '\n' << kUsage;
        return BadUsage;
    }
    if (format && noBom) {
        err << "--no-bom applies to .pls output only\n" << kUsage;
        return BadUsage;
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    if (!lexicon::OpenFilePLS(table, files[0], feedback))
        return BadInput;
    if (!format)
        return lexicon::SaveFilePLS(table, files[1], noBom, feedback) ? Success : BadInput;
    const std::string error = exchange::TableExport::writeFile(table, *format, files[1]);
    if (!error.empty()) {
        err << error << '\n';
        return BadInput;
    }
    return Success;
}

} // namespace lexorama::cli
