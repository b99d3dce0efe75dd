// The repair desk of a back-office session, registered for the whole run at sign-in. Its start
// registers the repair masters for the session, whose loads the start-up checklist follows.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class RepairsController : public Controller {
    Q_OBJECT
public:
    explicit RepairsController(QObject* parent = nullptr);
    void onInit() override;

    // The first page of the location's job sheets (25), loaded 500 ms after the last call. The
    // controller lives for the whole session, so nothing loads until a screen asks.
    void getJobSheets();
    ListReload* list;
};

}  // namespace kemora
