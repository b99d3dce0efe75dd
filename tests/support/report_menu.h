// Opening a report as a user does: the reports menu, the report's group, then its tile.
#pragma once

#include "app/platform/registry.h"
#include "app/session/ui/navigation_controller.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/try_loop.h"

#include <QAbstractButton>
#include <QTest>

namespace kemora::test {

// The reports menu's tile of `route` in its group `caption`, on a wide window. A failure fails the
// calling test (check `QTest::currentTestFailed()` after it).
inline void openReportTile(QWidget* window, const QString& caption, const QString& route) {
    Registry::instance().find<NavigationController>()->navigateTo(QStringLiteral("/reports-landing-page"));
    QTRY_VERIFY(shown(window, QStringLiteral("ReportsLargeScreenView")));
    QAbstractButton* group = nullptr;
    QTRY_VERIFY([&] {
        for (auto* b : shownAll<QAbstractButton>(window, QStringLiteral("reportGroup")))
            if (b->text().contains(caption)) group = b;
        return group != nullptr;
    }());
    QTest::mouseClick(group, Qt::LeftButton);
    QWidget* tile = nullptr;
    QTRY_VERIFY((tile = shown(window, QStringLiteral("reportTile") + route)) != nullptr);
    click(tile);
}

}  // namespace kemora::test
