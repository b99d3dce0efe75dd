/*
 * Builds a production voucher from a bill of materials, keeps its costs in step with what is
 * typed, has batches chosen for the consumed lines and sends the result to the service. The
 * voucher record holds the lines, while the header figures and days live as text in the input
 * controllers until generation or saving reads them. Each line's inputs sit in lists parallel to
 * the record's lines, so both are rebuilt together and matched by index. The usual path is
 * arguments, then generation or an edit fill, then quantity and batch changes that refresh the
 * output's rate, then the save, which checks everything again.
 */
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/data/models/money.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace kemora {

namespace {

const QString kVoucherDayFormat = QStringLiteral("dd-MM-yyyy");

// A typed day: a full "dd-MM-yyyy" that names a real date, at local midnight.
std::optional<QDateTime> voucherTypedDay(const QString& text) {
    // The length test refuses short forms such as "5-1-2024" before parsing. "31-02-2024" has the
    // right length but names no real day, so the validity test refuses it.
    const QString t = text.trimmed();
    if (t.size() != 10) return std::nullopt;
    const QDate day = QDate::fromString(t, kVoucherDayFormat);
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, QTime(0, 0));
}

// Converts to local time first, so a moment stored in UTC shows as the user's own day: 20:00 UTC
// on the 4th reads as the 5th at UTC+5:30. No date gives an empty text.
QString voucherDayText(const std::optional<QDateTime>& when) {
    return when ? when->toLocalTime().toString(kVoucherDayFormat) : QString();
}

// Adds the batch quantities as whole ten-thousandths, so binary fractions don't pile up: 0.1 and
// 0.2 become 1000 + 2000 units and return as 0.3. A row without a quantity counts as 0.
double voucherBatchTotal(const QList<production_voucher_model::Variation>& rows) {
    qint64 units = 0;
    for (const production_voucher_model::Variation& v : rows) units += money::toUnits4(v.quantity.value_or(0.0));
    return double(units) / 10000.0;
}

// Measures the whole window, not just the page: 767 wide is small, 768 is not. Without a navigator
// or host the answer is false, so the batch dialog is not refused for lack of a width.
bool voucherWindowIsSmall() {
    Navigator* nav = Navigator::instance();
    QWidget* host = nav ? nav->host() : nullptr;
    return host && host->window()->width() < 768;
}

}  // namespace

// Negative numbers pass, so callers that need a positive figure must test for it themselves.
std::optional<double> inputNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

AddProductionVoucherController::AddProductionVoucherController() {
    if (const SessionState* s = SessionState::current()) decimalPlaces = s->decimal.value();
    today = QDateTime::currentDateTime();
    outQtyController.setText(QStringLiteral("1"));
    addExpensesController.setText(QStringLiteral("0"));
    // The baseline for unsaved entries is taken after the default texts are set, so an untouched
    // form doesn't count as changed.
    m_savedTexts = headerTexts();
}

AddProductionVoucherController::~AddProductionVoucherController() = default;

// Takes the route's arguments before anything else, since they decide between a new voucher and an
// edit. The bill load is started and not awaited, so the form is usable while the bills are still
// on their way.
void AddProductionVoucherController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
    // The picker offers the list's bills; without the list open, the form loads them itself.
    if (!Registry::instance().isRegistered<BomController>()) {
        auto load = loadBoms();
        Q_UNUSED(load);
    }
}

void AddProductionVoucherController::onClose() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onCloseCallback) onCloseCallback();
}

