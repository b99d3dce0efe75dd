// The ready-made condition texts: the suggestion master of the kind "conditions".
#pragma once

#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"

namespace kemora {

class RepairConditionsController : public RepairSuggestionsController {
    Q_OBJECT
public:
    explicit RepairConditionsController(QObject* parent = nullptr);
};

}  // namespace kemora
