// A test class whose windows sign in against the stand-in service: the service runs as a process of
// its own for the whole class. QtTest finds these slots through the class's meta-object, so a class
// built on this one needs no start or stop of its own.
#pragma once

#include "tests/support/standin_process.h"

#include <QObject>
#include <QTest>

namespace kemora::test {

class StandinTest : public QObject {
    Q_OBJECT

protected:
    StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
};

}  // namespace kemora::test