void AddProductionVoucherController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // Without arguments the form keeps its constructor state: the day and location fields are not
    // filled in.
    if (list.isEmpty()) return;
    isEditMode.set(list.value(0).toBool());
    if (list.size() > 1) {
        // QVariantList::value gives an invalid variant beyond the end, so a list of two entries
        // merely sets no callback here.
        if (list.value(2).canConvert<RouteCallback>()) onCloseCallback = list.value(2).value<RouteCallback>();
        // A record passed without the edit flag is ignored, and the form starts as a new voucher.
        if (isEditMode.value() && list.value(1).canConvert<ProductionVoucherModel>()) {
            voucher.update([&](ProductionVoucherModel& v) { v = list.value(1).value<ProductionVoucherModel>(); });
            setEditmodeHandler();
        }
    }
    if (!isEditMode.value()) {
        startDateController.setText(today.toString(kVoucherDayFormat));
        endDateController.setText(today.toString(kVoucherDayFormat));
        setDefaultLocation();
    }
    // Taken again last, once the edit fill or the default days and location have written their
    // texts. Any earlier and those filled-in values would look like the user's own unsaved
    // entries.
    m_savedTexts = headerTexts();
    m_dirty = false;
}

// Sets both ends to the session's selected location, in the record and in the texts together:
// generation checks the record's ids, while the user sees only the texts. Without a session both
// stay as they are.
void AddProductionVoucherController::setDefaultLocation() {
    const SessionState* s = SessionState::current();
    if (!s) return;
    const LocationModel here = s->selectedLocation.value();
    voucher.update([&](ProductionVoucherModel& v) {
        v.sourceLocation = here;
        v.targetLocation = here;
    });
    sourceLocationController.setText(here.name.value_or(QString()));
    targetLocationController.setText(here.name.value_or(QString()));
}

// Moves every line input into the retired lists and leaves the live lists empty, ready to be
// filled from index 0 again. Destroying them here instead would leave a view that still points to
// one with a dangling pointer. The retired lists grow with each generation and are freed with the
// form.
void AddProductionVoucherController::retireInputs() {
    // Views being retired may still hold the old inputs for a moment: they live on with the form.
    auto keep = [](auto& from, auto& into) {
        for (auto& p : from) into.push_back(std::move(p));
        from.clear();
    };
    keep(producedLineInputs.qtyControllers, m_retiredTexts);
    keep(producedLineInputs.qtyFocusNodes, m_retiredFocus);
    keep(producedLineInputs.rateControllers, m_retiredTexts);
    keep(consumedLineInputs.usedQtyControllers, m_retiredTexts);
    keep(consumedLineInputs.usedQtyFocusNodes, m_retiredFocus);
    keep(consumedLineInputs.wastageQtyControllers, m_retiredTexts);
    keep(consumedLineInputs.wastageQtyFocusNodes, m_retiredFocus);
}

// Fills the texts from the record and makes one set of inputs per line. It changes no figure in
// the record, so the voucher must already hold the record to edit.
void AddProductionVoucherController::setEditmodeHandler() {
    const ProductionVoucherModel& v = voucher.value();
    // A record without a day leaves the field's present text, unlike the other fields, which are
    // overwritten even when the record has no value.
    if (v.startDate) startDateController.setText(voucherDayText(v.startDate));
    if (v.endDate) endDateController.setText(voucherDayText(v.endDate));
    bomNameController.setText(v.bom ? v.bom->name.value_or(QString()) : QString());
    outQtyController.setText(plainQuantity(v.totalQuantityProduced));
    addExpensesController.setText(plainQuantity(v.addExpenses));
    narrationController.setText(v.narration.value_or(QString()));
    sourceLocationController.setText(v.sourceLocation ? v.sourceLocation->name.value_or(QString()) : QString());
    targetLocationController.setText(v.targetLocation ? v.targetLocation->name.value_or(QString()) : QString());
    selectedStatus.set(v.status.value_or(QStringLiteral("Completed")));
    retireInputs();
    auto text = [](const QString& t) {
        auto c = std::make_unique<TextController>();
        c->setText(t);
        return c;
    };
    for (const EdLine& line : v.consumedLines) {
        const double quantity = line.quantity.value_or(0.0);
        const double wastage = line.wastage.value_or(0.0);
        // The record stores used and wasted together, while the form shows them apart: quantity 10
        // with wastage 0.5 fills in 9.5 used and 0.5 wasted. handleConsumedProductQtyChange adds
        // them up again.
        consumedLineInputs.usedQtyControllers.push_back(text(plainQuantity(money::round4(quantity - wastage))));
        consumedLineInputs.usedQtyFocusNodes.push_back(std::make_unique<FocusNode>());
        consumedLineInputs.wastageQtyControllers.push_back(text(plainQuantity(wastage)));
        consumedLineInputs.wastageQtyFocusNodes.push_back(std::make_unique<FocusNode>());
    }
    for (const EdLine& line : v.generatedLines) {
        producedLineInputs.qtyControllers.push_back(text(plainQuantity(line.quantity)));
        producedLineInputs.qtyFocusNodes.push_back(std::make_unique<FocusNode>());
        producedLineInputs.rateControllers.push_back(text(QString::number(line.rate.value_or(0.0), 'f', 2)));
    }
    // Raised before the refresh, so views that redraw on it already see the new version and lay
    // their rows out for the new inputs.
    ++m_linesVersion;
    voucher.refresh();
}

