// What the tests of the account and voucher lists stand on: the REST server on loopback answering the
// list's search with `empty`, the session at the main location, the delete's question recorded, and
// the lists' waits at a tenth of their length (the tests wait for events, not for time).
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/recorded_question.h"
#include "tests/support/session_at.h"
#include "tests/support/test_server.h"

#include <memory>
#include <optional>

namespace kemora::test {

struct ListBench {
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;
    std::optional<RecordedQuestion> question;  // the delete's question

    template <class Hook>
    void startBench(Hook& confirm, const QString& search, const ScriptedAnswer& empty) {
        startBench(search, empty);
        question.emplace(confirm);
    }
    // The question recorded through question->hook(), which the test sets on its controller.
    void startBench(const QString& search, const ScriptedAnswer& empty) {
        timing::setScale(0.1);
        question.emplace();
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = sessionAtMainLocation();
        server->on(search, empty);
    }
    void stopBench() {
        timing::setScale(1);
        question.reset();
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }
};

}  // namespace kemora::test
