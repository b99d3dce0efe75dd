// QtTest's waiting checks (QTRY_VERIFY, QTRY_COMPARE and the rest) with their expression written once.
//
// Qt 6.4's QTRY_IMPL spells the expression out six times (the first look and the loop of its wait,
// the look that decides on a second wait, which tells a check that only just missed its time, that
// wait's first look and loop, its verdict), and the QVERIFY or QCOMPARE after it a seventh: every
// copy is parsed, instantiated and compiled, a lambda in it a new type each time. With some four thousand of them the
// suite's test functions were a third larger than their steps need, about a tenth of a test batch's compile. Here the
// same loop is an object the expression's value is handed to, each time Qt's loop would read it: the same reads in the
// same order, the same waits between them, the same failure and message (docs/architecture.md, "Build time"). Every
// file that uses QTRY_* sees this header (through test_main.h, or its own include), so an inline function that waits
// compiles alike in every translation unit.
#pragma once

#include <QTest>

namespace kemora::test {

class TryLoop {
public:
    using Wait = void (*)(int ms);
    // `wait` stands in for QTest::qWait in the loop's own test.
    TryLoop(int timeout, const char* expression, Wait wait = &QTest::qWait);

    // The expression's value, read where Qt's loop reads it. Waits as that loop would before its next
    // read; false once the loop is done.
    bool next(bool holds);
    // The expression held only in the second wait, between the time-out and twice it: the check
    // fails with the message that says how long it took (then nothing more is read).
    bool tookLonger() const { return m_tookLonger; }
    QString tookLongerMessage() const;

private:
    enum class Read { First, Loop, Gate, Verdict, Done };
    bool loopOn();
    bool loopEnded();
    bool done();

    const int m_timeout;
    const int m_step;
    const char* const m_expression;
    const Wait m_wait;
    Read m_read = Read::First;
    bool m_second = false;
    bool m_tookLonger = false;
    int m_waited = 0;
};

}  // namespace kemora::test

// Qt's macros of this version call QTRY_IMPL(expr, timeout) and follow it with their QVERIFY or
// QCOMPARE; another version may build them otherwise, and keeps its own.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                           \
    ::kemora::test::TryLoop qt_test_try((timeout), #expr); \
    while (qt_test_try.next(static_cast<bool>(expr))) {    \
    }                                                      \
    if (qt_test_try.tookLonger()) QFAIL(qPrintable(qt_test_try.tookLongerMessage()));
#endif
