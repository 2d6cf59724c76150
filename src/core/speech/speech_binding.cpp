#include "speech/speech_binding.h"

namespace lexorama::speech {

namespace {

// Counts a wait as in progress for as long as it runs, also when it ends by an error.
class WaitInProgress {
public:
    explicit WaitInProgress(int &waits) : waits_(waits) { ++waits_; }
    ~WaitInProgress() { --waits_; }
    WaitInProgress(const WaitInProgress &) = delete;
    WaitInProgress &operator=(const WaitInProgress &) = delete;

private:
    int &waits_;
};

} // namespace

SpeechBinding::SpeechBinding(SpeechEngineFactory factory, Feedback &feedback)
    : factory_(std::move(factory)), feedback_(feedback)
{
}

void SpeechBinding::TTSInit()
{
    engine_.reset(); // an engine may hold process-wide resources: release before replacing
    engine_ = factory_();
    const std::vector<VoiceInfo> voices = engine_->voices();
    if (voices.empty()) {
        feedback_.status(std::string(kNoVoices));
        feedback_.processEvents();
        controlsEnabled_ = false;
        return;
    }
    for (const VoiceInfo &voice : voices) {
        names_.push_back(voice.name);
        handles_.push_back(voice.handle);
    }
    const bool inRange = rememberedIndex_ >= 0 && rememberedIndex_ < static_cast<int>(names_.size());
    itemIndex_ = inRange ? rememberedIndex_ : -1;
    ComboBox1Change(itemIndex_);
}

void SpeechBinding::TTSDone()
{
    handles_.clear();
}

void SpeechBinding::ReinitTTSActionExecute(int selectorIndex)
{
    rememberedIndex_ = selectorIndex;
    if (waits_ > 0) {
        reinitPending_ = true; // the engine is inside a wait: re-created when the wait is over
        return;
    }
    reinitPending_ = false;
    try {
        recreate();
    } catch (...) {
        showVoices();
        throw;
    }
    showVoices();
}

void SpeechBinding::recreate()
{
    TTSDone();
    names_.clear();
    itemIndex_ = -1;
    feedback_.processEvents();
    TTSInit();
    feedback_.processEvents();
    if (invalidateIndex_)
        invalidateIndex_();
    const bool inRange = rememberedIndex_ >= 0 && rememberedIndex_ < static_cast<int>(names_.size());
    itemIndex_ = inRange ? rememberedIndex_ : -1;
}

void SpeechBinding::ComboBox1Change(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= static_cast<int>(handles_.size()))
        return;
    itemIndex_ = itemIndex;
    engine_->setVoice(handles_[static_cast<std::size_t>(itemIndex)]);
    feedback_.status(names_[static_cast<std::size_t>(itemIndex)]);
    feedback_.processEvents();
}

std::string SpeechBinding::VoiceRateTrackBarChange(int position)
{
    if (engine_)
        engine_->setRate(position);
    return std::to_string(position);
}

void SpeechBinding::ReadText(std::string_view text, bool markup)
{
    if (text.empty())
        return;
    if (!engine_) {
        feedback_.status(std::string(kNoVoices)); // the last re-initialisation failed
        return;
    }
    if (markup)
        engine_->speakMarkup(text);
    else
        engine_->speak(text);
    reportOutputProblem();
}

void SpeechBinding::reportOutputProblem()
{
    const std::string problem = engine_->outputProblem();
    if (problem.empty() || problem == reportedProblem_)
        return;
    reportedProblem_ = problem;
    feedback_.failure(problem);
}

bool SpeechBinding::WaitUntilDone(int timeoutMs)
{
    if (!engine_)
        return true;
    bool done = false;
    {
        // Events run during the wait; whatever they do, this engine lives until its wait returns.
        const std::shared_ptr<SpeechEngine> engine = engine_;
        const WaitInProgress waiting(waits_);
        done = engine->waitUntilDone(timeoutMs, [this] { feedback_.processEvents(); });
    }
    if (waits_ == 0 && reinitPending_)
        ReinitTTSActionExecute(rememberedIndex_);
    return done;
}

void SpeechBinding::showVoices()
{
    if (voicesChanged_)
        voicesChanged_();
}

bool SpeechBinding::warmUp()
{
    if (!hasVoices())
        return false;
    feedback_.status("Загружаются словари...");
    if (engine_)
        engine_->speak(" "); // not ReadText: a missing sound device is told when the user listens
    do
        feedback_.processEvents();
    while (!WaitUntilDone(100));
    return true;
}

} // namespace lexorama::speech
