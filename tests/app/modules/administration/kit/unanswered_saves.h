// For the administration tests that end with a save still on its way: the save taken and never
// answered, and the server's end after the test, where such a request fails (told once, by the
// REST client's failure path) here and not in the next test.
#pragma once

#include "tests/support/coro.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonObject>
#include <QTest>
#include <memory>

namespace kemora::test::admin_screens {

class UnansweredSaves {
public:
    // The `method` request to `path` is taken and never answered.
    void hold(TestServer& server, const QString& path, const QByteArray& method) {
        ScriptedAnswer never = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
        never.never = true;
        m_held = true;
        server.on(path, never, method);
    }
    // From the test class's `cleanup`.
    void endServer(std::unique_ptr<TestServer>& server) {
        ToastRecorder late;
        server.reset();
        if (m_held) QVERIFY(waitUntil([&late] { return !late.messages().isEmpty(); }));
        m_held = false;
    }

private:
    bool m_held = false;
};

}  // namespace kemora::test::admin_screens
