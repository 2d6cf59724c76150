/*
 * Exercises the espeak engine: the phonemes it speaks for IPA markup, voice listing and choice,
 * speech rate, asynchronous waiting, cancelling by markup, the one-engine-per-process rule,
 * reporting of output device problems, and the binding the window uses. EspeakSpeech shares one
 * engine across its suite. That engine writes PCM into a PcmRecorder, and a PhonemeLog collects
 * the phoneme names espeak reports, so tests compare phoneme strings or sample counts instead of
 * listening. EspeakTiming engines write into a NullAudioOutput that keeps real time, so waiting
 * and interruption can be observed. PulseAudioSpeech starts a private pulseaudio server with a
 * null sink to try the real sound path.
 */
#include "speech/espeak_engine.h"

#include "phonetics/phoneme_alphabet.h"

#include "speech/espeak_rate.h"
#include "speech/null_audio_output.h"
#include "speech/pcm_recorder.h"
#include "speech/phoneme_markup.h"
#include "speech/pulse_audio_output.h"
#include "speech/speech_binding.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unicode/utf8.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// posix_spawnp is given this environment, so the spawned server sees the variables SetUp has just
// set.
extern char **environ;

namespace lexorama::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The phonemes espeak reports while speaking, pauses left out.
class PhonemeLog {
public:
    // The callback runs on the engine's side, so appends are guarded by the mutex. Names starting
    // with '_' are dropped and the rest are joined by single spaces: "d", "_", "o" gives "d o".
    std::function<void(std::string_view)> listener()
    {
        return [this](std::string_view name) {
            const std::lock_guard lock(mutex_);
            if (!name.starts_with('_'))
                text_ += (text_.empty() ? "" : " ") + std::string(name);
        };
    }
    // Empties the log as it reads it, so each call returns only what was spoken since the previous
    // one.
    std::string take()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(text_, {});
    }

private:
    std::mutex mutex_;
    std::string text_;
};

// One engine for the whole suite, writing into memory: synthesis runs far faster than speech.
class EspeakSpeech : public ::testing::Test {
protected:
    // Built once per suite. The factory hands out the same recorder for every sample rate, so
    // samples accumulate across the tests.
    static void SetUpTestSuite()
    {
        log_ = new PhonemeLog;
        recorder_ = std::make_shared<PcmRecorder>();
        engine_ = new EspeakEngine({[](int) { return recorder_; }, log_->listener()});
    }
    static void TearDownTestSuite()
    {
        // The engine goes first: it holds the listener, which points into log_, and it writes into
        // recorder_.
        delete engine_;
        delete log_;
        recorder_.reset();
    }

    // The first take discards anything left over from earlier speech. waitUntilDone(-1) waits with
    // no limit, so the log is complete when it is read.
    static std::string spokenPhonemes(const std::string &ipa)
    {
        log_->take();
        engine_->speakMarkup(phonemeMarkup(ipa));
        engine_->waitUntilDone(-1);
        return log_->take();
    }

    // The recorder is shared, so the result is the growth in sample count caused by this one text.
    static std::size_t samplesOf(const std::string &text)
    {
        const std::size_t before = recorder_->samples().size();
        engine_->speak(text);
        engine_->waitUntilDone(-1);
        return recorder_->samples().size() - before;
    }

    static inline PhonemeLog *log_ = nullptr;
    static inline std::shared_ptr<PcmRecorder> recorder_;
    static inline EspeakEngine *engine_ = nullptr;
};

TEST_F(EspeakSpeech, ListsRussianVoicesFirst)
{
    const std::vector<VoiceInfo> voices = engine_->voices();
    ASSERT_GT(voices.size(), 2u);
    // The plain Russian voice comes first, followed by another voice whose handle contains
    // "zle/ru".
    EXPECT_EQ(voices[0], (VoiceInfo{"Russian", "zle/ru"}));
    EXPECT_THAT(voices[1].handle, HasSubstr("zle/ru"));
}

TEST_F(EspeakSpeech, SpeaksTheTranscriptionOfTheMarkup)
{
    EXPECT_EQ(spokenPhonemes("sɐbˈakə"), "s V# b A k @");
    EXPECT_EQ(spokenPhonemes("dˈom dˈom"), "d o m d o m");
}

