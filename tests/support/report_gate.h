// A report's permission gate met in the program's pages, as the signed-in user reaches the route.
#pragma once

#include "app/routes/app_pages.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/host_window.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/try_loop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QTest>

namespace kemora::test {

// Opens `host` on the reports at 1366 x 768 and pushes `route`: its gate lets the user in as
// `granted` says. Let in, the page's label `title` comes on show; kept out, the denied page shows
// without it and its "back" leaves the page. A failure ends the calling test function (check
// `QTest::currentTestFailed()` after).
inline void checkReportGate(HostWindow& host, const QString& route, bool granted, const QString& title) {
    QVERIFY(host.open(QStringLiteral("reports"), QSize(1366, 768), &AppPages::table()));
    auto task = host.nav()->pushNamed(route);
    Q_UNUSED(task);
    QTRY_COMPARE(host.nav()->currentName(), route);
    PermissionCheckerView* gate = nullptr;
    QTRY_VERIFY((gate = shown<PermissionCheckerView>(host.host())) != nullptr);
    QCOMPARE(gate->isGranted(), granted);
    if (granted) {
        QTRY_VERIFY(shown<QLabel>(host.host(), title));
        return;
    }
    QTRY_VERIFY(gate->deniedPage()->isVisible());
    QVERIFY(!shown<QLabel>(host.host(), title));
    QAbstractButton* back = shown<QAbstractButton>(gate->deniedPage(), QStringLiteral("back"));
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(host.nav()->depth(), 1);
}

}  // namespace kemora::test
