// The files an export hands the desktop to open, caught in a list instead, and a hook of a controller
// swapped for a test's while a guard lives.
#pragma once

#include "app/helpers/export/export_helper.h"

#include <QScopeGuard>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace kemora::test {

// Every file an export would open lands in `opened` (its local path) until the guard goes; then the
// desktop's opener is back.
[[nodiscard]] inline auto catchExports(QStringList& opened) {
    setExportFileOpener([&opened](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    });
    return qScopeGuard([] { setExportFileOpener(nullptr); });
}

// `hook` is `replacement` until the guard goes; then it is what it was.
template <class Hook, class Replacement>
[[nodiscard]] auto swapHook(Hook& hook, Replacement&& replacement) {
    auto guard = qScopeGuard([&hook, previous = hook] { hook = previous; });
    hook = std::forward<Replacement>(replacement);
    return guard;
}

}  // namespace kemora::test
