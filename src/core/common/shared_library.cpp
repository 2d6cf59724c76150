#include "common/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace lexorama {

SharedLibrary::SharedLibrary(const std::string &fileName) : fileName_(fileName)
{
    handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char *why = dlerror();
        throw std::runtime_error("не удалось загрузить " + fileName + (why ? ": " + std::string(why) : ""));
    }
}

void *SharedLibrary::address(const char *name) const
{
    dlerror();
    void *found = dlsym(handle_, name);
    if (!found)
        throw std::runtime_error("в " + fileName_ + " нет функции " + name);
    return found;
}

} // namespace lexorama
