/*
 * Runs three workbook imports, each a coroutine that picks a csv or xlsx file and then hands the
 * work on. Products and accounts take the same path: pick, optional question, upload with
 * importBusy raised, toast on success. Sales reads the file's bytes and passes them to a route
 * instead, with no question and no busy flag. The controller can be destroyed during an await, so
 * self is tested before its members are used again.
 */
#include "app/modules/administration/settings/controllers/import_settings_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/platform/file_picker.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPointer>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

QCoro::Task<> ImportSettingsController::productExcelImport() {
    QPointer<ImportSettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    // No path means there is nothing to import: the task ends silently, before the question and
    // before the busy flag is raised.
    if (!self || !path) co_return;
    if (confirmHook) {
        auto ask = confirmHook(QStringLiteral("Are you sure you want to import"));
        const bool yes = co_await std::move(ask);
        if (!self || !yes) co_return;
    }
    importBusy.set(true);
    auto call = ProductServices::importProducts(*path);  // to the session's location
    const bool ok = co_await std::move(call);
    // A destroyed controller takes importBusy with it, so the flag may be lowered only after this
    // test. A failed import lowers it too, but shows no toast here.
    if (!self) co_return;
    importBusy.set(false);
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
}

QCoro::Task<> ImportSettingsController::accountExcelImport() {
    QPointer<ImportSettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path) co_return;
    if (confirmHook) {
        auto ask = confirmHook(QStringLiteral("Are you sure you want to import accounts?"));
        const bool yes = co_await std::move(ask);
        if (!self || !yes) co_return;
    }
    importBusy.set(true);
    auto call = MasterServices::importAccounts(*path);
    const bool ok = co_await std::move(call);
    if (!self) co_return;
    importBusy.set(false);
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
}

QCoro::Task<> ImportSettingsController::salesImport() {
    QPointer<ImportSettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path) co_return;
    // The import screen takes the workbook itself ({"name", "bytes"}): read here, off the window's
    // thread, so that a file that cannot be read is told at once.
    const QString file = *path;
    // The lambda holds its own copy of the path and does not touch the controller, so it can
    // finish on its pool thread after the controller is gone. An empty file gives empty bytes, not
    // nullopt, and still goes on to the import screen.
    QFuture<std::optional<QByteArray>> reading = QtConcurrent::run([file]() -> std::optional<QByteArray> {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    });
    const std::optional<QByteArray> bytes = co_await reading;
    if (!self) co_return;
    if (!bytes) {
        snackbarV2(AlertType::error, QStringLiteral("The file could not be read"));
        co_return;
    }
    if (Navigator* nav = Navigator::instance()) {
        const QString route = QStringLiteral("/import-sales-from-excel");
        const QVariantMap workbook{{QStringLiteral("name"), QFileInfo(file).fileName()},
                                   {QStringLiteral("bytes"), *bytes}};
        auto open = nav->pushNamed(route, QVariantList{route, workbook});
        co_await std::move(open);
    }
}

}  // namespace kemora