QList<BillOfMaterialModel> AddProductionVoucherController::bomOptions() const {
    // Once the form has started its own load it keeps to its own bills, even if the list is opened
    // later, so the picker doesn't change source midway.
    if (!m_loadsOwnBoms)
        if (auto* list = Registry::instance().findIfRegistered<BomController>()) return list->boms.value();
    return m_ownBoms.value();
}

QCoro::Task<> AddProductionVoucherController::loadBoms() {
    m_loadsOwnBoms = true;
    QPointer<AddProductionVoucherController> self(this);
    std::optional<RecordPage<BillOfMaterialModel>> page = co_await ManufacturingServices::getBoms();
    // The form may have been closed during the request, so the guarded pointer is tested before
    // any member is touched. A failed load leaves the bills as they were.
    if (!self || !page) co_return;
    m_ownBoms.assign(std::move(page->page.docs));
}

// Changes only the chosen bill. The lines stay those of the last generation until
// generateButtonHandler runs again.
void AddProductionVoucherController::selectBom(const BillOfMaterialModel& bom) {
    voucher.update([&](ProductionVoucherModel& v) { v.bom = bom; });
    bomNameController.setText(bom.name.value_or(QString()));
    m_dirty = true;
}

void AddProductionVoucherController::selectSourceLocation(const LocationModel& location) {
    voucher.update([&](ProductionVoucherModel& v) { v.sourceLocation = location; });
    sourceLocationController.setText(location.name.value_or(QString()));
    m_dirty = true;
}

void AddProductionVoucherController::selectTargetLocation(const LocationModel& location) {
    voucher.update([&](ProductionVoucherModel& v) { v.targetLocation = location; });
    targetLocationController.setText(location.name.value_or(QString()));
    m_dirty = true;
}

void AddProductionVoucherController::setStatus(const QString& status) {
    selectedStatus.set(status);
    selectedStatus.refresh();
}

