// The profit and loss statement ("/profit-loss-2") of a period and a set of locations, as the
// server works it out: five sections and the profit summary, the client adds nothing. Opens on the
// current location's financial year (the current month, with a warning, when the location has none
// that can be read). Only the latest load is applied.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/media_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The statement's colours on the screen and in print.
namespace pl_colours {
inline const QColor green(59, 207, 136);
inline const QColor orange(246, 118, 26);
}  // namespace pl_colours

enum class PlSection { purchases, sales, expenses, income, inventory };

// One row of a section: a label and an amount, each in its colour (none: the theme's ink); an
// expense or income line names the account its tap opens.
struct PlRow {
    QString name;
    QString amount;
    std::optional<QColor> nameColor;
    std::optional<QColor> amountColor;
    bool isAccount = false;
    QString accountId;
    std::optional<QString> accountName;
};

// The amount as the statement shows it: two decimals, "0.00" when absent.
QString plAmount(std::optional<double> value);
// Green above 0; orange for 0, below, or absent.
QColor plProfitColour(double value);
// The rows of one section of the screen, in order.
QList<PlRow> profitLossRows(const ProfitLossModel& statement, PlSection section);

class ProfitLoss2Controller : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel, the print preview.
    std::function<void(ProfitLoss2Controller*)> openFilterPanel;
    std::function<void(QByteArray pdf, QString name)> openPreview;

    Rx<QString> dateLabel;
    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    Rx<ProfitLossModel> profitLossData;
    RxList<MultiSelectItem> selectedLocations;

    void onInit() override;
    void setDefaultLocation();
    QueryParams reportQuery() const;
    QCoro::Task<> getReports();
    double grossProfit() const;
    double netProfit() const;
    void openFilterMenuHandler();
    QCoro::Task<> resetFilters();
    // Opens the ledger of an expense or income line's account.
    void openLedger(const PlRow& row);
    QCoro::Task<> printPdf();

private:
    quint64 m_load = 0;
    bool m_printing = false;
};

}  // namespace kemora
