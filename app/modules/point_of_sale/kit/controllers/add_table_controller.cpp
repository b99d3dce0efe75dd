/*
 * Fills the table form from the route arguments and sends what was typed as a create or an update.
 * The group load is started without waiting for it, so the arguments fill the form whether or not
 * the drop-down has its entries yet. A save takes a snapshot of the fields, awaits the service,
 * then closes the form, refreshes the floor and runs the opener's callback. The controller may be
 * destroyed during an await, so a QPointer is checked before its members are used again.
 */
#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"

#include "app/data/api/services/table_services.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

void AddTableController::onInit() {
    fire(getTableGroups());
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

// Arguments are read by position, and an empty list leaves a blank form for a new table. The
// second entry counts only when the first is true; the callback in third place is taken in both
// modes.
void AddTableController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    isEdit.set(list.value(0).toBool());
    if (isEdit()) {
        const QVariant record = list.value(1);
        const TableModel t = record.isValid() ? TableModel::fromJson(record.toJsonObject()) : TableModel{};
        table.set(t);
        selectedGroupId.set(t.parentGroup ? t.parentGroup->id.value_or(QString()) : QString());
        nameController.setText(t.name.value_or(QString()));
        chairsController.setText(t.chairs ? QString::number(*t.chairs) : QString());
    }
    if (list.size() < 3 || !list.at(2).isValid() || list.at(2).isNull()) return;
    if (!list.at(2).canConvert<TableSaved>()) {
        qWarning().noquote() << "The table form's third argument is not a callback:" << list.at(2).typeName();
        return;
    }
    onSaved = list.at(2).value<TableSaved>().run;
}

QCoro::Task<> AddTableController::getTableGroups() {
    QPointer<AddTableController> self(this);
    auto loading = TableServices::getTableGroups();
    const auto groups = co_await std::move(loading);
    if (!self || !groups) co_return;
    tableGroups.assign(*groups);
}

TableModel AddTableController::tableToSave() const {
    TableModel t;
    t.id = table().id;
    t.location = SessionAccess::currentLocationId();
    t.name = nameController.text();
    t.shape = QStringLiteral("Rectangle");
    t.chairs = chairsController.text().toLongLong();
    TableGroupModel group;
    group.id = selectedGroupId();
    t.parentGroup = group;
    return t;
}

QCoro::Task<bool> AddTableController::saveHandler() {
    if (chairsController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("No Of Chairs Is Required"));
        co_return false;
    }
    // Held as a local of the coroutine, so the guard lasts across the await and is released on
    // every way out.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddTableController> self(this);
    // Built before the await: later typing does not change what is sent, and the fields need not
    // exist when the answer comes.
    const TableModel table = tableToSave();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool saved =
        isEdit() ? co_await TableServices::updateTable(table) : co_await TableServices::createTable(table);
    if (!saved) co_return false;
    // The table is stored even though the form is gone, so success is still told, but no member
    // may be touched from here on.
    if (!self) {
        snackbarV2(AlertType::success, QStringLiteral("Success"));
        co_return true;
    }
    // The callback may outlive the form: take it before the form closes.
    const std::function<void()> saveDone = onSaved;
    Q_ASSERT(close);
    if (close && page.stillShown()) close();
    snackbarV2(AlertType::success, QStringLiteral("Success"));
    if (Registry::instance().isRegistered<TablesController>())
        if (TablesController* floor = Registry::instance().find<TablesController>()) fire(floor->getTables());
    if (saveDone) saveDone();
    co_return true;
}

}  // namespace kemora
