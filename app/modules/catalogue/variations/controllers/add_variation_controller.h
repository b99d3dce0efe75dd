// The variation type editor: adds a type, or edits the one it was opened with.
#pragma once

#include "app/data/models/variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace kemora {

class AddVariationController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> isEdit{false};
    QString variationId;
    Rx<bool> isFixed{false};
    TextController nameController;
    TextController valuesController;  // values separated by commas
    FocusNode nameFocusNode;
    FocusNode valuesFocusNode;

    // Fills the editor from the page's arguments: none (add), or [flag, VariationModel] (edit).
    void setArguments(const QVariant& arguments);

    // The values of a text: split at commas, each trimmed, empty pieces dropped.
    static QStringList splitValues(const QString& text);
    // The type as it is sent: "_id", "name", "itemLines" (none unless fixed) and "isFixed".
    VariationModel variation() const;
    // The field messages of the form ("This field can't be empty"), empty when it is valid.
    QString nameError() const;
    QString valuesError() const;

    // Validates and sends the type (PATCH "variation" when editing, else POST); true when the
    // server accepted it. An invalid form shows "Fill in all required fileds" and sends nothing.
    QCoro::Task<bool> saveHandler();

private:
    bool m_saving = false;
};

}  // namespace kemora

Q_DECLARE_METATYPE(kemora::VariationModel)