TEST_F(EspeakSpeech, OtherMarkupIsReadAsText)
{
    log_->take();
    // A document that phonemeMarkup did not produce is spoken as ordinary text.
    engine_->speakMarkup("<speak>дом</speak>");
    engine_->waitUntilDone(-1);
    EXPECT_EQ(log_->take(), "d o m");
}

TEST_F(EspeakSpeech, EmptyTranscriptionSpeaksNothing)
{
    EXPECT_EQ(spokenPhonemes(""), "");
    // A transcription made only of modifiers yields no phoneme. The engine is idle afterwards, so
    // waiting with limit 0 succeeds at once.
    EXPECT_EQ(spokenPhonemes("ʰ."), "");
    EXPECT_TRUE(engine_->waitUntilDone(0));
}

// No character may cut a word off: an unknown espeak code would silence the rest of it.
TEST_F(EspeakSpeech, NoCharacterCutsTheWordOff)
{
    // Each character c is put into "ˈa" + c + "ama"; if the spoken phonemes do not end with the
    // last syllable, the word was cut off.
    std::vector<std::string> cut;
    const auto check = [&](char32_t c) {
        std::string ipa = "ˈa";
        char bytes[4];
        std::int32_t length = 0;
        // Encodes c as UTF-8 into bytes and advances length by the bytes written; every code point
        // tried here is below U+10000, so at most three bytes are used.
        U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t *>(bytes), length, c);
        ipa.append(bytes, static_cast<std::size_t>(length));
        ipa += "ama";
        // a stress mark stresses the vowel after it
        const std::string spoken = spokenPhonemes(ipa);
        if (!spoken.ends_with("m a#") && !spoken.ends_with("m A"))
            cut.push_back(ipa);
    };
    // Tries every character from '!' up to U+036F and the phonetic extension blocks U+1D00–U+1DBF,
    // then three further symbols outside those ranges.
    for (char32_t c = 0x21; c < 0x370; ++c)
        check(c);
    for (char32_t c = 0x1D00; c < 0x1DC0; ++c)
        check(c);
    for (const char32_t c : {U'‿', U'ⁿ', U'\u0361'})
        check(c);
    EXPECT_THAT(cut, ElementsAre());
}

TEST_F(EspeakSpeech, FasterRateMakesShorterSpeech)
{
    const std::string text = "Съешь же ещё этих мягких французских булок";
    // The engine is shared, so the rate is put back to 0 before the test ends, and normal is
    // measured last for that reason.
    engine_->setRate(-10);
    const std::size_t slow = samplesOf(text);
    engine_->setRate(10);
    const std::size_t fast = samplesOf(text);
    engine_->setRate(0);
    const std::size_t normal = samplesOf(text);
    EXPECT_LT(fast, normal);
    EXPECT_LT(normal, slow);
}

TEST_F(EspeakSpeech, ChosenVoiceSpeaks)
{
    // The Russian voice is restored afterwards so that later tests on the shared engine still hear
    // Russian.
    engine_->setVoice("gmw/en");
    log_->take();
    engine_->speak("hello");
    engine_->waitUntilDone(-1);
    EXPECT_THAT(log_->take(), HasSubstr("h"));
    engine_->setVoice("zle/ru");
}

TEST_F(EspeakSpeech, OnlyOneEngineAtATime)
{
    // The suite's engine already exists, so constructing a second one must throw.
    EXPECT_THROW(EspeakEngine{}, std::runtime_error);
}

// One symbol of the phoneme alphabet in a word, and what espeak says for it.
struct AlphabetCase {
    // The alphabet symbol that CoverTheBuiltInAlphabet looks for.
    std::string symbol;
    // The word that contains the symbol.
    std::string ipa;
    // The phoneme string the log must show for that word.
    std::string spoken;
};

// Lets gtest print a failing case as its IPA word instead of raw bytes.
void PrintTo(const AlphabetCase &c, std::ostream *out) { *out << c.ipa; }

class EspeakAlphabet : public EspeakSpeech, public ::testing::WithParamInterface<AlphabetCase> {};

