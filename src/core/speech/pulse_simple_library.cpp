#include "speech/pulse_simple_library.h"

#include "common/shared_library.h"

namespace lexorama::speech {

const PulseSimpleLibrary &PulseSimpleLibrary::get()
{
    static const PulseSimpleLibrary functions = [] {
        const SharedLibrary library("libpulse-simple.so.0"); // stays loaded: it is never closed
        PulseSimpleLibrary f{};
        library.bind(f.open, "pa_simple_new");
        library.bind(f.free, "pa_simple_free");
        library.bind(f.write, "pa_simple_write");
        library.bind(f.drain, "pa_simple_drain");
        library.bind(f.flush, "pa_simple_flush");
        library.bind(f.errorText, "pa_strerror"); // from libpulse, which libpulse-simple brings
        return f;
    }();
    return functions;
}

} // namespace lexorama::speech
