#pragma once

#include <QTest>
#include <string>

namespace lexorama::app::test {

/// Runs one QtTest class with the arguments QTest::qExec takes.
using QtTestRun = int (*)(int argc, char **argv);

/// The window tests are linked into one program and each class runs in a process of its own:
/// `app_tests NAME [QtTest options]`, NAME being the test's file name without extension.
bool registerQtTest(const char *sourceFile, QtTestRun run);

} // namespace lexorama::app::test

/// Registers the QtTest class of this file (in place of QTEST_MAIN).
#define LEXORAMA_QT_TEST(TestObject)                                                                            \
    static const bool registered##TestObject = lexorama::app::test::registerQtTest(__FILE__, [](int argc, char **argv) { \
        TestObject tc;                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                                  \
    });