TEST_P(EspeakAlphabet, SpeaksTheSymbol)
{
    EXPECT_EQ(spokenPhonemes(GetParam().ipa), GetParam().spoken);
}

AlphabetCase stressedVowel(const std::string &v, const std::string &spoken)
{
    // For example, stressedVowel("e", "e") gives "tˈema", spoken as "t e m a#".
    return {v, "tˈ" + v + "ma", "t " + spoken + " m a#"};
}
AlphabetCase unstressedVowel(const std::string &v, const std::string &spoken)
{
    return {v, "ˈat" + v + "ma", "A t " + spoken + " m a#"};
}
AlphabetCase consonant(const std::string &c, const std::string &spoken)
{
    // The consonant sits between two vowels: "b" gives "ˈabama", spoken as "A b a# m a#".
    return {c, "ˈa" + c + "ama", "A " + spoken + " a# m a#"};
}
AlphabetCase symbol(const std::string &s, const std::string &spoken)
{
    // spoken covers everything after the first vowel; for "ː" the word is "ˈatːma" and the log
    // reads "A t t m a#".
    return {s, "ˈat" + s + "ma", "A " + spoken};
}

const std::vector<AlphabetCase> kStressedVowels = {
    stressedVowel("a", "A"), stressedVowel("ä", "A"), stressedVowel("ɑ", "A"), stressedVowel("æ", "A"),
    stressedVowel("e", "e"), stressedVowel("je", "j e"), stressedVowel("ɛ", "E"), stressedVowel("i", "i"),
    stressedVowel("ɨ", "y"), stressedVowel("o", "o"), stressedVowel("ɵ", "8"), stressedVowel("u", "u"),
    stressedVowel("ʉ", "u\"")};

const std::vector<AlphabetCase> kUnstressedVowels = {
    unstressedVowel("@", "@"), unstressedVowel("ɐ", "V#"), unstressedVowel("ə", "@"),
    unstressedVowel("o", "o"), unstressedVowel("ɪ", "I"), unstressedVowel("ɨ", "y"),
    unstressedVowel("ʊ", "u"), unstressedVowel("ʉ", "u\"")};

const std::vector<AlphabetCase> kConsonants = {
    consonant("b", "b"), consonant("bʲ", "b ;"), consonant("d", "d"), consonant("dʲ", "d;"),
    consonant("f", "f"), consonant("fʲ", "f ;"), consonant("ɡ", "g"), consonant("ɡʲ", "g ;"),
    consonant("ɣ", "Q"), consonant("j", "j"), consonant("k", "k"), consonant("kʲ", "k ;"),
    consonant("l", "l"), consonant("lʲ", "l ;"), consonant("m", "m"), consonant("mʲ", "m;"),
    consonant("n", "n"), consonant("nʲ", "n ;"), consonant("p", "p"), consonant("pʲ", "p ;"),
    consonant("r", "r"), consonant("rʲ", "r ;"), consonant("s", "s"), consonant("sʲ", "s;"),
    consonant("ʂ", "S"), consonant("ɕː", "S; S;"), consonant("t", "t"), consonant("tʲ", "t;"),
    consonant("t͡s", "ts"), consonant("t͡ɕ", "tS;"), consonant("v", "v"), consonant("vʲ", "v ;"),
    consonant("x", "x"), consonant("xʲ", "x ;"), consonant("z", "z"), consonant("zʲ", "z;"),
    consonant("ʐ", "Z"), consonant("ʑː", "Z; Z;")};

const std::vector<AlphabetCase> kSymbols = {
    symbol("ˈ", "t m A"), symbol("ˌ", "t m A"), symbol("\u0306", "t m a#"), symbol("ˑ", "t m a#"),
    symbol("ː", "t t m a#"), symbol(".", "t m a#"), symbol("‿", "t m a#"), symbol("\u031A", "t m a#"),
    symbol("ʲ", "t; m a#"), symbol("ʷ", "t m a#"), symbol("ⁿ", "t m a#"), symbol("ʰ", "t m a#"),
    symbol("˭", "t m a#"), symbol("ˠ", "t m a#"), symbol("ˤ", "t m a#"), symbol("ˡ", "t m a#"),
    symbol("ʼ", "t m a#")};

