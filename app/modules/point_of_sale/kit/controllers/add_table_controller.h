// The table form ("/add-table"): a new restaurant table, or one to edit, with its name, group and
// number of chairs. Route arguments: [edit, the table (its JSON) or none, a TableSaved or none].
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QVariant>
#include <functional>

namespace kemora {

// What the opener runs after a successful save (carried in the route arguments).
struct TableSaved {
    std::function<void()> run;
};

class AddTableController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    RxList<TableGroupModel> tableGroups;
    Rx<QString> selectedGroupId;  // empty while no group is chosen
    Rx<TableModel> table;         // the table being edited
    TextController nameController;
    FocusNode nameFocus;
    TextController chairsController;
    FocusNode chairsFocus;
    std::function<void()> onSaved;

    // Closes the form; set by the binding that makes this controller.
    std::function<void()> close;

    void onInit() override;
    void setArguments(const QVariant& arguments);
    // The groups of the drop-down; on failure the list stays as it was ("Table Group Get Failed").
    QCoro::Task<> getTableGroups();
    // "No Of Chairs Is Required" for an empty chairs field; otherwise sends the table (PATCH "table"
    // when editing, else POST) and, on success, closes the form, says "Success", reloads a
    // registered floor and runs `onSaved`. True when saved.
    QCoro::Task<bool> saveHandler();
    // The table as it is sent: always "Rectangle"; the group carries only its id ("" for none).
    TableModel tableToSave() const;
};

}  // namespace kemora

Q_DECLARE_METATYPE(kemora::TableSaved)
