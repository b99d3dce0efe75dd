// What the stock vouchers' window tests share: the program's window signed in at a size against
// the stand-in, pictures named for the stock screens, a press on a widget's middle, a product
// picked through its picker, and the check that a voucher grid follows its controller's records.
#pragma once

#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"

#include <QLineEdit>
#include <QTest>

namespace kemora::test::stock_window {

inline void save(QWidget* w, const QString& name) {
    test::saveSettled(w, QStringLiteral("stock_") + name);
}

inline void signIn(MyApp& app, AuthFixture& f, QSize size) {
    QWidget* window = app.window();
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    signInThroughWindow(window, app.navigator(), f.state);
}

// The grid follows its controller's records through the same model: the first record given a new
// voucher number is redrawn in its row; the record is then put back as it was.
template <class T>
void followsTheRecords(DataGrid* grid, RxList<T>& records) {
    GridModel* model = grid->model();
    const T kept = records.at(0);
    T changed = kept;
    changed.voucherNo = QStringLiteral("RENUMBERED-1");
    records.replace(0, changed);
    const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
    QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(kept.id.value_or(QString())), number).data().toString(),
             QStringLiteral("RENUMBERED-1"));
    records.replace(0, kept);
    QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(kept.id.value_or(QString())), number).data().toString(),
             kept.voucherNo.value_or(QString()));
    QCOMPARE(grid->model(), model);
}

inline void press(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline void pickProduct(QWidget* window, const QString& name, const QString& text) {
    PickerCore* picker = nullptr;
    // A rebuilt table's old row goes at the next turn of the event loop.
    QTRY_COMPARE(window->findChildren<PickerCore*>(name).size(), 1);
    QTRY_VERIFY((picker = test::shown<PickerCore>(window, name)) != nullptr);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

}  // namespace kemora::test::stock_window
