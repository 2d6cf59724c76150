/*
 * Lists the command-line commands and dispatches to them: runCli looks at the first argument,
 * answers help and --version itself, and otherwise finds the matching entry in the table returned
 * by commands() and runs its handler with the remaining arguments. The same table feeds the usage
 * text, so adding an entry both makes a command callable and lists it in the usage. Missing or
 * unknown commands give BadUsage; otherwise the exit code is the handler's.
 */
#include "cli/commands/command.h"

#include <ostream>

namespace lexorama::cli {

// These handlers are declared here rather than in a header so the table can point at them; each
// must be defined in this namespace with exactly this signature, or the program will not link.
int dumpCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int convertCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int sayCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int transcribeCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int formsCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int verifyCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int indexCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int importCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int stressCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int checkCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int aliasCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);

const std::vector<Command> &commands()
{
    // Built once, on the first call, and kept for the program's life, so callers may hold the
    // returned reference; the order of entries is the order of the usage lines.
    static const std::vector<Command> list = {
        {"dump", "dump FILE.pls", dumpCommand},
        {"convert", "convert IN.pls OUT.pls|OUT.lst|OUT.dic|OUT.txt [--no-bom] | "
                     "convert IN.pls OUT.pls --standard [--alphabet ipa|x-sampa] [--engine polly|azure|google|espeak-ng]", convertCommand},
        {"say", "say [--list-voices] [--voice NAME] [--rate R] [--ipa] [--wav OUT.wav] [--phonemes] TEXT", sayCommand},
        {"transcribe", "transcribe [--bulk] [--auto-stress [--dictionary FILE.zlib]] [--rules FILE] [--fixes FILE] [--parallel] [WORD...]",
         transcribeCommand},
        {"stress", "stress [--dictionary FILE.zlib] [--rules FILE] [WORD...]", stressCommand},
        {"alias", "alias [WORD...]", aliasCommand},
        {"forms", "forms [--ipa] [--dictionary FILE.zlib] [--rules FILE] WORD | forms --dump", formsCommand},
        {"verify", "verify LEXICON.pls --index FILE.ind", verifyCommand},
        {"check", "check LEXICON.pls [--engine polly|azure|google|espeak-ng] [--format tsv|json] [--no-rules] "
                  "[--no-dictionary] [--dictionary FILE.zlib] [--fix -o OUT.pls]", checkCommand},
        {"index", "index build -o FILE.ind [--list LIST.lst | DICT.pls...] | index dump FILE.ind", indexCommand},
        {"import", "import FILE.csv --map COLUMN=FIELD[,...] [--first-row N] [--separator C] "
                   "[--encoding utf-8|utf-16le|utf-16be|cp1251] -o OUT.pls", importCommand},
    };
    return list;
}

namespace {

void printUsage(std::ostream &stream)
{
    stream << "Usage: lexorama-cli COMMAND ARGS...\n";
    for (const Command &c : commands())
        stream << "  lexorama-cli " << c.usage << '\n';
    stream << "  lexorama-cli --version\n";
}

} // namespace

int runCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // With no arguments the usage goes to the error stream as a usage error, whereas an explicit
    // help request prints it to the output and succeeds.
    if (args.empty()) {
        printUsage(err);
        return BadUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(out);
        return Success;
    }
    if (args[0] == "--version") {
        out << "lexorama-cli " << LEXORAMA_VERSION << '\n';
        return Success;
    }
    // Names match exactly and case-sensitively, and the handler gets the arguments without the
    // command name: args {"dump", "a.pls"} run dumpCommand with {"a.pls"}.
    for (const Command &c : commands())
        if (args[0] == c.name)
            return c.run({args.begin() + 1, args.end()}, out, err);
    err << "unknown command: " << args[0] << '\n';
    printUsage(err);
    return BadUsage;
}

} // namespace lexorama::cli