INSTANTIATE_TEST_SUITE_P(StressedVowels, EspeakAlphabet, ::testing::ValuesIn(kStressedVowels));
INSTANTIATE_TEST_SUITE_P(UnstressedVowels, EspeakAlphabet, ::testing::ValuesIn(kUnstressedVowels));
INSTANTIATE_TEST_SUITE_P(Consonants, EspeakAlphabet, ::testing::ValuesIn(kConsonants));
INSTANTIATE_TEST_SUITE_P(Symbols, EspeakAlphabet, ::testing::ValuesIn(kSymbols));

// Every symbol of the built-in phoneme alphabet has its row above.
TEST(EspeakAlphabetRows, CoverTheBuiltInAlphabet)
{
    std::set<std::string> covered;
    for (const auto *rows : {&kStressedVowels, &kUnstressedVowels, &kConsonants, &kSymbols})
        for (const AlphabetCase &row : *rows)
            covered.insert(row.symbol);
    std::vector<std::string> missing;
    const phonetics::PhonemeAlphabet alphabet;
    // An alphabet with no more rows than the covered symbols could let the coverage check pass
    // without testing anything, so this is checked first.
    ASSERT_GT(alphabet.rows().size(), covered.size());
    for (const phonetics::PhonemeAlphabet::Row &row : alphabet.rows())
        if (!row.symbol.empty() && !covered.contains(row.symbol))
            missing.push_back(row.symbol);
    EXPECT_THAT(missing, ElementsAre());
}

// Engines that play in real time, through an output that keeps time without a device.
class EspeakTiming : public ::testing::Test {
protected:
    // For any rate the factory returns a device that only keeps time, and no phoneme listener is
    // set.
    static EspeakEngine::Options silentDevice()
    {
        return {[](int rate) { return std::make_shared<NullAudioOutput>(rate); }, {}};
    }
};

TEST_F(EspeakTiming, SpeakingLastsAsLongAsTheSound)
{
    EspeakEngine engine(silentDevice());
    engine.speak("Раз, два, три, четыре, пять.");
    EXPECT_FALSE(engine.waitUntilDone(0)); // speak did not wait for the speech
    // The sentence lasts longer than 100 ms, so a wait with that limit still times out.
    EXPECT_FALSE(engine.waitUntilDone(100));
    EXPECT_TRUE(engine.waitUntilDone(-1));
    EXPECT_TRUE(engine.waitUntilDone(0));
}

TEST_F(EspeakTiming, WaitingForAWindowLetsItRunMeanwhile)
{
    EspeakEngine engine(silentDevice());
    engine.speak("Раз, два, три.");
    int turns = 0;
    // The callback runs while the engine waits, as window events would; the 50 ms limit runs out
    // first.
    EXPECT_FALSE(engine.waitUntilDone(50, [&] { ++turns; }));
    EXPECT_TRUE(engine.waitUntilDone(-1, [&] { ++turns; }));
    EXPECT_GT(turns, 5); // the sentence lasts far longer than a few 20 ms turns
    // Once nothing is left to speak, the wait returns without calling the callback.
    EXPECT_TRUE(engine.waitUntilDone(-1, [&] { ADD_FAILURE() << "nothing left to wait for"; }));
}

// Keeps time like a silent device and counts what it was given.
class CountingOutput : public AudioOutput {
public:
    // Passes every call through to a NullAudioOutput so timing stays real, and counts samples and
    // discards.
    explicit CountingOutput(int rate) : device_(rate) {}
    bool write(std::span<const std::int16_t> samples) override
    {
        written += samples.size();
        return device_.write(samples);
    }
    void drain() override { device_.drain(); }
    void discard() override
    {
        ++discards;
        device_.discard();
    }

    // Atomic because the engine writes the counters while the test thread reads them.
    std::atomic<std::size_t> written{0};
    std::atomic<int> discards{0};

private:
    NullAudioOutput device_;
};

