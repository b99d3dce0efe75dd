// The screens of the tax reports: a top bar (title, Filter, PDF, Excel; on a small window the
// filter icon and one export sheet), the grid of the report's rows with its column filters and
// totals, the loading card while a load runs, and the filter panel (customer, period, and what a
// report adds).
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QObject;
class QVBoxLayout;

namespace kemora {
class GridModel;
class TaxReportController;
struct GridColumn;
}  // namespace kemora

namespace kemora::reports_kit {

struct TaxReportScreen {
    QString name;  // the object name of the screen and the prefix of its parts' names
    bool gated = true;
    // The filter fields stand on the page (a closed box on large windows, a sheet with the exports
    // on small ones) instead of in the side panel.
    bool filterInPage = false;
    // The controller, its binding run first.
    std::function<TaxReportController*()> controller;
    // The model of the report's rows for a column set, bound to the controller's list.
    std::function<GridModel*(TaxReportController*, const QList<GridColumn>&, QObject* parent)> rows;
};

// The screen: both layouts, behind ["View All Reports", "View Tax Report"] when gated.
QWidget* taxReportView(const TaxReportScreen& screen);

// The filter panel. `extra` adds the report's own fields after the period.
void openTaxReportFilter(TaxReportController* c,
                         const std::function<void(TaxReportController*, QVBoxLayout*)>& extra = {});

}  // namespace kemora::reports_kit
