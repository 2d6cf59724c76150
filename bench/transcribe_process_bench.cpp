// `lexorama-cli transcribe` against a program that calls espeak-ng's espeak_TextToPhonemes
// (espeak_phonemes), both as whole processes on the same 100,000 words (see bench_words.h),
// one in twenty of them a name or an abbreviation (kCapitalWords): each reads the words on standard input and writes one transcription a line
// into a file. Times are wall-clock and CPU (user + system) of the child, best of three rounds
// taken in turn, so that other work on the machine weighs on both alike.
// Goal: lexorama-cli at least 3 times faster.
// Usage: transcribe_process_bench [WORDS]   (default 100000)
#include "bench_words.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Times {
    double wall = 1e9;
    double cpu = 1e9;
};

/// Runs program with stdin from `input` and stdout into `output`; wall and CPU seconds.
Times run(const std::vector<std::string> &argv, const std::string &input, const std::string &output)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(127);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return {wall, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void keepBest(Times &best, Times t)
{
    best.wall = std::min(best.wall, t.wall);
    best.cpu = std::min(best.cpu, t.cpu);
}

std::size_t lineCount(const std::string &path)
{
    std::ifstream in(path);
    return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

// Names and abbreviations, as lexicons hold many: they load the names lists and take the
// abbreviation and name readings; names no list holds and capitalised ordinary words ask the
// dictionary's word filter too.
constexpr const char *kCapitalWords[] = {"Шопен", "Шопена", "Москва", "Вольтер", "МГУ", "ФСБ", "США", "ГИБДД",
                                         "Декарт", "Петербург", "ГУМ", "НАТО", "Эйнштейн", "Пенза", "МВДшник",
                                         "Вестерфельд", "Брекенриджа", "Тесто", "Шварценеггер"};

} // namespace

int main(int argc, char **argv)
{
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
    std::vector<lexorama::bench::BenchWord> words = lexorama::bench::benchWords(count);
    for (std::size_t i = 0; i < words.size(); i += 20) {
        const char *word = kCapitalWords[(i / 20) % std::size(kCapitalWords)];
        words[i] = {word, word};
    }
    char folder[] = "/tmp/transcribe_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string dir = folder;
    {
        std::ofstream stressed(dir + "/stressed.txt"), plain(dir + "/plain.txt");
        for (const auto &w : words) {
            stressed << w.stressed << '\n';
            plain << w.plain << '\n';
        }
    }
    std::printf("words: %zu, e.g. %s / %s, %s / %s\n", words.size(), words[count / 3].stressed.c_str(),
                words[count / 3].plain.c_str(), words.back().stressed.c_str(), words.back().plain.c_str());

    Times ours, espeak, startup;
    for (int round = 0; round < 3; ++round) {
        keepBest(ours, run({LEXORAMA_CLI, "transcribe"}, dir + "/stressed.txt", dir + "/ours.txt"));
        keepBest(espeak, run({ESPEAK_PHONEMES}, dir + "/plain.txt", dir + "/espeak.txt"));
        keepBest(startup, run({LEXORAMA_CLI, "transcribe"}, "/dev/null", dir + "/empty.txt"));
    }
    const bool complete = lineCount(dir + "/ours.txt") == words.size() && lineCount(dir + "/espeak.txt") == words.size();
    std::printf("lexorama-cli transcribe:  %7.3f s wall  %7.3f s CPU  (start-up alone: %.3f s wall)\n", ours.wall,
                ours.cpu, startup.wall);
    std::printf("espeak_phonemes:          %7.3f s wall  %7.3f s CPU\n", espeak.wall, espeak.cpu);
    std::printf("ratio espeak / lexorama:  %7.2f wall  %7.2f CPU  (goal: at least 3)%s\n", espeak.wall / ours.wall,
                espeak.cpu / ours.cpu, complete ? "" : "  OUTPUT INCOMPLETE");
    for (const char *name : {"stressed.txt", "plain.txt", "ours.txt", "espeak.txt", "empty.txt"})
        std::remove((dir + "/" + name).c_str());
    rmdir(folder);
    return complete ? 0 : 1;
}
