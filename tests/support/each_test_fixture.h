// A test class whose every test function starts from a fresh fixture: QtTest runs init and cleanup
// (found through the class's meta-object) around each one, and they call the fixture's setUp and
// tearDown, so a class built on a fixture needs neither slot of its own.
#pragma once

#include <QObject>

namespace kemora::test {

class EachTestFixture : public QObject {
    Q_OBJECT

protected:
    virtual void setUp() = 0;
    virtual void tearDown() = 0;

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }
};

}  // namespace kemora::test
