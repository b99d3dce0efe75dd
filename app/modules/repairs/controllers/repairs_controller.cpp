/*
 * Keeps the location's job sheets behind a delayed reload and registers the four repair masters
 * when the controller starts. Calling getJobSheets() only schedules the reload; the function given
 * to the list does the fetch later.
 */
#include "app/modules/repairs/controllers/repairs_controller.h"

#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_complaints/controllers/repair_complaints_controller.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

namespace kemora {

RepairsController::RepairsController(QObject* parent)
    : Controller(parent), list(new ListReload([] {
          // The location is read at each fetch and not at construction, so a changed location
          // counts from the next reload. Without a session or a location id, the service gets an
          // empty string.
          const SessionState* session = SessionState::current();
          const QString location = session ? session->selectedLocation.value().id.value_or(QString()) : QString();
          return RepairServices::getJobSheets(QueryParams(), location, QStringLiteral("1"), QStringLiteral("25"));
      }, 500, this)) {}

void RepairsController::getJobSheets() { list->schedule(); }

void RepairsController::onInit() {
    // Whole-run registrations for the session: sign-out and the business switch remove them.
    Registry::instance().putPermanent<RepairStatusController>(Scope::Session);
    Registry::instance().putPermanent<RepairCheckListController>(Scope::Session);
    Registry::instance().putPermanent<RepairComplaintsController>(Scope::Session);
    Registry::instance().putPermanent<RepairConditionsController>(Scope::Session);
}

}  // namespace kemora
