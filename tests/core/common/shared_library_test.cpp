#include "common/shared_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lexorama {
namespace {

std::string failureOf(void (*attempt)())
{
    try {
        attempt();
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "no failure";
}

TEST(SharedLibraryTest, FindsAFunctionOfAnOpenedLibrary)
{
    const SharedLibrary zlib("libz.so.1");
    const char *(*version)() = nullptr;
    zlib.bind(version, "zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version()[0], '1');
}

TEST(SharedLibraryTest, MissingLibraryOrFunctionIsToldByName)
{
    EXPECT_NE(failureOf([] { SharedLibrary("libnothing-here.so.9"); }).find("libnothing-here.so.9"), std::string::npos);
    EXPECT_EQ(failureOf([] {
                  void (*f)() = nullptr;
                  SharedLibrary("libz.so.1").bind(f, "no_such_function");
              }),
              "в libz.so.1 нет функции no_such_function");
}

} // namespace
} // namespace lexorama
