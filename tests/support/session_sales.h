// The signed-in session's sales, read as the sales page reads them: the invoice gallery and the
// studios offer them as the samples a template is drawn over.
#pragma once

#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/try_loop.h"

#include <QTest>

namespace kemora::test::sale_screens {

// There within 10 s; a failure ends the calling test function.
inline void readTheSales() {
    auto* sales = Registry::instance().find<SalesController>();
    fire(sales->getSales());
    QTRY_VERIFY_WITH_TIMEOUT(!sales->sales.isEmpty(), 10000);
}

// The program's window shown and signed in through (see showAndSignIn), then the sales read.
inline void signInAndReadTheSales(MyApp& app, AuthFixture& f) {
    showAndSignIn(app.window(), app.navigator(), f.state);
    if (QTest::currentTestFailed()) return;
    readTheSales();
}

}  // namespace kemora::test::sale_screens
