// The department editor ("/add-hrm-department"): a new department, or the one handed over as
// ["/add-hrm-department", true, the department's JSON object]. Made with the page, gone with it.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>

namespace kemora {

struct HrmDepartmentSave;

class AddHrmDepartmentController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEdit{false};
    Rx<HrmDepartmentModel> department;  // the one handed over for editing
    TextController nameController;
    TextController descriptionController;
    Rx<int> selectedIconIndex{0};
    const QStringList icons{QStringLiteral("support"), QStringLiteral("dev"), QStringLiteral("design"),
                            QStringLiteral("sale")};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused

    void onInit() override;
    // Takes the department when the arguments are this page's own and say "edit".
    void setArguments(const QVariant& arguments);
    // The key's place in `icons`; 0 for a key not there.
    int getIconIndex(const QString& icon) const;
    // The name, description and icon as typed and chosen.
    HrmDepartmentSave body() const;
    // "" → "Please Enter Department Name"; else create or update; true when the server took it
    // (then the editor closes while it is still the page shown, and the departments reload).
    QCoro::Task<bool> saveHandler();
};

}  // namespace kemora
