// The page and the add / edit dialog of a suggestion master (complaints, conditions).
#pragma once

#include <QString>

class QWidget;

namespace kemora {
class RepairSuggestionsController;
}

namespace kemora::repairs_kit {

// The page of a suggestion master (loads the list each time it is built).
QWidget* suggestionMasterPage(RepairSuggestionsController* c, const QString& objectName);
// The add / edit dialog over the page: a centred dialog, a sheet on small windows.
void showSuggestionDialog(RepairSuggestionsController* c, bool isEdit);

}  // namespace kemora::repairs_kit
