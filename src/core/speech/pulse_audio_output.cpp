#include "speech/pulse_audio_output.h"

#include "speech/null_audio_output.h"
#include "speech/pulse_simple_library.h"

#include <cstdint>
#include <stdexcept>

namespace lexorama::speech {

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::open(int sampleRate, std::string &why)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(sampleRate), 1};
    // A short server buffer (100 ms) keeps writes at the pace of the sound, so that a stop
    // is heard at once.
    const auto bufferBytes = static_cast<std::uint32_t>(sampleRate / 10 * sizeof(std::int16_t));
    const pa_buffer_attr attr{static_cast<std::uint32_t>(-1), bufferBytes, static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1)};
    const PulseSimpleLibrary *pulse = nullptr;
    try {
        pulse = &PulseSimpleLibrary::get();
    } catch (const std::runtime_error &e) {
        why = e.what();
        return nullptr;
    }
    int error = 0;
    pa_simple *stream = pulse->open(nullptr, "Lexorama", PA_STREAM_PLAYBACK, nullptr, "speech",
                                      &spec, nullptr, &attr, &error);
    if (!stream) {
        why = pulse->errorText(error);
        return nullptr;
    }
    return std::unique_ptr<PulseAudioOutput>(new PulseAudioOutput(stream));
}

PulseAudioOutput::~PulseAudioOutput()
{
    PulseSimpleLibrary::get().free(stream_);
}

bool PulseAudioOutput::write(std::span<const std::int16_t> samples)
{
    int error = 0;
    return PulseSimpleLibrary::get().write(stream_, samples.data(), samples.size_bytes(), &error) == 0;
}

void PulseAudioOutput::drain()
{
    int error = 0;
    PulseSimpleLibrary::get().drain(stream_, &error);
}

void PulseAudioOutput::discard()
{
    int error = 0;
    PulseSimpleLibrary::get().flush(stream_, &error);
}

std::shared_ptr<AudioOutput> openDefaultAudioOutput(int sampleRate, std::string &problem)
{
    std::string why;
    if (auto pulse = PulseAudioOutput::open(sampleRate, why))
        return pulse;
    problem = noOutputDevice("звуковой сервер PulseAudio недоступен (" + why + ")");
    return std::make_shared<NullAudioOutput>(sampleRate);
}

std::string noOutputDevice(const std::string &reason)
{
    return "Нет устройства вывода звука: " + reason;
}

} // namespace lexorama::speech
