// The business's price groups, active and inactive, as the server lists them; registered for the
// whole run after sign-in. Pickers and look-ups read the list and never change it; the price group
// screen adds, edits and deletes through it.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

class PriceGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<PriceGroupModel> priceGroups;
    // True while the list loads or a deletion (and the reload it starts) runs.
    Rx<bool> isLoading{false};

    void onInit() override;
    // Reloads the list; on failure it stays as it was.
    QCoro::Task<> getPriceGroups();
    // Deletes the group (the caller has asked the user); a success toasts "Deleted successfully"
    // and reloads the list. The loading flag clears 500 ms after the answer, and never before the
    // reload ended.
    QCoro::Task<bool> deleteHandler(QString id);

private:
    int m_loads = 0;
};

// One opening of the add / edit dialog.
class AddPriceGroupController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> isSaving{false};
    Rx<bool> isEdit{false};
    TextController titleController;
    TextController descriptionController;
    PriceGroupModel priceGroup = newGroup();

    // Fills the dialog: `data` given, the group to edit; otherwise a new active group.
    void open(bool edit, const std::optional<PriceGroupModel>& data);
    // "This field can't be empty" for an empty Name, else empty.
    QString titleError() const;
    // Sends the group (PATCH "inventory/price-groups/update/<_id>" when editing, else POST
    // "inventory/price-groups/create"); a press while a save runs shows "Please Wait While Saving"
    // and sends nothing. True when saved (the list is reloaded then).
    QCoro::Task<bool> addPriceGroupHandler();

    static PriceGroupModel newGroup() {
        PriceGroupModel g;
        g.isActive = true;
        return g;
    }
};

}  // namespace kemora
