// Speech figures: IPA conversion speed, espeak-ng synthesis speed, how long a speak call keeps
// the caller, and how soon a transcription cuts in on speech being played.
#include "process_measures.h"

#include "speech/espeak_engine.h"
#include "speech/ipa_to_espeak.h"
#include "speech/null_audio_output.h"
#include "speech/pcm_recorder.h"
#include "speech/phoneme_markup.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace lexorama::speech;
using namespace lexorama::bench;

namespace {

// Eight IPA transcriptions shared by the conversion and synthesis runs. Each run picks one by its
// loop index modulo the list size, so the words repeat in a fixed order.
const std::vector<std::string> kTranscriptions = {
    "sɐbˈakə", "mʲˈæsə", "ɕːˈi", "t͡ɕʲɪlɐvʲˈek", "zdrˈastvʊjtʲɪ", "ɐtkrˈɨtʲɪjə", "dʲɪʂɨvʲˈizənə", "pʲɪrʲɪvˈot"};

void conversion()
{
    // 200,000 rounds over the eight transcriptions convert each one 25,000 times.
    constexpr int kRounds = 200000;
    // The converted sizes are summed and printed, so each conversion's result is used.
    std::size_t total = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        total += ipaToEspeak(kTranscriptions[static_cast<std::size_t>(i) % kTranscriptions.size()]).size();
    std::printf("IPA to espeak codes: %.0f transcriptions/s (%zu bytes)\n", kRounds / secondsSince(start), total);
}

void synthesis()
{
    auto recorder = std::make_shared<PcmRecorder>();
    // The factory hands back the same recorder for every request, so its samples pile up over all
    // 50 words.
    EspeakEngine engine({[recorder](int) { return recorder; }, {}});
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 50; ++i) {
        engine.speakMarkup(phonemeMarkup(kTranscriptions[static_cast<std::size_t>(i) % kTranscriptions.size()]));
        // Each word is finished before the next is queued, so the wall time covers all 50
        // syntheses and no overlap.
        engine.waitUntilDone(-1);
    }
    const double wall = secondsSince(start);
    // Seconds of speech are recorded samples over the engine's rate; for example, 441,000 samples
    // at 22,050 per second make 20 s.
    const double audio = static_cast<double>(recorder->samples().size()) / engine.sampleRate();
    std::printf("synthesis: %.1f s of speech in %.3f s (%.0f x real time, %.1f ms per word)\n", audio, wall,
                audio / wall, wall / 50 * 1000);
}

// A silent device that notes when it gets the first sound after a discard.
class CutInOutput : public AudioOutput {
public:
    explicit CutInOutput(int rate) : device_(rate) {}
    bool write(std::span<const std::int16_t> samples) override
    {
        // Only the first write after a discard is noted. A default-constructed time point marks
        // "not yet".
        if (discarded && firstAfterDiscard.load() == Clock::time_point{})
            firstAfterDiscard = Clock::now();
        ++writes;
        return device_.write(samples);
    }
    void drain() override { device_.drain(); }
    void discard() override
    {
        discarded = true;
        device_.discard();
    }

    std::atomic<int> writes{0};
    std::atomic<bool> discarded{false};
    std::atomic<Clock::time_point> firstAfterDiscard{};

private:
    NullAudioOutput device_;
};

void callsAndCutIn()
{
    std::shared_ptr<CutInOutput> output;
    // The factory keeps the device it makes in output, so the test can read that device's
    // counters.
    EspeakEngine engine({[&output](int rate) { return output = std::make_shared<CutInOutput>(rate); }, {}});
    double longestCall = 0;
    // Each speak call returns while earlier texts are still queued. The longest of the 200 calls
    // is how long the caller is held.
    for (int i = 0; i < 200; ++i) {
        const Clock::time_point start = Clock::now();
        engine.speak("Раз, два, три, четыре, пять.");
        longestCall = std::max(longestCall, secondsSince(start));
    }
    std::printf("speak call with 200 texts queued: at most %.1f us\n", longestCall * 1e6);
    // Waiting for 20 writes makes sure speech is being played before the transcription cuts in.
    while (output->writes < 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Clock::time_point cut = Clock::now();
    engine.speakMarkup(phonemeMarkup("sɐbˈakə"));
    engine.waitUntilDone(-1);
    // The cut-in delay runs from the speakMarkup call to the first write after the discard it
    // causes.
    const double cutIn = std::chrono::duration<double>(output->firstAfterDiscard.load() - cut).count();
    std::printf("transcription cuts in on speech after %.1f ms\n", cutIn * 1000);
}

void endWhileSpeaking()
{
    // The optional lets the engine be destroyed at a chosen moment, by reset, while it is still
    // speaking.
    std::optional<EspeakEngine> engine(std::in_place, EspeakEngine::Options{
        [](int rate) { return std::make_shared<NullAudioOutput>(rate); }, {}});
    engine->speak("Раз, два, три, четыре, пять, шесть, семь, восемь, девять, десять.");
    // The 300 ms pause puts the ten-word text well under way before the engine is destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point start = Clock::now();
    engine.reset();
    std::printf("engine destroyed while speaking: worker joined in %.1f ms\n", secondsSince(start) * 1000);
}

} // namespace

int main()
{
    conversion();
    synthesis();
    callsAndCutIn();
    endWhileSpeaking();
}
