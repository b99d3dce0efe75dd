// The picker rows of the reports' filter panels: a chosen-names row under a button that opens the
// picker, and the "Categories" and "Accounts" pair the daily and the purchase reports share.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QString>
#include <functional>

class QObject;
class QVBoxLayout;

namespace kemora::reports_kit {

// A divider, the title, the button that opens the picker ("<name>"), and the chosen names under it
// ("<name>Chips").
void addPickerRow(QVBoxLayout* column, const QString& title, const QString& name, IconKind icon,
                  std::function<void()> open, RxList<MultiSelectItem>* list);
// "Categories" and "Accounts" (the payment accounts) over the lists of `owner`, the report's controller.
void addCategoryAndAccountRows(QVBoxLayout* column, QObject* owner, RxList<MultiSelectItem>* categories,
                               RxList<MultiSelectItem>* accounts);

}  // namespace kemora::reports_kit
