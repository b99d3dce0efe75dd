// The stand-alone "Add New Brand" page: a name saved as a new brand.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

class AddNewBrandController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    FocusNode nameFocusNode;
    FocusNode descriptionFocusNode;
    FocusNode cancelFocusNode;
    FocusNode saveFocusNode;
    TextController nameController;
    // Shown on the page; the brand record has no such key, so it is not sent.
    TextController descriptionController;
    Rx<bool> isSaving{false};

    // POST "brand" {"name"}; the new brand joins the session's brand list. True when saved.
    QCoro::Task<bool> saveHandler();
};

}  // namespace kemora
