// The complaints master page, and the page and dialog that the conditions master shares.
#pragma once

#include <QWidget>

namespace kemora {
class RepairSuggestionsController;
}

namespace kemora::repair_complaints {

class RepairComplaintsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairComplaintsView(QWidget* parent = nullptr);
};

// The page of a suggestion master (loads the list each time it is built).
QWidget* suggestionMasterPage(RepairSuggestionsController* c, const QString& objectName);
// The add / edit dialog over the page: a centred dialog, a sheet on small windows.
void showSuggestionDialog(RepairSuggestionsController* c, bool isEdit);

}  // namespace kemora::repair_complaints
