#include "app/modules/repairs/kit/controllers/grid_master_controller.h"

#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

void GridMasterController::onInit() {
    grid.heldRowCount = [this] { return heldCount(); };
    getTableHead();
    if (loadsOnInit()) {
        auto task = getData();
        Q_UNUSED(task);
    }
}

QList<GridColumn> GridMasterController::frameColumns(const QList<GridColumn>& dataColumns, const QString& actionTitle) {
    QList<GridColumn> columns;
    columns << GridColumn{.key = QStringLiteral("id"),
                          .title = QStringLiteral("ID"),
                          .hidden = true,
                          .frozen = GridFrozen::start,
                          .width = {0, true},
                          .minWidth = {0, true}};
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S/n"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .frozen = GridFrozen::start,
                          .width = {8, true},
                          .minWidth = {80, false},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    // Shares of the window, but never narrower than a readable cell: a narrow window scrolls sideways.
    for (GridColumn c : dataColumns) {
        c.minWidth = {110, false};
        c.alignment = Qt::AlignCenter;
        c.titleAlignment = Qt::AlignCenter;
        columns << c;
    }
    columns << GridColumn{.key = QStringLiteral("action"),
                          .title = actionTitle,
                          .width = {14, true},
                          .minWidth = {100, false},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter,
                          .enableSorting = false,
                          .columnMenu = false,
                          .filterItem = false};
    return columns;
}

void GridMasterController::getTableHead() {
    grid.tableColumns = frameColumns(dataColumns());
}

QCoro::Task<bool> GridMasterController::getData() {
    QPointer<GridMasterController> self(this);
    busy(true);
    const QString name = startupName();
    if (!name.isEmpty()) StartupHelper::setStatusHandler(name, QStringLiteral("loading"));
    auto call = loadList();
    const bool loaded = co_await std::move(call);
    if (!self) co_return loaded;
    if (!name.isEmpty())
        StartupHelper::setStatusHandler(name, loaded ? QStringLiteral("completed") : QStringLiteral("error"));
    busy(false);
    co_return loaded;
}

QCoro::Task<bool> GridMasterController::deleteCall(QString) {
    co_return false;
}

QCoro::Task<bool> GridMasterController::removeHandler(QString id) {
    QPointer<GridMasterController> self(this);
    Q_ASSERT(confirmDelete);
    if (!confirmDelete) co_return false;
    auto ask = confirmDelete(QStringLiteral("Are you sure you want to delete this item?"));
    const bool yes = co_await std::move(ask);
    if (!self || !yes) co_return false;
    busy(true);
    auto call = deleteCall(id);
    const bool deleted = co_await std::move(call);
    if (!self) co_return deleted;
    if (deleteVariant() == DeleteVariant::awaitedReload) {
        if (deleted) {
            snackbarV2(AlertType::success, deletedMessage());
            auto reload = getData();
            co_await std::move(reload);
            if (!self) co_return deleted;
        }
        busy(false);
        co_return deleted;
    }
    if (deleted) {
        snackbarV2(AlertType::success, QStringLiteral("Success"));
        auto reload = getData();
        Q_UNUSED(reload);
    }
    QTimer::singleShot(timing::scaled(500), this, [this] { busy(false); });
    co_return deleted;
}

}  // namespace kemora
