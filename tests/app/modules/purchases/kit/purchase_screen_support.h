// What the purchase-side window tests share: finding the shown widget of a name, whether a shown
// label reads a text, pictures under the screenshots folder, a picker's first option taken, a
// session token from the stand-in and an administrator's session made with it, a grid row's "•••"
// menu, and a long page given to a list's grid at once.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/settled_grab.h"
#include "tests/support/try_loop.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <optional>

namespace kemora::test::purchase_screens {

template <class T>
T* shownChild(QWidget* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

// The text of the shown label of that name (a list's old totals may wait hidden for their deletion).
inline QString labelText(QWidget* root, const char* name) {
    for (QLabel* l : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (!l->isHidden()) return l->text();
    return {};
}

// Whether a shown label of `root` reads `text`.
inline bool showsText(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == text) return true;
    return false;
}

// `prefix` + `name` + "_<width>x<height>.png" under the screenshots folder.
inline void saveScreen(QWidget* w, const QString& prefix, const QString& name) {
    saveSettled(w, prefix + name);
}

// Types into a picker and takes its first option.
inline void pickFirstOption(PickerCore* picker, const QString& text) {
    QVERIFY(picker);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

// A session on the stand-in without the sign-in screens: the token its code check gives.
inline QString standinToken(const QString& base) {
    QNetworkAccessManager net;
    QNetworkRequest request(QUrl(base + QStringLiteral("/auth/otp/get/919000000001")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = net.post(request, QJsonDocument(QJsonObject{{"password", "123456"}}).toJson());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000)) return {};
    const QString token = QJsonDocument::fromJson(reply->readAll()).object().value("token").toString();
    reply->deleteLater();
    return token;
}

// The administrator's session at location "l-kochi", made without the sign-in screens, with no token.
inline UserstateController* kochiAdminSession() {
    auto* state = Registry::instance().putPermanent<UserstateController>();
    UserModel admin;
    admin.admin = true;
    state->user.set(admin);
    LocationModel here;
    here.id = QStringLiteral("l-kochi");
    state->selectedLocation.set(here);
    return state;
}

// The administrator's session at location "l-kochi" on the stand-in, made without the sign-in
// screens: `decimals` (when one is given) and the token the stand-in's code check gives; the caller
// checks the token is there.
inline UserstateController* standinAdminSession(const QString& base, std::optional<int> decimals = std::nullopt) {
    auto* state = kochiAdminSession();
    if (decimals) state->decimal.set(*decimals);
    state->token.set(standinToken(base));
    return state;
}

// The table of the grid's pane that shows that column.
inline QTableView* actionPane(DataGrid* grid, int column) {
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* v = grid->view(pane);
        if (v && !v->isColumnHidden(column) && v->columnWidth(column) > 0) return v;
    }
    return nullptr;
}

// Opens row `row`'s "Action" menu and picks `label`; gives the menu's entries.
inline QStringList pickFromRowMenu(QWidget* window, DataGrid* grid, int row, const QString& label) {
    const int column = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
    QTableView* view = actionPane(grid, column);
    if (!view) return {};
    view->scrollTo(grid->shown()->index(row, column));
    QRect cell;
    if (!QTest::qWaitFor([&] {
            return (cell = view->visualRect(grid->shown()->index(row, column))).isValid() &&
                   view->viewport()->rect().contains(cell.center());
        }))
        return {};
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = shownChild<QMenu>(window, QStringLiteral("rowMenu"))) != nullptr; }))
        return {};
    QStringList entries;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
        entries << a->text();
        if (a->text() == label) chosen = a;
    }
    if (chosen) chosen->trigger();
    menu->close();
    return entries;
}

// What a list's grid made of a page given to it at once: the time until its footers could be read,
// the footers' texts in the order asked, the rows it shows and the resets of its model.
struct GridFill {
    qint64 ms = -1;
    QStringList footers;
    int shown = -1;
    int resets = 0;
};

// `page` given at once to the list's grid at 1366 x 700, timed until the footers of `footerColumns`
// are read.
inline GridFill fillListGrid(PurchaseListController* c, const QList<PurchaseModel>& page,
                             const QStringList& footerColumns) {
    c->getTableHead();
    purchases_kit::PurchaseListTable table(c);
    table.resize(1366, 700);
    table.show();
    GridFill out;
    if (!QTest::qWaitFor([&] { return table.grid() != nullptr; })) return out;
    DataGrid* grid = table.grid();
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, &table, [&out] { ++out.resets; });
    QElapsedTimer clock;
    clock.start();
    c->records.assign(page);
    for (const QString& column : footerColumns) out.footers << grid->footerText(column);
    out.ms = clock.elapsed();
    out.shown = grid->shown()->shownCount();
    return out;
}

}  // namespace kemora::test::purchase_screens