TEST_F(EspeakTiming, MarkupDiscardsWhatIsQueuedOrSpoken)
{
    PhonemeLog log;
    std::shared_ptr<CountingOutput> output;
    // The factory stores the device it creates in output, so the test can read its counters.
    EspeakEngine engine({[&output](int rate) { return output = std::make_shared<CountingOutput>(rate); },
                         log.listener()});
    const std::string longText = "Раз, два, три, пять, раз, два, три, пять.";
    engine.speak(longText);
    engine.speak("шесть");
    // Waits until sound has actually started, so the markup interrupts speech in progress rather
    // than only the queue.
    while (output->written == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.speakMarkup(phonemeMarkup("mˈama"));
    EXPECT_TRUE(engine.waitUntilDone(-1));
    const std::string spoken = log.take();
    EXPECT_THAT(spoken, EndsWith("m A m a#"));
    EXPECT_THAT(spoken, Not(HasSubstr("S"))); // "шесть" was never spoken
    // One discard removes both the rest of the long text and the queued "шесть".
    EXPECT_EQ(output->discards, 1);

    // the long text was cut off: all of it alone is longer than what was played with the markup
    const std::size_t cutOff = output->written;
    // Resets the counter and plays the whole text again, to compare the full length with what was
    // played before the cut.
    output->written = 0;
    engine.speak(longText);
    EXPECT_TRUE(engine.waitUntilDone(-1));
    EXPECT_LT(cutOff, output->written);
}

TEST_F(EspeakTiming, PlainTextIsQueuedBehindSpeech)
{
    PhonemeLog log;
    auto options = silentDevice();
    options.onPhoneme = log.listener();
    EspeakEngine engine(std::move(options));
    // Plain text does not interrupt: it waits until the markup has been spoken, so both words are
    // heard in order.
    engine.speakMarkup(phonemeMarkup("dˈom"));
    engine.speak("дом");
    EXPECT_TRUE(engine.waitUntilDone(-1));
    EXPECT_EQ(log.take(), "d o m d o m");
}

TEST_F(EspeakTiming, EndsCleanlyWhileSpeaking)
{
    {
        EspeakEngine engine(silentDevice());
        // Two long sentences are queued, so the engine is destroyed while it is still speaking.
        engine.speak("Раз, два, три, четыре, пять, шесть, семь, восемь, девять, десять.");
        engine.speak("Раз, два, три, четыре, пять, шесть, семь, восемь, девять, десять.");
    }
    EspeakEngine next(silentDevice()); // the process's espeak is free again
    EXPECT_FALSE(next.voices().empty());
}

// The binding on the real engine, as the window runs it: with no stored choice the Russian
// voice is chosen; speaking does not hold the caller; closing while speaking ends cleanly.
TEST(EspeakBinding, StartsRussianSpeaksAndClosesWhileSpeaking)
{
    SilentFeedback feedback;
    {
        // EspeakEngine::factory() builds engines with default options, which is how the window
        // uses them.
        SpeechBinding binding(EspeakEngine::factory(), feedback);
        binding.TTSInit();
        ASSERT_TRUE(binding.hasVoices());
        EXPECT_EQ(binding.itemIndex(), 0);
        EXPECT_EQ(binding.voiceNames().front(), "Russian");
        binding.ReinitTTSActionExecute(binding.itemIndex()); // a second engine replaces the first
        EXPECT_EQ(binding.itemIndex(), 0);
        binding.ReadText("Раз, два, три, четыре, пять, шесть, семь, восемь, девять, десять.", false);
        // ReadText returns while the counting is still being spoken.
        EXPECT_FALSE(binding.WaitUntilDone(0));
        // Shuts speech down while the text is still playing; the scope then ends, before a new
        // engine is built.
        binding.TTSDone();
    }
    EspeakEngine next; // the worker has been joined and espeak is free again
    EXPECT_FALSE(next.voices().empty());
}

TEST(EspeakRate, MapsTheScaleToWordsPerMinute)
{
    // The −10…10 scale maps to 80…565 words per minute, with 175 at 0. Values beyond the ends are
    // clamped (−50 gives 80, 50 gives 565), and the loop checks that the mapping never decreases.
    EXPECT_EQ(espeakWordsPerMinute(0), 175);
    EXPECT_EQ(espeakWordsPerMinute(-10), 80);
    EXPECT_EQ(espeakWordsPerMinute(10), 565);
    EXPECT_EQ(espeakWordsPerMinute(-50), 80);
    EXPECT_EQ(espeakWordsPerMinute(50), 565);
    for (int rate = -10; rate < 10; ++rate)
        EXPECT_LE(espeakWordsPerMinute(rate), espeakWordsPerMinute(rate + 1));
}

// No sound server to reach: the speech takes its time all the same and the engine says why
// it is not heard; so it does when the device stops taking sound in the middle.
TEST(EspeakOutput, MissingOrFailingDeviceIsReported)
{
    test::TempDir dir;
    // Points the client at a socket that does not exist in an empty directory, so opening the
    // device fails when the engine is constructed.
    setenv("PULSE_SERVER", ("unix:" + dir.path() + "/none").c_str(), 1);
    {
        EspeakEngine engine;
        EXPECT_THAT(engine.outputProblem(), StartsWith("Нет устройства вывода звука: звуковой сервер PulseAudio"));
    }
    // Unset again so that later engines reach the default server.
    unsetenv("PULSE_SERVER");

    struct FailingOutput : AudioOutput {
        bool write(std::span<const std::int16_t>) override { return false; }
        void drain() override {}
        void discard() override {}
    };
    // The device opens without a problem, so outputProblem stays empty until a write fails while
    // speaking.
    EspeakEngine engine({[](int) { return std::make_shared<FailingOutput>(); }, {}});
    EXPECT_EQ(engine.outputProblem(), "");
    engine.speak("да");
    // The wait still succeeds even though the device takes no sound.
    EXPECT_TRUE(engine.waitUntilDone(-1));
    EXPECT_EQ(engine.outputProblem(), "Нет устройства вывода звука: устройство перестало отвечать");
}

// A private PulseAudio server with a null sink: the real sound path on a machine without a
// sound card. Skipped where pulseaudio cannot start.
class PulseAudioSpeech : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The runtime directory and the server address both point into the temporary directory, so
        // the server's socket ends up at runtime/pulse/native and clients connect there.
        const std::string runtime = dir_.path();
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + runtime + "/pulse/native").c_str(), 1);
        // The server is started without default configuration, in the foreground so server_ is its
        // pid, and with idle exit disabled. It loads only a null sink and the native unix
        // protocol.
        const char *argv[] = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                              "--load=module-null-sink sink_name=lexorama", "--load=module-native-protocol-unix",
                              "--log-target=stderr", "--log-level=0", nullptr};
        // If the spawn fails, server_ is reset so TearDown does not send a signal.
        if (posix_spawnp(&server_, "pulseaudio", nullptr, nullptr, const_cast<char **>(argv), environ) != 0) {
            server_ = 0;
            GTEST_SKIP() << "pulseaudio cannot be started";
        }
        // Polls for the socket for up to 100 × 50 ms, 5 s in all.
        for (int i = 0; i < 100 && !std::filesystem::exists(runtime + "/pulse/native"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::string why;
        // Opening a stream proves the server accepts clients. If it fails, the test is skipped and
        // TearDown still stops the process.
        if (!PulseAudioOutput::open(22050, why))
            GTEST_SKIP() << "pulseaudio did not start";
    }

    void TearDown() override
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            // Reaps the server so no zombie outlives the test.
            waitpid(server_, nullptr, 0);
        }
        unsetenv("PULSE_SERVER");
    }

    test::TempDir dir_;
    pid_t server_ = 0;
};

TEST_F(PulseAudioSpeech, PlaysThroughTheSoundServer)
{
    EspeakEngine engine;
    engine.speak("Раз, два, три.");
    EXPECT_FALSE(engine.waitUntilDone(0));
    EXPECT_TRUE(engine.waitUntilDone(-1));
    engine.speak("Раз, два, три, четыре, пять, шесть, семь, восемь, девять, десять.");
    // The markup cuts off the long text while it plays through the server, and no output problem
    // may result.
    engine.speakMarkup(phonemeMarkup("dˈom"));
    EXPECT_TRUE(engine.waitUntilDone(-1));
    EXPECT_EQ(engine.outputProblem(), "");
}

} // namespace
} // namespace lexorama::speech
