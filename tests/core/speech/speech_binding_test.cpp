/*
 * Tests SpeechBinding against a scripted engine and a feedback recorder, covering voice listing,
 * voice selection, rate, reading, warm-up and reinit. The binding gets a factory lambda that
 * counts how often it is called and returns whatever engine the fixture holds at that moment.
 * Calling useVoices before TTSInit or ReinitTTSActionExecute therefore decides which voices the
 * next engine offers. The engine records each call as text such as "voice a" or "rate -10", and
 * the feedback collects statuses, messages and how many times events were run. ReplacedEngineTest
 * swaps in a factory that throws while the previous engine is still referenced, or whenever
 * `failing` is set, so it checks that reinit lets go of the old engine and how the binding behaves
 * with no engine.
 */
#include "speech/speech_binding.h"

#include "speech/scripted_speech_engine.h"
#include "support/event_feedback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lexorama::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SpeechBindingTest : public ::testing::Test {
protected:
    void useVoices(std::vector<VoiceInfo> voices)
    {
        // Only the next factory call sees the new engine; a binding that has already been built
        // keeps its old one until TTSInit or a reinit calls the factory again.
        engine = std::make_shared<ScriptedSpeechEngine>(std::move(voices));
    }
    void useThreeVoices() { useVoices({{"Alyona", "a"}, {"Maxim", "m"}, {"Tatyana", "t"}}); }

    test::EventFeedback feedback;
    // Starts with no voices, which the first test relies on to get the zero-voice status.
    std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
    int created = 0;
    // Called by TTSInit and again by each reinit; after one of each, `created` is 2.
    SpeechBinding binding{[this] {
                              ++created;
                              return engine;
                          },
                          feedback};
};

// Zero voices at start-up disables the controls, and they stay disabled even after a later reinit
// that finds three voices.
TEST_F(SpeechBindingTest, WithoutVoicesDisablesTheControlsForTheRun)
{
    // With no voices, TTSInit sends nothing to the engine and reports a count of zero.
    binding.TTSInit();
    EXPECT_THAT(feedback.statuses, ElementsAre("Найдено Sapi Voices - 0"));
    EXPECT_GE(feedback.events, 1);
    EXPECT_THAT(binding.voiceNames(), IsEmpty());
    EXPECT_EQ(binding.itemIndex(), -1);
    EXPECT_FALSE(binding.controlsEnabled());
    EXPECT_FALSE(binding.warmUp());
    EXPECT_THAT(engine->calls(), IsEmpty());

    useThreeVoices();
    // Passing -1 selects no voice, but the list is still refilled from the new three-voice engine.
    binding.ReinitTTSActionExecute(-1);
    EXPECT_EQ(binding.voiceNames().size(), 3u);
    EXPECT_FALSE(binding.controlsEnabled()); // nothing enables them again
}

TEST_F(SpeechBindingTest, StartsWithTheFirstVoice)
{
    useThreeVoices();
    binding.TTSInit();
    EXPECT_THAT(binding.voiceNames(), ElementsAre("Alyona", "Maxim", "Tatyana"));
    EXPECT_EQ(binding.itemIndex(), 0);
    EXPECT_TRUE(binding.controlsEnabled());
    EXPECT_THAT(engine->calls(), ElementsAre("voice a"));
    EXPECT_THAT(feedback.statuses, ElementsAre("Alyona"));
}

TEST_F(SpeechBindingTest, RestoredVoiceBecomesTheEnginesVoice)
{
    useThreeVoices();
    binding.TTSInit();
    engine->clearCalls();
    feedback.statuses.clear();

    // Index 1 maps to "Maxim", so the new engine gets "voice m" and the status shows that name.
    binding.ReinitTTSActionExecute(1); // the stored selector index after start-up
    EXPECT_EQ(created, 2);
    EXPECT_EQ(binding.rememberedVoiceIndex(), 1);
    EXPECT_EQ(binding.itemIndex(), 1);
    EXPECT_THAT(engine->calls(), ElementsAre("voice m"));
    EXPECT_THAT(feedback.statuses, ElementsAre("Maxim"));
}

TEST_F(SpeechBindingTest, RememberedIndexOutsideTheListSelectsNothing)
{
    useThreeVoices();
    // There was no TTSInit, and index 5 is past the three voices, so nothing is selected and the
    // engine hears no voice call.
    binding.ReinitTTSActionExecute(5);
    EXPECT_EQ(binding.itemIndex(), -1);
    EXPECT_THAT(engine->calls(), IsEmpty());
    EXPECT_THAT(binding.voiceNames().size(), 3u);
}

