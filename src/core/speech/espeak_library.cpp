#include "speech/espeak_library.h"

#include "common/shared_library.h"

namespace lexorama::speech {

const EspeakLibrary &EspeakLibrary::get()
{
    static const EspeakLibrary functions = [] {
        const SharedLibrary library("libespeak-ng.so.1"); // stays loaded: it is never closed
        EspeakLibrary f{};
        library.bind(f.initialize, "espeak_Initialize");
        library.bind(f.setSynthCallback, "espeak_SetSynthCallback");
        library.bind(f.listVoices, "espeak_ListVoices");
        library.bind(f.setVoiceByName, "espeak_SetVoiceByName");
        library.bind(f.setParameter, "espeak_SetParameter");
        library.bind(f.synth, "espeak_Synth");
        return f;
    }();
    return functions;
}

} // namespace lexorama::speech
