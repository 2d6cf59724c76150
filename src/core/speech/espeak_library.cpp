#include "speech/espeak_library.h"

#include "common/shared_library.h"

namespace lexorama::speech {

namespace {

EspeakLibrary openEspeak()
{
    static const SharedLibrary library("libespeak-ng.so.1");
    EspeakLibrary f{};
    library.bind(f.initialize, "espeak_Initialize");
    library.bind(f.setSynthCallback, "espeak_SetSynthCallback");
    library.bind(f.listVoices, "espeak_ListVoices");
    library.bind(f.setVoiceByName, "espeak_SetVoiceByName");
    library.bind(f.setParameter, "espeak_SetParameter");
    library.bind(f.synth, "espeak_Synth");
    return f;
}

} // namespace

const EspeakLibrary &EspeakLibrary::get()
{
    static const EspeakLibrary library = openEspeak();
    return library;
}

} // namespace lexorama::speech