TEST_F(SpeechBindingTest, ReinitKeepsTheVoiceAndInvalidatesTheIndex)
{
    useThreeVoices();
    int invalidated = 0;
    // Counts how often the binding calls the invalidator; one reinit yields exactly one call.
    binding.setIndexInvalidator([&] { ++invalidated; });
    binding.TTSInit();
    binding.ComboBox1Change(2);
    engine->clearCalls();

    // The voice list is rebuilt, not appended to, so it still has three names, and "Tatyana" is
    // set again on the engine.
    binding.ReinitTTSActionExecute(binding.itemIndex());
    EXPECT_EQ(binding.itemIndex(), 2);
    EXPECT_THAT(binding.voiceNames(), ElementsAre("Alyona", "Maxim", "Tatyana")); // not doubled
    EXPECT_THAT(engine->calls(), ElementsAre("voice t"));
    EXPECT_EQ(invalidated, 1);
}

TEST_F(SpeechBindingTest, SelectingNoItemChangesNothing)
{
    useThreeVoices();
    binding.TTSInit();
    engine->clearCalls();
    // -1 means no item, so the selection stays at 0 and no voice call is made.
    binding.ComboBox1Change(-1);
    EXPECT_EQ(binding.itemIndex(), 0);
    EXPECT_THAT(engine->calls(), IsEmpty());
}

TEST_F(SpeechBindingTest, AfterTTSDoneTheItemsStayButSelectNoVoice)
{
    useThreeVoices();
    binding.TTSInit();
    engine->clearCalls();
    // After TTSDone, picking an item reaches no engine, but the three names stay listed.
    binding.TTSDone();
    binding.ComboBox1Change(1);
    EXPECT_EQ(binding.voiceNames().size(), 3u);
    EXPECT_THAT(engine->calls(), IsEmpty());
}

TEST_F(SpeechBindingTest, RateGoesToTheEngineAndIntoTheHint)
{
    binding.TTSInit();
    EXPECT_EQ(SpeechBinding::kInitialRateHint, "0 (Скорость чтения)");
    // Each change returns the new hint text and forwards the value as a "rate" call.
    EXPECT_EQ(binding.VoiceRateTrackBarChange(-10), "-10");
    EXPECT_EQ(binding.VoiceRateTrackBarChange(0), "0");
    EXPECT_THAT(engine->calls(), ElementsAre("rate -10", "rate 0"));
}

TEST_F(SpeechBindingTest, ReadTextSpeaksAnythingButEmptyText)
{
    binding.TTSInit();
    // Empty text is skipped in both modes. The single space reaches the engine as "speak" plus a
    // separator plus the space, hence two spaces in the expected call. The markup form goes out as
    // a "markup" call.
    binding.ReadText("", true);
    binding.ReadText("", false);
    binding.ReadText(" ", false);
    binding.ReadText("<phoneme ph=\"dom\"></phoneme>", true);
    EXPECT_THAT(engine->calls(), ElementsAre("speak  ", "markup <phoneme ph=\"dom\"></phoneme>"));
}

// Without a sound device the first listening says why nothing is heard; the warm-up at start
// and later listenings say nothing more.
TEST_F(SpeechBindingTest, MissingSoundDeviceIsToldOnceWhenTheUserListens)
{
    useThreeVoices();
    // The problem is set before TTSInit, so the new engine reports it from the start.
    engine->setOutputProblem("Нет устройства вывода звука: нет сервера");
    binding.TTSInit();
    // The warm-up does not show the problem; only the first ReadText does, and the second ReadText
    // adds no message.
    binding.warmUp();
    EXPECT_THAT(feedback.messages, IsEmpty());
    binding.ReadText("<phoneme ph=\"dom\"></phoneme>", true);
    binding.ReadText("дом", false);
    EXPECT_THAT(feedback.messages, ElementsAre("Нет устройства вывода звука: нет сервера"));
}

