#pragma once

#include <string>

namespace lexorama {

/// A shared library opened while the program runs, for a part that not every run needs: a
/// process that never speaks (the command line's transcription) does not load the speech
/// libraries, nor the dozens of sound and codec libraries they bring. Once opened it stays
/// loaded to the end of the process.
class SharedLibrary {
public:
    /// Opens the library of this file name as the dynamic linker finds it; throws
    /// std::runtime_error with the linker's reason when it cannot.
    explicit SharedLibrary(const std::string &fileName);

    /// Points function at the library's function of that name; throws std::runtime_error when
    /// the library lacks it.
    template <typename Function>
    void bind(Function *&function, const char *name) const
    {
        function = reinterpret_cast<Function *>(address(name));
    }

private:
    void *address(const char *name) const;

    std::string fileName_;
    void *handle_ = nullptr;
};

} // namespace lexorama
