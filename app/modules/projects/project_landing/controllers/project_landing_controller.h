// The projects area of a back-office session, registered for the session at sign-in. Its start
// registers the session's four project lists (groups, projects, stages, stage groups), so they load
// at once and serve the pickers of other screens; sign-out and the business switch drop all five.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

namespace kemora {

class ProjectLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    enum Page { dashboard = 0, projects = 1, reports = 2, more = 3 };
    // The area's page shown; kept while the session is, so coming back shows the last one.
    Rx<int> selectedPage{dashboard};
    // Set by the binding that makes this controller: how the projects list is made (with its dialogs).
    Registry::Builder projectsList;

    void onInit() override;
};

}  // namespace kemora
