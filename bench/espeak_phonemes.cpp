// The other side of transcribe_process_bench: reads words, one a line, from standard input and
// prints espeak-ng's IPA transcription of each (espeak_TextToPhonemes, voice "ru"), one a line,
// as `lexorama-cli transcribe` does for its words.
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0 || espeak_SetVoiceByName("ru") != EE_OK) {
        std::fprintf(stderr, "espeak-ng could not be started\n");
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const void *text = line.c_str();
        while (text) {
            if (const char *ipa = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, espeakPHONEMES_IPA))
                std::fputs(ipa, stdout);
        }
        std::fputc('\n', stdout);
    }
    espeak_Terminate();
    return 0;
}
