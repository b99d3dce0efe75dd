// The trial balance screen: the gate ("View Trial Balance" or "View All Reports") around the top bar
// (Filter, Excel, "Print PDF", "Expanded View") and the ruled table in a card; one layout for every
// window size.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QWidget>
#include <functional>

namespace kemora {
class TrialBalanceController;
}

namespace kemora::trial_balance {

class TrialBalanceView : public QWidget {
    Q_OBJECT
public:
    explicit TrialBalanceView(QWidget* parent = nullptr);
};

// The body of a statement screen: a card as high as the window scrolling `content`, covered by the
// loading card while `loading` holds; `name` prefixes the objects' names ("<name>Card", "<name>Loading").
QWidget* statementBody(QWidget* content, const Rx<bool>& loading, const QString& name);
// The "Filter" side panel of the statements: the "Locations" picker over `selected` and its chips;
// "Filter" and "Reset" close the panel, then run their action while `owner` lives.
void openStatementLocationsFilter(QObject* owner, RxList<MultiSelectItem>* selected, std::function<void()> onFilter, std::function<void()> onReset);
// The trial balance's panel: "Filter" loads again, "Reset" changes nothing.
void openTrialBalanceFilter(TrialBalanceController* c);

}  // namespace kemora::trial_balance
