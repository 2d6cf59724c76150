// Transcription speed in the process: our rule engine against espeak-ng's
// espeak_TextToPhonemes, on the same 100,000 ordinary words (bench_words.h). Our engine gets
// each word with its stressed vowel in upper case (Phoneme and CreateCurrentPhoneme); espeak-ng
// gets it in lower case without marks (IPA output, voice "ru"). Rates are words per second of
// the thread's CPU time, best of three rounds taken in turn, so that other work on the machine
// weighs on both alike. transcribe_process_bench compares the two as whole processes.
#include "bench_words.h"
#include "phonetics/transcriber.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using lexorama::bench::BenchWord;
constexpr std::size_t kWords = 100'000;

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

template <typename F>
double wordsPerSecond(const std::vector<BenchWord> &words, F &&transcribe)
{
    const double t0 = threadSeconds();
    std::size_t bytes = 0;
    for (const BenchWord &w : words)
        bytes += transcribe(w);
    const double seconds = threadSeconds() - t0;
    if (bytes == 0)
        std::printf("(no output)\n");
    return words.size() / seconds;
}

} // namespace

int main()
{
    const std::vector<BenchWord> words = lexorama::bench::benchWords(kWords);
    std::printf("words: %zu, e.g. %s / %s\n", words.size(),
                words[words.size() / 2].stressed.c_str(), words[words.size() / 2].plain.c_str());

    const auto t0 = Clock::now();
    const lexorama::phonetics::Transcriber transcriber;
    std::printf("rule table load and compile: %.1f ms\n",
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0 || espeak_SetVoiceByName("ru") != EE_OK) {
        std::printf("espeak-ng could not be started\n");
        return 1;
    }
    double phoneme = 0, bulk = 0, espeak = 0;
    for (int round = 0; round < 3; ++round) {
        phoneme = std::max(phoneme, wordsPerSecond(words, [&](const BenchWord &w) { return transcriber.Phoneme(w.stressed).size(); }));
        bulk = std::max(bulk, wordsPerSecond(words, [&](const BenchWord &w) {
            return transcriber.CreateCurrentPhoneme(w.stressed).size();
        }));
        espeak = std::max(espeak, wordsPerSecond(words, [](const BenchWord &w) {
            const void *text = w.plain.c_str();
            std::size_t n = 0;
            while (text) {
                const char *ipa = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, espeakPHONEMES_IPA);
                n += ipa ? std::char_traits<char>::length(ipa) : 0;
            }
            return n;
        }));
    }
    espeak_Terminate();

    std::printf("Phoneme:              %10.0f words/s\n", phoneme);
    std::printf("CreateCurrentPhoneme: %10.0f words/s\n", bulk);
    std::printf("espeak_TextToPhonemes:%10.0f words/s\n", espeak);
    std::printf("ratio Phoneme / espeak-ng: %.2f (goal: at least 3)\n", phoneme / espeak);
    return 0;
}
