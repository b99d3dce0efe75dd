// The restaurant tables of the business; registered by the point-of-sale screen when it opens.
// The table picker reads the list and never changes it.
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class TablesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<TableModel> tables;

    void onInit() override;
    // Reloads the tables; on failure the list stays as it was.
    QCoro::Task<> getTables();
};

}  // namespace kemora
