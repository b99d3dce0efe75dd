/*
 * Hands the inventory pages one list controller, created and wired to the confirmation and file
 * dialogs on first request, and exports a grid snapshot as an Excel workbook.
 */
#include "app/modules/catalogue/inventry/views/inventry_pages.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/widgets/confirmation_helper.h"

#include <QApplication>
#include <QFileDialog>

namespace kemora::inventry {

InventryController* inventory() {
    Registry& r = Registry::instance();
    // A controller that is already registered is returned as it stands; wireInventry is not run on
    // it here.
    if (!r.isRegistered<InventryController>()) return r.put<InventryController>(&newInventryController);
    return r.find<InventryController>();
}

namespace {

// The system's open-file dialog for one spreadsheet; empty when closed.
QCoro::Task<QString> pickSpreadsheet() {
    co_return QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Import"), QString(),
                                           QStringLiteral("Spreadsheets (*.csv *.xlsx)"));
}

}  // namespace

void wireInventry(InventryController* controller) {
    controller->confirm = ConfirmationHelper::askYesNo;
    controller->pickCategoryFile = pickSpreadsheet;
}

InventryController* newInventryController() {
    auto* c = new InventryController;
    wireInventry(c);
    return c;
}

// Title and grid come by value because callers fire the coroutine and go on, so both must live in
// its own frame. With no session the business name is empty.
QCoro::Task<> exportGridToExcel(QString title, GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(std::move(title), std::move(grid), {}, business);
}

}  // namespace kemora::inventry
