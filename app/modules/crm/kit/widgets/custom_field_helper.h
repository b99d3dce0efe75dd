// The custom-field form builder: one user-defined field (text, number or select) becomes an input
// under its title, and every change is written into the record's matching data line. The record's
// owner makes one line per field before the form is built and lays the inputs out.
#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/platform/rx.h"

#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace kemora::crm_kit {

using custom_field_widget_model::DataLine;
using custom_field_widget_model::OptionModel;

// The text an input starts with: the line's value when not blank, else the default when not blank.
std::optional<QString> getValue(const DataLine* line, const std::optional<QString>& defaultText);
// Stores `text` as the line's value when the line is of a text, number or select field; false when
// there is no line or it is of another kind (nothing is stored then).
bool onChangeCustomFormField(const QString& text, DataLine* line);

// The titled input of `field`, flexible in width; an empty placeholder for a kind it does not know.
// Choices of a "Lead Sources" field are the lead sources of CrmLandingController.
QWidget* getCustomFieldWidgetForm(const CustomFieldWidgetModel& field, RxList<DataLine>* lines,
                                  QWidget* parent = nullptr);

// The read-only preview of `field` in a field editor: a disabled input with the title as its hint
// (" *" when required) for "text" and "number", a drop-down labelled with the title and no entries
// for "select", an empty box for other kinds.
QWidget* getCustomWidgetEdit(const CustomFieldWidgetModel& field, QWidget* parent = nullptr);

// The end of a form of custom fields (the contact's, the lead's): the underlined "Customize Fields"
// link (named `objectName`) and the stretch added to `column`, then `body` in a plain scroll.
QScrollArea* endCustomFieldForm(QVBoxLayout* column, QWidget* body, std::function<void()> onCustomize,
                                const QString& objectName);

}  // namespace kemora::crm_kit
