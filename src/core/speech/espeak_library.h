#pragma once

#include <espeak-ng/speak_lib.h>

namespace lexorama::speech {

/// The functions of libespeak-ng the speech engine calls, from the library opened on first
/// use (see SharedLibrary).
struct EspeakLibrary {
    decltype(&espeak_Initialize) initialize;
    decltype(&espeak_SetSynthCallback) setSynthCallback;
    decltype(&espeak_ListVoices) listVoices;
    decltype(&espeak_SetVoiceByName) setVoiceByName;
    decltype(&espeak_SetParameter) setParameter;
    decltype(&espeak_Synth) synth;

    /// Opens the library on the first call; throws std::runtime_error when it or one of the
    /// functions is missing (and again at every call then).
    static const EspeakLibrary &get();
};

} // namespace lexorama::speech
