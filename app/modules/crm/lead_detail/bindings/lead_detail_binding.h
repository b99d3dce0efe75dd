/*
 * Wires the lead detail page to its dialogs: the registry gets a builder for the page's
 * controller, and that controller gets builders for the note, call log, meeting and reminder
 * dialogs. Each dialog builder runs only when its dialog is wanted.
 */
#pragma once

#include "app/modules/crm/kit/bindings/add_reminder_binding.h"
#include "app/modules/crm/kit/bindings/meeting_binding.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/crm/lead_detail/views/lead_detail_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// "/lead-detail": a fresh lead detail controller for each opening, with the dialogs it opens.
struct LeadDetailBinding {
    static void back() {
        // Without a navigator, closing a dialog does nothing.
        if (Navigator* nav = Navigator::instance()) nav->back();
    }
    static Controller* noteDialog() {
        auto* c = new CrmNoteController;
        // Must be set before the controller is handed out: CrmNoteController::open asserts it and
        // shows nothing without it.
        c->openDialog = &lead_detail::showAddNoteDialog;
        c->closeDialog = &back;
        return c;
    }
    static Controller* callLogDialog() {
        auto* c = new CrmCallLogController;
        c->openDialog = &lead_detail::showAddCallLogDialog;
        c->closeDialog = &back;
        return c;
    }
    static Controller* build() {
        auto* c = new LeadDetailController;
        c->noteDialog = &noteDialog;
        c->callLogDialog = &callLogDialog;
        c->meetingDialog = &MeetingBinding::build;
        c->reminderDialog = &AddReminderBinding::build;
        return c;
    }
    // Hands over the builder without calling it.
    static void dependencies() { Registry::instance().lazyPut<LeadDetailController>(&build); }
};

}  // namespace kemora
