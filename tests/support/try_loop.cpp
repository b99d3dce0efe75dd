#include "tests/support/try_loop.h"

namespace kemora::test {

namespace {
bool testFailed() {
    return QTest::runningTest() && QTest::currentTestFailed();
}
}  // namespace

// Qt's step: a seventh of a short time-out, 50 ms otherwise.
TryLoop::TryLoop(int timeout, const char* expression, Wait wait)
    : m_timeout(timeout), m_step(timeout < 350 ? timeout / 7 + 1 : 50), m_expression(expression), m_wait(wait) {}

bool TryLoop::next(bool holds) {
    switch (m_read) {
        case Read::First:  // a wait's first read: one turn of the event loop before the counted steps
            if (!holds) m_wait(0);
            m_waited = 0;
            return loopOn();
        case Read::Loop:
            if (holds) return loopEnded();
            m_wait(m_step);
            m_waited += m_step;
            return loopOn();
        case Read::Gate:  // after the first wait: held now, or wait again to tell how long it takes
            if (holds) return done();
            m_second = true;
            m_read = Read::First;
            return true;
        case Read::Verdict:
            m_tookLonger = holds;
            return done();
        case Read::Done:
            break;
    }
    return false;
}

// The loop reads again while its count of steps is short of its limit and the test has not failed.
bool TryLoop::loopOn() {
    if (m_waited < (m_second ? 2 * m_timeout : m_timeout) && !testFailed()) {
        m_read = Read::Loop;
        return true;
    }
    return loopEnded();
}

bool TryLoop::loopEnded() {
    if (m_second) {
        m_read = Read::Verdict;
        return true;
    }
    if (testFailed()) return done();
    m_read = Read::Gate;
    return true;
}

bool TryLoop::done() {
    m_read = Read::Done;
    return false;
}

QString TryLoop::tookLongerMessage() const {
    return QTest::Internal::formatTryTimeoutDebugMessage(m_expression, m_timeout, m_timeout + m_waited);
}

}  // namespace kemora::test
