// The cash-register days of the business: the list (loaded whole, paged, sorted and filtered on
// the client), and opening and closing the register that the session holds.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace kemora {

class DayRegisterController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    // The filter panel's range ("dd-MM-yyyy" each). The server takes no range, so the loaded list
    // is narrowed here: with both days set, only registers started within them stay.
    TextController fromDateController;
    TextController toDateController;
    Rx<int> dateLabel{0};  // bumped when the range changes, so the panel's date line redraws
    // "(01-03-2026 to 31-03-2026)" with both days set, else empty.
    QString dateRangeText() const;
    void setDateRange(const QString& from, const QString& to);
    // The panel's "Reset": no range, then the list again.
    QCoro::Task<> resetFilter();
    Rx<int> pageSize{25};
    Rx<QString> pageSizeChoice{QStringLiteral("25")};
    TextController openingBalanceController;
    TextController closingBalanceController;
    RxList<DayRegisterModel> registers;
    // The list screen's grid state (columns, page size); its rows are `registers`, one row each
    // by rowOf (numbered from 1 in list order), through the screen's model.
    ListGridState grid;
    static QList<GridColumn> registerColumns();
    static GridRow rowOf(const DayRegisterModel& r, qsizetype index);

    // The grid's columns, in order.
    static const QStringList& columnKeys();
    static QString columnTitle(const QString& key);
    // The text of one cell, as the list shows it (`sn` counts from 1).
    static QString cellText(const DayRegisterModel& r, const QString& key, int sn);
    static inline const QStringList pageSizeChoices{"25", "50", "100", "200", "500", "1000", "All"};

    void onInit() override;
    // Reloads the list; on failure it stays as it was.
    QCoro::Task<> getRegisters();

    // One page of the loaded rows: `sortKey` empty keeps the server's order; `filter` keeps rows
    // whose cell text of any column contains it (empty: all).
    struct Page {
        int totalPages = 0;
        QList<int> rows;  // indexes into `registers`
    };
    Page fetch(int page, const QString& sortKey = {}, bool descending = false, const QString& filter = {}) const;
    // "All" takes every loaded row on one page.
    void setPageSizeChoice(const QString& choice);

    // A balance as typed ("^\d*\.?\d*"); a text that is not a number is refused before sending.
    static bool isBalanceInput(const QString& text);
    static std::optional<double> balanceValue(const QString& text);

    // Send the dialog's balance; the session's register changes only on a good answer. False when
    // refused or failed.
    QCoro::Task<bool> openRegister();
    QCoro::Task<bool> closeRegister();
};

}  // namespace kemora