TEST_F(SpeechBindingTest, WarmUpSpeaksABlankAndWaitsLettingEventsRun)
{
    useThreeVoices();
    binding.TTSInit();
    engine->clearCalls();
    feedback.statuses.clear();
    const int eventsBefore = feedback.events;
    // The first two waits run out and the third finishes, giving three "wait 100" calls. That
    // makes five event runs: one before each of the three waits, plus one inside each of the two
    // that ran out.
    engine->scriptWaits({false, false, true});

    EXPECT_TRUE(binding.warmUp());
    EXPECT_THAT(feedback.statuses, ElementsAre("Загружаются словари..."));
    EXPECT_THAT(engine->calls(), ElementsAre("speak  ", "wait 100", "wait 100", "wait 100"));
    EXPECT_EQ(feedback.events - eventsBefore, 5); // before each wait, and inside the two that ran out
}

// A binding over engines made one at a time, as espeak-ng allows: none while the previous one
// is alive.
class ReplacedEngineTest : public ::testing::Test {
protected:
    ReplacedEngineTest()
    {
        speech.setVoicesChanged([this] { ++shown; });
        speech.TTSInit();
    }

    // Builds each engine with a single voice and refuses while `last` still points to a live
    // engine, so the binding must release the old engine before asking for a new one.
    std::shared_ptr<SpeechEngine> make()
    {
        if (!last.expired())
            throw std::runtime_error("the previous engine is still alive");
        if (failing)
            throw std::runtime_error("no engine");
        auto engine = std::make_shared<ScriptedSpeechEngine>(std::vector<VoiceInfo>{{"Alyona", "a"}});
        last = engine;
        ++made;
        return engine;
    }

    test::EventFeedback feedback;
    // Watches the latest engine without keeping it alive, so expired() shows whether the binding
    // has let it go.
    std::weak_ptr<ScriptedSpeechEngine> last;
    int made = 0;
    bool failing = false;
    // Counts calls of the voices-changed callback.
    int shown = 0;
    SpeechBinding speech{[this] { return make(); }, feedback};
};

TEST_F(ReplacedEngineTest, ReinitAskedDuringAWaitRunsWhenTheWaitIsOver)
{
    const std::weak_ptr<ScriptedSpeechEngine> first = last;
    // `false` makes the single wait run out, so feedback.pending runs inside it.
    first.lock()->scriptWaits({false}); // the wait runs out: events run inside it
    bool firstAliveInTheWait = false;
    feedback.pending = [&] {
        // The reinit requested inside the wait must not replace the engine yet: the first engine
        // is still alive when the callback returns.
        speech.ReinitTTSActionExecute(0); // "Перезагрузка TTS" clicked while a word is spoken
        firstAliveInTheWait = !first.expired();
    };

    // A wait that runs out returns false; the requested reinit runs only afterwards, which gives
    // two engines made and the first one released.
    EXPECT_FALSE(speech.WaitUntilDone(100));
    EXPECT_TRUE(firstAliveInTheWait);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(shown, 1);
    speech.ReadText("дом", false);
    // Reading after the deferred reinit goes to the new engine.
    EXPECT_EQ(last.lock()->calls().back(), "speak дом");
}

TEST_F(ReplacedEngineTest, FailedEngineLeavesNoVoiceUntilAReinitSucceeds)
{
    failing = true;
    // The factory's exception passes out of the reinit and leaves no voices listed and the
    // controls disabled.
    EXPECT_THROW(speech.ReinitTTSActionExecute(0), std::runtime_error);
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(speech.voiceNames(), IsEmpty());
    EXPECT_FALSE(speech.controlsEnabled());

    feedback.statuses.clear();
    speech.ReadText("дом", false);
    // With no engine, ReadText only posts kNoVoices as a status.
    EXPECT_THAT(feedback.statuses, ElementsAre(std::string(SpeechBinding::kNoVoices)));
    // With no engine, a wait reports itself done at once; the rate still echoes back as a hint,
    // selecting an item is ignored, and the warm-up fails.
    EXPECT_TRUE(speech.WaitUntilDone(-1));
    EXPECT_EQ(speech.VoiceRateTrackBarChange(3), "3");
    speech.ComboBox1Change(0);
    EXPECT_FALSE(speech.warmUp());

    failing = false;
    // Once the factory works again, a single reinit restores the controls and selects the first
    // voice.
    speech.ReinitTTSActionExecute(0);
    EXPECT_TRUE(speech.controlsEnabled());
    EXPECT_EQ(speech.itemIndex(), 0);
}

} // namespace
} // namespace lexorama::speech
