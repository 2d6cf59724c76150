// The one program of the window tests: `app_tests NAME [QtTest options]` runs the test class of
// tests/app/**/NAME.cpp on the program's own application object, with its error barrier.
#include "app/application/guarded_application.h"
#include "qt_test_registry.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace lexorama::app::test {
namespace {

std::map<std::string, QtTestRun> &tests()
{
    static std::map<std::string, QtTestRun> byName;
    return byName;
}

} // namespace

bool registerQtTest(const char *sourceFile, QtTestRun run)
{
    tests().emplace(std::filesystem::path(sourceFile).stem().string(), run);
    return true;
}

} // namespace lexorama::app::test

int main(int argc, char **argv)
{
    using lexorama::app::test::tests;
    const auto test = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (test == tests().end()) {
        std::fputs("usage: app_tests NAME [QtTest options]; NAME is one of:\n", stderr);
        for (const auto &[name, run] : tests())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    lexorama::app::GuardedApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return test->second(count, args.data());
}
