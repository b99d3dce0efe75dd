// The requests the program still has open at the end of a test. A reply is deleted once the
// request's handler has run (the REST door holds it until then), so no reply left means every
// answer has been handled.
#pragma once

#include "app/platform/http_overrides.h"
#include "tests/support/coro.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kemora::test {

// Waits until every open request has been answered and handled; false when that does not happen
// in time.
inline bool repliesDrained(int timeoutMs = 10000) {
    return waitUntil([] { return MyHttpOverrides::client()->findChildren<QNetworkReply*>().isEmpty(); }, timeoutMs);
}

}  // namespace kemora::test
