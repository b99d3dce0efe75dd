// The production voucher form: a run generated from a bill of materials (its raw materials scaled to
// the quantity as consumed lines, its output and by-products as generated lines), the used and
// wasted quantity of each consumed line, its batches, the generated lines' quantities and rates, and
// the save with the costs. A new voucher, or the list's record to edit.
#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kemora {

class BomVariationController;

// The inputs of the generated lines, entry i for line i.
struct ProducedLineInputs {
    std::vector<std::unique_ptr<TextController>> qtyControllers;
    std::vector<std::unique_ptr<FocusNode>> qtyFocusNodes;
    // The rate fields: the output's follows its cost per unit (see followCostPerUnit).
    std::vector<std::unique_ptr<TextController>> rateControllers;
};
// The used and wasted quantity inputs of the consumed lines, entry i for line i.
struct ConsumedLineInputs {
    std::vector<std::unique_ptr<TextController>> usedQtyControllers;
    std::vector<std::unique_ptr<FocusNode>> usedQtyFocusNodes;
    std::vector<std::unique_ptr<TextController>> wastageQtyControllers;
    std::vector<std::unique_ptr<FocusNode>> wastageQtyFocusNodes;
};

// One summary row of a line table: its label, then the texts under the quantity ("Used Qty" in the
// consumed table), "Rate" and "Amount" (empty where the row has none).
struct SummaryRow {
    QString label, quantity, rate, amount;
};

// A typed figure: blanks around it removed, empty 0; nothing when it is not a plain number.
std::optional<double> inputNumber(const QString& text);

class AddProductionVoucherController : public Controller {
    Q_OBJECT
public:
    using Variation = production_voucher_model::Variation;
    using EdLine = production_voucher_model::EdLine;

    AddProductionVoucherController();
    ~AddProductionVoucherController() override;

    // The batch dialog (set by the form's binding): the rows chosen, nothing when it was dismissed.
    std::function<QCoro::Task<std::optional<QList<Variation>>>(BomVariationController*)> openBatchDialog;

    Rx<bool> isEditMode{false};
    Rx<bool> isLoading{false};  // up while a save runs
    int decimalPlaces = 2;
    std::function<void()> onCloseCallback;
    QDateTime today;
    Rx<ProductionVoucherModel> voucher;
    TextController bomNameController;
    TextController startDateController;
    TextController endDateController;
    TextController outQtyController;
    TextController addExpensesController;
    TextController narrationController;
    TextController sourceLocationController;
    TextController targetLocationController;
    Rx<QString> selectedStatus{QStringLiteral("Completed")};
    FocusNode bomFocusNode, startDateFocusNode, endDateFocusNode, outQtyFocusNode, addExpensesFocusNode,
        narrationFocusNode, sourceLocationFocusNode, targetLocationFocusNode;
    ProducedLineInputs producedLineInputs;
    ConsumedLineInputs consumedLineInputs;

    void onInit() override;
    void onClose() override;
    // [edit flag, the voucher to edit or nothing, the function run when the form closes].
    void setArguments(const QVariant& arguments);
    void setDefaultLocation();
    void setEditmodeHandler();

    // The bills the picker offers: the bill-of-materials list's page, or the bills this form loaded
    // itself when that list is not open.
    QList<BillOfMaterialModel> bomOptions() const;
    QCoro::Task<> loadBoms();
    void selectBom(const BillOfMaterialModel& bom);
    void selectSourceLocation(const LocationModel& location);
    void selectTargetLocation(const LocationModel& location);
    void setStatus(const QString& status);

    // "Generate": the lines again from the bill and the quantity. False when refused or when the
    // bill has no raw material (nothing changes then).
    bool generateButtonHandler();
    void handleConsumedProductQtyChange(int index);
    void handleOutProductQtyChange(int index, const QString& text);
    void handleOutProductPriceChange(int index, const QString& text);
    // The quantity to produce or "Add. Expenses" was typed: the costs and the output's rate follow.
    void handleCostInputChange();
    QCoro::Task<> selectVariationsConsumedHandler(int index);
    // Checks, sends, closes; one save at a time; a refusal keeps the form as it is.
    QCoro::Task<bool> saveHandler();

    // Costs, read afresh: the consumed lines' quantity × rate; the quantity typed (0 when empty or
    // no number); the added expenses (empty 0); the bill's expenses per unit for the whole run; the
    // sum of the three; and per unit (0 when nothing is produced).
    double totalRawMaterialsCost() const;
    double outQuantity() const;
    double addExpenses() const;
    double expensesPerUnit() const;
    double totalCost() const;
    double costPerUnit() const;

    QString fixed(double value) const;
    // The consumed table's "Sub Total", "Expenses / Unit", "Add.Expenses" and "Final" rows; the
    // produced table's total row (quantity, rate, amount).
    QList<SummaryRow> consumedSummary() const;
    SummaryRow producedTotals() const;
    bool hasUnsavedEntries() const;
    // Grows when the lines and their inputs are made anew (generation, edit fill): views lay their
    // rows out again then, and only update figures otherwise.
    int linesVersion() const { return m_linesVersion; }

private:
    void retireInputs();
    // The output line (the first generated one) at the cost per unit, its rate field showing it:
    // run after every change of a consumed line, an expense or the quantity produced. A rate typed
    // over it holds until the next such change.
    void followCostPerUnit();
    QString headerTexts() const;
    bool m_dirty = false;
    QString m_savedTexts;
    int m_linesVersion = 0;
    RxList<BillOfMaterialModel> m_ownBoms;
    bool m_loadsOwnBoms = false;
    std::vector<std::unique_ptr<TextController>> m_retiredTexts;
    std::vector<std::unique_ptr<FocusNode>> m_retiredFocus;
};

}  // namespace kemora

namespace kemora {

// The cells the line tables and cards share: "name - sku" (a missing part left empty), the unit's
// name ("-" without one), quantity × rate (a missing figure 0).
QString voucherLineItem(const production_voucher_model::EdLine& line);
QString voucherLineUnit(const production_voucher_model::EdLine& line);
double voucherLineAmount(const production_voucher_model::EdLine& line);

}  // namespace kemora
