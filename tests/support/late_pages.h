// A list's page answers for the test of an older answer that arrives after a newer one: page 1
// answers 600 ms late and page 3 1200 ms late, the rest at once. Asking page 1, then 2, then 3,
// page 1's answer comes after page 2's, and page 3's after it, so page 3 applied means page 1's
// answer has been handled too.
#pragma once

#include "tests/support/test_server.h"

#include <QString>
#include <QUrlQuery>
#include <functional>

namespace kemora::test {

inline std::function<ScriptedAnswer(const RecordedRequest&)> olderPageLate(
    std::function<ScriptedAnswer(const QString& pageNo)> page) {
    return [page = std::move(page)](const RecordedRequest& r) {
        const QString pageNo = r.query.queryItemValue(QStringLiteral("pageNo"));
        ScriptedAnswer a = page(pageNo);
        if (pageNo == QLatin1String("1")) a.delayMs = 600;   // the stale one
        if (pageNo == QLatin1String("3")) a.delayMs = 1200;  // answers after the stale one
        return a;
    };
}

}  // namespace kemora::test
