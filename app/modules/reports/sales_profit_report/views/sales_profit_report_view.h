// The pages of "/sales-profit-report": the permission gate around the large layout (a bill table
// with items and margins, the pager and the summary) and the small one (a card per bill), and the
// side panel of filters with its category choice.
#pragma once

#include "app/widgets/swap_body.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

namespace kemora {
class SalesProfitReportController;
class ScrollEndButton;
}  // namespace kemora

namespace kemora::sales_profit_report {

// "Customer", "Staff", "Added By", "Date:" with the period and "Categories"; "Filter" loads,
// "Reset" clears all but the dates.
void openFilterMenuHandler(SalesProfitReportController* c);
// The categories of the catalogue, ticked into the controller's selection as they are toggled.
QCoro::Task<> showMultiSelect(SalesProfitReportController* c);

// One summary row: the title and the value with two decimals; `small` is the narrow layout's
// 3 : 2 row with right-aligned values.
QWidget* getTotalTableRowWidget(const QString& title, std::optional<double> value,
                                std::optional<QColor> color = std::nullopt, int weight = 500, bool small = false);

class SalesProfitReportView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportView(QWidget* parent = nullptr);
};

class SalesProfitReportLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportLargeScreenView(QWidget* parent = nullptr);

private:
    void showBody();
    SalesProfitReportController* m_c;
    SwapBody m_body;
    ScrollEndButton* m_scroll;
};

class SalesProfitReportMobileView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportMobileView(QWidget* parent = nullptr);

private:
    void showBody();
    SalesProfitReportController* m_c;
    SwapBody m_body;
    ScrollEndButton* m_scroll;
};

}  // namespace kemora::sales_profit_report
