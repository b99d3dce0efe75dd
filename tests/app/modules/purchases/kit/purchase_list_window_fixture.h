// What the purchase screens' window tests share: the stand-in service for the test class, pictures
// named for the purchase screens at every size and in a layout of their own, and a menu's action
// triggered by its label.
#pragma once

#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/haptics.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"
#include "app/modules/purchases/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/purchase_returns/views/purchase_returns_view.h"
#include "app/modules/purchases/purchases/views/purchases_view.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/timing.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/support/bench.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

namespace kemora::test::purchase_list_window {

using kemora::layout::LayoutView;
using kemora::purchase_detail::PurchaseDetailLargeView;
using kemora::purchases_kit::PrintPurchasePdf80;
using kemora::purchases_kit::PurchaseCardMobile;
using purchase_screens::showsText;

inline const QList<QSize> kSizes{{1366, 768}, {400, 800}};

// Runs `act` once, in the next turn of the loop, when a widget that `matches` is about to paint: the
// first moment the user could see it. On a timer started before the paint, so it comes ahead of
// whatever the painted widget starts for its next turn.
class OnFirstPaint : public QObject {
public:
    OnFirstPaint(std::function<bool(QWidget*)> matches, std::function<void()> act)
        : m_matches(std::move(matches)), m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~OnFirstPaint() override { qApp->removeEventFilter(this); }
    bool fired() const { return m_fired; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_fired || event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !m_matches(static_cast<QWidget*>(watched)))
            return false;
        m_fired = true;
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { m_act(); });
        return false;
    }

private:
    std::function<bool(QWidget*)> m_matches;
    std::function<void()> m_act;
    bool m_fired = false;
};

class PurchaseListWindowTest : public test::StandinTest {
protected:
    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("purchases_") + name); }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }
    static void saveAtEverySize(QWidget* window, const QString& name, const std::function<bool()>& ready) {
        for (const QSize& size : kSizes) {
            resize(window, size);
            QTRY_VERIFY(ready());
            save(window, name);
        }
        resize(window, kSizes.first());
        QTRY_VERIFY(ready());
    }
    // A layout of its own at exactly 400 x 800, for its picture.
    static void saveAlone(QWidget* page, const QString& name, const std::function<bool()>& ready) {
        std::unique_ptr<QWidget> owner(page);
        page->resize(400, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_VERIFY_WITH_TIMEOUT(ready(), 10000);
        save(page, name + QStringLiteral("_alone"));
    }
    static void trigger(QMenu* menu, const QString& label) {
        for (QAction* a : menu->actions())
            if (a->text() == label) {
                a->trigger();
                menu->close();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no entry ") + label));
    }
};

}  // namespace kemora::test::purchase_list_window
