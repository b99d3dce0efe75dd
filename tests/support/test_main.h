// The one `main` of every test executable: a fixed locale, time zone, hash seed and style, and the
// offscreen platform, so that dates, amounts and grabbed screens compare the same on every machine.
//
//   class TestFoo : public QObject { Q_OBJECT ... };
//   KEMORA_TEST_MAIN(TestFoo)
//   #include "tst_foo.moc"
#pragma once

#include <QApplication>
#include <QTest>

namespace kemora::test {
// Sets the environment before the application object exists.
void prepareEnvironment();
// Settles the application after it exists (style, locale, toast recorder, timing scale).
void prepareApplication(QApplication& app);
// Switches the process time zone (TZ) for tests that must run under two zones.
void setTimeZone(const char* tz);
}  // namespace kemora::test

#define KEMORA_TEST_MAIN(TestObject)                        \
    int main(int argc, char** argv) {                       \
        kemora::test::prepareEnvironment();                 \
        QApplication app(argc, argv);                       \
        kemora::test::prepareApplication(app);              \
        TestObject tc;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&tc, argc, argv);               \
    }