// Runs every check before the first change, so a refusal leaves the lines, their inputs and the
// version untouched. On success the consumed lines are replaced as a whole, and typed quantities
// and chosen batches go with them.
bool AddProductionVoucherController::generateButtonHandler() {
    const ProductionVoucherModel& v = voucher.value();
    // An id is required, not just a name: a bill or location without one counts as not filled in.
    auto hasId = [](const auto& box) { return box && !box->id.value_or(QString()).isEmpty(); };
    if (!hasId(v.bom) || !hasId(v.sourceLocation) || !hasId(v.targetLocation)) {
        snackbarV2(AlertType::warning, QStringLiteral("Please fill all the required fields (*)"));
        return false;
    }
    // A bill of no output quantity would scale every line without bound.
    const double billOut = v.bom->outQty.value_or(0.0);
    // Written as a negated comparison so that NaN is refused too, since NaN > 0 is false. Infinity
    // passes that test and needs the second one.
    if (!(billOut > 0) || !std::isfinite(billOut)) {
        snackbarV2(AlertType::error, QStringLiteral("B.O.M Quantity Should be More Than 0"));
        return false;
    }
    const std::optional<double> q = inputNumber(outQtyController.text());
    if (!q || !(*q > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Atleast One Unit Should be Generated"));
        return false;
    }
    const std::optional<double> added = inputNumber(addExpensesController.text());
    if (!added) {
        snackbarV2(AlertType::error, QStringLiteral("Add. Expenses must be a number"));
        return false;
    }
    if (v.bom->rawMaterials.isEmpty()) return false;
    QList<int> skipped;
    // Built from the bill while the record is still unchanged. The bill's lines that could not be
    // used come back as numbers in skipped, each with its own message, and generation goes on with
    // the rest.
    QList<EdLine> consumed = production_voucher_model::consumedLinesFor(*v.bom, *q, &skipped);
    for (int n : skipped) snackbarV2(AlertType::error, QStringLiteral("Skiped, Item Not Found (%1)").arg(n));
    // The old inputs must go before new ones are added, or entry i would no longer belong to line
    // i.
    retireInputs();
    auto text = [](const QString& t) {
        auto c = std::make_unique<TextController>();
        c->setText(t);
        return c;
    };
    for (const EdLine& line : consumed) {
        consumedLineInputs.usedQtyControllers.push_back(text(fixed(line.quantity.value_or(0.0))));
        consumedLineInputs.usedQtyFocusNodes.push_back(std::make_unique<FocusNode>());
        // A fresh line counts its whole quantity as used and nothing as wasted.
        consumedLineInputs.wastageQtyControllers.push_back(text(QStringLiteral("0")));
        consumedLineInputs.wastageQtyFocusNodes.push_back(std::make_unique<FocusNode>());
    }
    ++m_linesVersion;
    // The consumed lines, quantity and added expenses are set first because computeProduction
    // works on this record. The generated lines are read only after it, and their inputs are made
    // in the same step, so lines and inputs match in number when the update ends.
    voucher.update([&](ProductionVoucherModel& record) {
        record.consumedLines = std::move(consumed);
        record.totalQuantityProduced = *q;
        record.addExpenses = *added;
        // The chosen bill's expenses per unit and the rate of the output from them, the same on
        // every generation.
        production_voucher_model::computeProduction(record);
        for (const EdLine& line : record.generatedLines) {
            producedLineInputs.qtyControllers.push_back(text(fixed(line.quantity.value_or(0.0))));
            producedLineInputs.qtyFocusNodes.push_back(std::make_unique<FocusNode>());
            producedLineInputs.rateControllers.push_back(text(QString::number(line.rate.value_or(0.0), 'f', 2)));
        }
    });
    m_dirty = true;
    return true;
}

// Reads both fields of the line, whichever one was typed in. If either is not a number, the record
// keeps its last good figures.
void AddProductionVoucherController::handleConsumedProductQtyChange(int index) {
    if (index < 0 || index >= voucher.value().consumedLines.size() ||
        index >= int(consumedLineInputs.usedQtyControllers.size()))
        return;
    const std::optional<double> used = inputNumber(consumedLineInputs.usedQtyControllers.at(index)->text());
    const std::optional<double> wastage = inputNumber(consumedLineInputs.wastageQtyControllers.at(index)->text());
    if (!used || !wastage) return;
    voucher.update([&](ProductionVoucherModel& v) {
        EdLine& line = v.consumedLines[index];
        line.quantity = money::round4(*used + *wastage);
        line.wastage = *wastage;
        // Changing a quantity can invalidate the batches already chosen. With 9.5 used and 0.5
        // wasted the line needs 10: batches adding up to 10 keep it settled, while 9.5 marks it
        // pending and blocks the save.
        line.batchesPending = !money::equal4(voucherBatchTotal(line.variations), *line.quantity);
    });
    followCostPerUnit();
    m_dirty = true;
}

void AddProductionVoucherController::handleOutProductQtyChange(int index, const QString& text) {
    if (index < 0 || index >= voucher.value().generatedLines.size()) return;
    const std::optional<double> quantity = inputNumber(text);
    // An emptied field would read as 0. It is skipped, so clearing the field to type a new figure
    // doesn't zero the line in between.
    if (!quantity || text.trimmed().isEmpty()) return;
    if (index == 0) outQtyController.setText(text);
    voucher.update([&](ProductionVoucherModel& v) { v.generatedLines[index].quantity = *quantity; });
    if (index == 0) followCostPerUnit();
    m_dirty = true;
}

// Leaves m_dirty alone: the quantity and added expenses are part of headerTexts, so
// hasUnsavedEntries notices them by comparison, and typing the old value back counts as unchanged.
void AddProductionVoucherController::handleCostInputChange() {
    followCostPerUnit();
    // The cost texts and the tables' summaries read the typed figures: they redraw.
    voucher.refresh();
}

void AddProductionVoucherController::followCostPerUnit() {
    if (voucher.value().generatedLines.isEmpty()) return;
    const double rate = costPerUnit();
    // Rates equal to four decimals are left alone, which spares a redraw and keeps the rate
    // field's text from being rewritten while nothing really changed.
    if (money::equal4(voucher.value().generatedLines.first().rate.value_or(0.0), rate)) return;
    voucher.update([&](ProductionVoucherModel& v) { v.generatedLines.first().rate = rate; });
    if (!producedLineInputs.rateControllers.empty())
        producedLineInputs.rateControllers.front()->setText(QString::number(rate, 'f', 2));
}

// Doesn't call followCostPerUnit, which would replace the typed rate at once with the computed
// one.
void AddProductionVoucherController::handleOutProductPriceChange(int index, const QString& text) {
    if (index < 0 || index >= voucher.value().generatedLines.size()) return;
    const std::optional<double> rate = inputNumber(text);
    if (!rate || text.trimmed().isEmpty()) return;
    voucher.update([&](ProductionVoucherModel& v) { v.generatedLines[index].rate = *rate; });
    m_dirty = true;
}

// Opens the batch dialog for one consumed line and takes the pick only if it adds up to used plus
// wasted. The line reference is used only before the dialog is awaited, since the lines may be
// rebuilt meanwhile.
QCoro::Task<> AddProductionVoucherController::selectVariationsConsumedHandler(int index) {
    if (index < 0 || index >= voucher.value().consumedLines.size()) co_return;
    const EdLine& line = voucher.value().consumedLines.at(index);
    if (!line.item || line.item->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Raw Material Data Not Found For The %1 Line").arg(index));
        co_return;
    }
    if (voucherWindowIsSmall()) {
        snackbarV2(AlertType::warning, QStringLiteral("Not Available, Please Use Desktop Version"));
        co_return;
    }
    Q_ASSERT(openBatchDialog);
    if (!openBatchDialog) co_return;
    Registry& registry = Registry::instance();
    QPointer<BomVariationController> dialog(registry.put<BomVariationController>());
    // The dialog is told the quantity from the fields rather than the record, so it matches what
    // the user sees. A text that is no number counts as 0.
    if (index < int(consumedLineInputs.usedQtyControllers.size()) &&
        index < int(consumedLineInputs.wastageQtyControllers.size()))
        dialog->needed = inputNumber(consumedLineInputs.usedQtyControllers.at(index)->text()).value_or(0.0) +
                         inputNumber(consumedLineInputs.wastageQtyControllers.at(index)->text()).value_or(0.0);
    {
        auto rows = dialog->setDataOnInit(line.variations, *line.item);
        Q_UNUSED(rows);
    }
    QPointer<AddProductionVoucherController> self(this);
    const std::optional<QList<Variation>> result = co_await openBatchDialog(dialog);
    if (dialog) dialog->closed();
    // Removed before the form is checked, so the dialog's controller doesn't stay registered when
    // the form was closed meanwhile.
    registry.remove<BomVariationController>();
    // The index is checked again because the lines may have been generated anew, and be fewer,
    // while the dialog was open.
    if (!self || index >= voucher.value().consumedLines.size() ||
        index >= int(consumedLineInputs.usedQtyControllers.size()))
        co_return;
    QList<Variation> picked;
    qint64 pickedUnits = 0;
    double cost = 0;
    // A dismissed dialog gives no rows and is handled as an empty pick, which matches only a line
    // that needs 0. Rows without a positive quantity or a variation id are dropped before adding
    // up.
    for (const Variation& row : result.value_or(QList<Variation>())) {
        if (!(row.quantity.value_or(0.0) > 0) || !row.variation || row.variation->id.value_or(QString()).isEmpty())
            continue;
        picked.append(row);
        pickedUnits += money::toUnits4(*row.quantity);
        cost += *row.quantity * row.variation->purchasePriceExc.value_or(0.0);
    }
    const double needed = inputNumber(consumedLineInputs.usedQtyControllers.at(index)->text()).value_or(0.0) +
                          inputNumber(consumedLineInputs.wastageQtyControllers.at(index)->text()).value_or(0.0);
    // Compared in the records' units, so 0.1 + 0.2 matches 0.3.
    if (pickedUnits != money::toUnits4(needed)) {
        snackbarV2(AlertType::error,
                   QStringLiteral("Quantity Mismatch, Total Variations Quantity Should be ") + fixed(needed));
        // The line keeps its earlier batches and rate but is marked pending, which saveHandler
        // refuses as long as its quantity is above 0.
        voucher.update([&](ProductionVoucherModel& v) { v.consumedLines[index].batchesPending = true; });
        co_return;
    }
    if (!picked.isEmpty()) {
        const double total = double(pickedUnits) / 10000.0;
        voucher.update([&](ProductionVoucherModel& v) {
            EdLine& l = v.consumedLines[index];
            l.variations = picked;
            l.batchesPending = false;
            // The rate is the weighted purchase price rounded up to a whole number: 2 at 10.20 and
            // 3 at 11 cost 53.40, or 10.68 each, giving 11. Rounding to four decimals first keeps
            // a stray 12.0000000001 from becoming 13.
            l.rate = std::ceil(money::round4(money::safeDivide(cost, total)));
        });
    }
    // Takes the quantity from the fields again, rechecks the batches just stored and lets the
    // output's rate follow the new material cost.
    handleConsumedProductQtyChange(index);
}

double AddProductionVoucherController::totalRawMaterialsCost() const {
    // Passes zeros for expenses and quantity because only the materials part of the result is
    // used.
    return production_voucher_model::productionCost(voucher.value().consumedLines, 0, 0, 0).materials;
}

// An unreadable text counts as 0 here so that the display can go on. Generation and saving read
// the text themselves and refuse it instead.
double AddProductionVoucherController::outQuantity() const {
    return inputNumber(outQtyController.text()).value_or(0.0);
}

double AddProductionVoucherController::addExpenses() const {
    return inputNumber(addExpensesController.text()).value_or(0.0);
}

double AddProductionVoucherController::expensesPerUnit() const {
    return money::finiteOrZero(voucher.value().expensesPerUnit.value_or(0.0) * outQuantity());
}

// With materials 400, added expenses 50, bill expenses 5 per unit and quantity 10, the total is
// 400 + 50 + 50 = 500, so costPerUnit gives 50. Both use the same calculation and inputs, so they
// can't drift apart.
double AddProductionVoucherController::totalCost() const {
    return production_voucher_model::productionCost(voucher.value().consumedLines, addExpenses(),
                                                    voucher.value().expensesPerUnit.value_or(0.0), outQuantity())
        .totalCost;
}

double AddProductionVoucherController::costPerUnit() const {
    return production_voucher_model::productionCost(voucher.value().consumedLines, addExpenses(),
                                                    voucher.value().expensesPerUnit.value_or(0.0), outQuantity())
        .costPerUnit;
}

QString AddProductionVoucherController::fixed(double value) const {
    return QString::number(value, 'f', decimalPlaces);
}

// Joins the texts with a control character that is hardly ever typed, so text moved from one field
// to the next still makes a different whole: "ab", "c" is not "a", "bc".
QString AddProductionVoucherController::headerTexts() const {
    return QStringList{bomNameController.text(),        startDateController.text(),     endDateController.text(),
                       outQtyController.text(),         addExpensesController.text(),   narrationController.text(),
                       sourceLocationController.text(), targetLocationController.text()}
        .join(QChar(0x1f));
}

// Header fields are found by comparing texts, while line edits and picks from lists are found by
// the flag, since the line inputs are not part of headerTexts.
bool AddProductionVoucherController::hasUnsavedEntries() const {
    return m_dirty || headerTexts() != m_savedTexts;
}

QCoro::Task<bool> AddProductionVoucherController::saveHandler() {
    // Held for the whole coroutine, so a second press while the first save waits for the service
    // ends here.
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    const ProductionVoucherModel& current = voucher.value();
    if (current.consumedLines.isEmpty() || current.generatedLines.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Genrated and Consumed Lists Are Empty"));
        co_return false;
    }
    const std::optional<double> q = inputNumber(outQtyController.text());
    if (!q || !(*q > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Atleast One Unit Should be Generated"));
        co_return false;
    }
    if (!inputNumber(addExpensesController.text())) {
        snackbarV2(AlertType::error, QStringLiteral("Add. Expenses must be a number"));
        co_return false;
    }
    const std::optional<QDateTime> start = voucherTypedDay(startDateController.text());
    const std::optional<QDateTime> end = voucherTypedDay(endDateController.text());
    if (!start || !end) {
        snackbarV2(AlertType::error, !start ? QStringLiteral("Start Date must be a day as dd-MM-yyyy")
                                            : QStringLiteral("End Date must be a day as dd-MM-yyyy"));
        co_return false;
    }
    // The same day for both is accepted, as for a run begun and finished in one day.
    if (*end < *start) {
        snackbarV2(AlertType::error, QStringLiteral("End Date must not be before Start Date"));
        co_return false;
    }
    // A consumed line goes out at the cost of the batches it is taken from: one whose batches are
    // not chosen, or no longer add up to what it uses, would be valued at nothing and move no batch.
    for (int i = 0; i < current.consumedLines.size(); ++i) {
        const EdLine& line = current.consumedLines.at(i);
        const double quantity = line.quantity.value_or(0.0);
        // A line that uses nothing needs no batches and doesn't hold up the save.
        if (!(quantity > 0)) continue;
        if (!line.batchesPending && money::equal4(voucherBatchTotal(line.variations), quantity)) continue;
        snackbarV2(AlertType::error,
                   QStringLiteral("Select The Batches Of %1 (Line %2)").arg(voucherLineItem(line)).arg(i + 1));
        // Marks the first offending line only and returns at once, so the lines are settled one by
        // one.
        voucher.update([&](ProductionVoucherModel& v) { v.consumedLines[i].batchesPending = true; });
        co_return false;
    }
    // Works on a copy, so a refused save leaves the form's voucher with its previous figures.
    ProductionVoucherModel record = current;
    record.totalCost = totalCost();
    record.addExpenses = addExpenses();
    record.startDate = start;
    record.endDate = end;
    record.isCompleted = true;
    record.status = selectedStatus.value();
    record.narration = narrationController.text();
    record.costPerUnit = costPerUnit();
    record.totalQuantityProduced = *q;
    const bool edit = isEditMode.value();
    // Taken before the request, so it stands for the page the save was started on. The edit flag
    // is copied to a local for a similar reason: it is read after the wait, when the form may be
    // gone.
    const PageWatch page;
    QPointer<AddProductionVoucherController> self(this);
    const bool saved = edit ? co_await ManufacturingServices::updateVoucher(record, record.id.value_or(QString()))
                            : co_await ManufacturingServices::createVoucher(record);
    if (!saved) co_return false;
    // The new baseline is set before going back, so the saved form no longer reports unsaved
    // entries. If the form is gone, the members are left alone and only the message is shown.
    if (self) {
        voucher.update([&](ProductionVoucherModel& v) { v = record; });
        m_dirty = false;
        m_savedTexts = headerTexts();
    }
    // Closes only the form it was started on; a form already left only tells the result.
    if (page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success, edit ? QStringLiteral("Update Success") : QStringLiteral("Success"));
    co_return true;
}

}  // namespace kemora

namespace kemora {

// A line without a product gives just " - ", and a product without a sku gives its name followed
// by " - ".
QString voucherLineItem(const production_voucher_model::EdLine& line) {
    const ProductModel* p = line.item ? &*line.item : nullptr;
    return (p ? p->name.value_or(QString()) : QString()) + QStringLiteral(" - ") +
           (p ? p->sku.value_or(QString()) : QString());
}

QString voucherLineUnit(const production_voucher_model::EdLine& line) {
    // The dash stands in for a missing product, unit or unit name alike. A name that is present
    // but empty is shown empty.
    if (!line.item || !line.item->unit || !line.item->unit->name) return QStringLiteral("-");
    return *line.item->unit->name;
}

double voucherLineAmount(const production_voucher_model::EdLine& line) {
    return money::finiteOrZero(line.quantity.value_or(0.0) * line.rate.value_or(0.0));
}

// The rates in "Sub Total" are a plain sum of the lines' rates, not an average: 10 and 20 show 30.
// Expenses of 2 per unit with 5 to produce show a rate of 2 and an amount of 10.
QList<SummaryRow> AddProductionVoucherController::consumedSummary() const {
    const ProductionVoucherModel& v = voucher.value();
    double quantities = 0, rates = 0;
    for (const EdLine& line : v.consumedLines) {
        quantities += line.quantity.value_or(0.0);
        rates += line.rate.value_or(0.0);
    }
    const double materials = totalRawMaterialsCost();
    const double perUnit = money::finiteOrZero(v.expensesPerUnit.value_or(0.0));
    const double q = outQuantity();
    // The final rate divides by the quantity: a dash while nothing is produced.
    const QString finalRate = q > 0 ? fixed(rates + expensesPerUnit() / q + addExpenses()) : QStringLiteral("–");
    return {{QStringLiteral("Sub Total"), fixed(quantities), fixed(rates), fixed(materials)},
            {QStringLiteral("Expenses / Unit"), QString(), plainQuantity(perUnit), fixed(perUnit * q)},
            {QStringLiteral("Add.Expenses"), QString(), plainQuantity(addExpenses()), fixed(addExpenses())},
            {QStringLiteral("Final"), QString(), finalRate, fixed(totalCost())}};
}

// Totals the generated lines as recorded, so a rate typed over the computed one counts here,
// though totalCost doesn't read it.
SummaryRow AddProductionVoucherController::producedTotals() const {
    const production_voucher_model::LineTotals t = production_voucher_model::lineTotals(voucher.value().generatedLines);
    return {QStringLiteral("Total"), fixed(t.quantity), fixed(t.rate), fixed(t.amount)};
}

}  // namespace kemora
