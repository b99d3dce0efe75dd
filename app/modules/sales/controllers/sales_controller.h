// The sales list of the session, registered for the whole run at a back-office sign-in: the page of
// sales that `getSales` loaded last for the current location.
#pragma once

#include "app/data/models/pagination_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class SalesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<PaginationModel> page;
    Rx<bool> isLoading{false};
    int pageNo = 1;
    int limit = 25;

    // Reloads the present page at once; `extraQuery` ("key=value&…") is added to the request.
    QCoro::Task<> getSales(QString extraQuery = {});
};

}  // namespace kemora
