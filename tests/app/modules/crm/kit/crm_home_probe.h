// The CRM home as its window tests open it: pushed on a navigator, its controller once it came, and
// its board once the pipeline's stages are in. A wait that ran out fails the calling test (check
// `QTest::currentTestFailed()`); null when the controller did not come.
#pragma once

#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "tests/support/try_loop.h"

#include <QTest>

namespace kemora::test {

inline CrmLandingController* openCrmHome(Navigator* nav) {
    fire(nav->pushNamed(QStringLiteral("/crm-landing")));
    CrmLandingController* c = nullptr;
    [&] { QTRY_VERIFY((c = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr); }();
    return c;
}

// The home on its pipelines section, once the first pipeline's `stages` stages are in.
inline CrmLandingController* openCrmBoard(Navigator* nav, int stages) {
    CrmLandingController* c = openCrmHome(nav);
    if (!c) return nullptr;
    [&] { QTRY_COMPARE(c->stages.size(), stages); }();
    c->selectSection(1);
    return c;
}

}  // namespace kemora::test
