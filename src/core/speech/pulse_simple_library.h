#pragma once

#include <pulse/error.h>
#include <pulse/simple.h>

namespace lexorama::speech {

/// The functions of libpulse-simple the sound output calls, from the library opened on first
/// use (see SharedLibrary).
struct PulseSimpleLibrary {
    decltype(&pa_simple_new) open;
    decltype(&pa_simple_free) free;
    decltype(&pa_simple_write) write;
    decltype(&pa_simple_drain) drain;
    decltype(&pa_simple_flush) flush;
    decltype(&pa_strerror) errorText;

    /// Opens the library on the first call; throws std::runtime_error when it or one of the
    /// functions is missing (and again at every call then).
    static const PulseSimpleLibrary &get();
};

} // namespace lexorama::speech
