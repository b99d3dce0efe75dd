// Every test class registers itself with the one runner `main` of its area's executable: a fixed
// locale, time zone, hash seed and style, and the offscreen platform, so that dates, amounts and
// grabbed screens compare the same on every machine.
//
//   class TestFoo : public QObject { Q_OBJECT ... };
//   KEMORA_TEST_MAIN(TestFoo)
//   #include "tst_foo.moc"
//
// `tst_<area> -class TestFoo [QtTest arguments]` runs one class (CTest runs each so); with no
// -class the runner runs every class of its area, each in a process of its own. The executables of
// the shared batches hold the classes of several areas: each knows only those of the area it is
// named after, read from the file that registered them.
#pragma once

#include "tests/support/try_loop.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <optional>

// Data columns of an optional figure and an optional text, read by tests of several areas that
// compile in one batch: declared once here, since two declarations in one batch clash (and one
// after another file's QCOMPARE of the type has instantiated it fails too).
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace kemora::test {
// Sets the environment before the application object exists.
void prepareEnvironment();
// Settles the application after it exists (style, locale, toast recorder, timing scale).
void prepareApplication(QApplication& app);
// Switches the process time zone (TZ) for tests that must run under two zones.
void setTimeZone(const char* tz);

// Where tests save the screens they grab for a person to look at: `<build folder>/screenshots`.
QString screenshotDir();

// The exit status of a class's run: `status`, or 1 when a benchmark row was over its bound (each
// such row printed as a FAIL line).
int endOfClass(int status);

using TestClassRunner = int (*)(int argc, char** argv);
// `file` is the test's own source (__FILE__, relative to the source folder), which names its area.
bool registerTestClass(const char* name, const char* file, TestClassRunner run);
}  // namespace kemora::test

// The class name must be unique across all tests: CTest names each entry after it.
#define KEMORA_TEST_MAIN(TestObject)                                                         \
    namespace {                                                                              \
    const bool kemoraRegistered##TestObject =                                                \
        ::kemora::test::registerTestClass(#TestObject, __FILE__, [](int argc, char** argv) { \
            TestObject tc;                                                                   \
            return ::kemora::test::endOfClass(QTest::qExec(&tc, argc, argv));                \
        });                                                                                  \
    }
