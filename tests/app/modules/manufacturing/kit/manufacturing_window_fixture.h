// What the manufacturing area's window tests share: the stand-in service for the test class, pictures
// named for the area, a press, a tab chosen by its caption, and a product picked through its picker.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace kemora::test::manufacturing_window {

inline void pressMiddle(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline void chooseTab(QWidget* window, const QString& caption) {
    QAbstractButton* tab = nullptr;
    QTRY_VERIFY([&] {
        for (auto* b : window->findChildren<QAbstractButton*>(QStringLiteral("manufacturingTab")))
            if (b->isVisible() && b->text() == caption) tab = b;
        return tab != nullptr;
    }());
    QTest::mouseClick(tab, Qt::LeftButton);
}

// Types into a product picker and takes its first offer.
inline void pick(PickerCore* picker, const QString& text) {
    QVERIFY(picker);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

class ManufacturingWindowTest : public test::StandinTest {
protected:
    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("manufacturing_") + name); }
};

}  // namespace kemora::test::manufacturing_window
