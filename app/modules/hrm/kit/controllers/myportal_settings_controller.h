// The staff portal's "Settings" page: the staff member's ID card and the colour theme, stored in the
// local settings document (it takes effect at the next start).
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class MyportalSettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<HrmUserModel> hrmUser;

    void onInit() override { getData(); }
    void getData();
    // The preset of `id` (the first preset when none has it) becomes the stored theme.
    void setTheme(const QString& id);
    // The id of the local settings document's theme (empty without one).
    QString currentThemeId() const;
};

}  // namespace kemora
