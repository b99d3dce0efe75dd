#pragma once

#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/date_fields.h"

namespace kemora {

// Made with the editor and gone with it: every opening starts afresh. Its time picker is the shared one.
struct AddHrmShiftBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddHrmShiftController>([] {
            auto* c = new AddHrmShiftController;
            c->timePicker = [](QTime initial) { return pickTime(initial); };
            return c;
        });
    }
};

}  // namespace kemora
