/*
 * Builds each server-searched picker by filling a PickerKind<T> with a look, a row, a display text
 * and a fetch, then handing it to a new SearchPicker<T>. The fetch starts one of the search
 * coroutines, which awaits a service and wraps its page or list as an ErasedList, cast back to
 * QList<T> by SearchPicker::takeAnswer. The kind must be complete before the picker is
 * constructed, because the constructor passes its look and fetch on to PickerCore at once. Plain
 * settings are captured by value, while the location, the currency and the callers' query
 * callbacks are read when a search or a row needs them.
 */
#include "app/widgets/search_picker/server_pickers.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/project_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/session_access.h"
#include "app/session/session_state.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora {

namespace {

// Hides the element type so that PickerCore can carry any answer. Nothing checks the type on the
// way back: T here must be the T of the picker whose fetch returns the list, or the static_cast in
// takeAnswer reads the memory as the wrong type.
template <class T>
ErasedList erase(QList<T> list) {
    // The list is moved into shared const storage, so its records are not copied here and nobody
    // holding the answer can change them.
    return std::make_shared<const QList<T>>(std::move(list));
}

// Paged answers: the page's documents, read by the service off the window thread, are the options.
template <class T>
std::optional<ErasedList> fromRecordPage(std::optional<RecordPage<T>> page) {
    // No page stays nullopt and so differs from a page without documents, which becomes a valid
    // answer holding an empty list.
    if (!page) return std::nullopt;
    return erase(std::move(page->page.docs));
}

// The counterpart of fromRecordPage for services that answer with a bare list, keeping the same
// difference between no answer and an empty one.
template <class T>
std::optional<ErasedList> fromList(std::optional<QList<T>> list) {
    if (!list) return std::nullopt;
    return erase(std::move(*list));
}

// The parameters of these coroutines are taken by value because the body goes on after the
// co_await, when the caller's own strings may be gone; the copies live in the coroutine frame
// until it ends. `types` is one comma-joined string, empty when the caller names no type.
QCoro::Task<std::optional<ErasedList>> searchAccounts(QString text, QString types) {
    QueryParams q;
    q.add(QStringLiteral("search"), text.trimmed()).add(QStringLiteral("type"), types);
    // The location is read at each search, so a picker that stays open follows a change of
    // location from its next search on.
    auto call = MasterServices::searchAccounts(SessionAccess::currentLocationId(), q);
    co_return fromRecordPage(co_await std::move(call));
}

QCoro::Task<std::optional<ErasedList>> searchCostCategories(QString text) {
    QueryParams q;
    q.add(QStringLiteral("search"), text.trimmed());
    auto call = CostCentreServices::getCostCategories(q);
    co_return fromRecordPage(co_await std::move(call));
}

QCoro::Task<std::optional<ErasedList>> searchCostCentres(QString text, QString parent) {
    QueryParams q;
    q.add(QStringLiteral("search"), text.trimmed()).add(QStringLiteral("parentCategory"), parent);
    auto call = CostCentreServices::getCostCenters(q);
    co_return fromRecordPage(co_await std::move(call));
}

QCoro::Task<std::optional<ErasedList>> searchDevices(QString text) {
    auto call = RepairServices::getDevicesSearch(text);
    co_return fromList(co_await std::move(call));
}

// `extra` is the whole query here, since the text travels as a separate argument of the service;
// searchPurchases instead puts both in one QueryParams.
QCoro::Task<std::optional<ErasedList>> searchModels(QString text, QueryParams extra) {
    auto call = RepairServices::getModelsSearch(text, extra);
    co_return fromList(co_await std::move(call));
}

// The text goes to the service as typed, and expense-only products are taken out of the answer
// here, not by the query. If 20 are found and 3 of them are expense-only, the picker offers 17.
QCoro::Task<std::optional<ErasedList>> searchProducts(QString text, bool withoutExpenseItems) {
    auto call = ProductServices::searchProducts(text);
    std::optional<QList<ProductModel>> found = co_await std::move(call);
    // `found` is tested first because removeIf needs a list; a missing answer passes through to
    // fromList as nullopt. A product that does not say whether it is expense-only counts as an
    // ordinary one and is kept.
    if (found && withoutExpenseItems)
        found->removeIf([](const ProductModel& p) { return p.isForExpenseOnly.value_or(false); });
    co_return fromList(std::move(found));
}

// The search key is added first and the screen's keys are appended after it.
QCoro::Task<std::optional<ErasedList>> searchPurchases(QString text, QueryParams extra) {
    QueryParams q;
    q.add(QStringLiteral("search"), text).append(extra);
    auto call = PurchaseServices::getPurchasesV2(q);
    co_return fromRecordPage(co_await std::move(call));
}

QCoro::Task<std::optional<ErasedList>> searchUnits(QString text) {
    auto call = ProductServices::getUnits(text);
    co_return fromList(co_await std::move(call));
}

QCoro::Task<std::optional<ErasedList>> searchProjects(QString text) {
    QueryParams q;
    q.add(QStringLiteral("search"), text);
    auto call = ProjectServices::getAllProjects(q);
    co_return fromRecordPage(co_await std::move(call));
}

// Copies only the options that apply to any kind. popupWidth, hintText and withoutExpenseItems are
// left out, so a builder that supports one of them must read it from the options itself, as the
// device, model and product builders do. Options given as {} leave the optional looks unset.
PickerLook lookFrom(const QString& hint, const ServerPickerOptions& o, FocusAfter focus) {
    PickerLook look;
    look.hintText = hint;
    look.fillColor = o.fillColor;
    look.radius = o.radius;
    look.borderEnabled = o.borderEnabled;
    look.autofocus = o.autofocus;
    look.verticalPadding = o.verticalPadding;
    look.focus = focus;
    return look;
}

// Decides the second line of an account row: a debtor or creditor shows its phone, any other
// account its type. The comparison is exact and case-sensitive, and an account without a type is
// not a party.
bool isParty(const AccountModel& a) {
    const QString type = a.type.value_or(QString());
    return type == QLatin1String("sundry-debtors") || type == QLatin1String("sundry-creditors");
}

// Shared by the single and the multi-choice account pickers. A missing balance counts as 0 and
// shows as "0.00".
PickerKind<AccountModel> accountKind(QString types, PickerLook look) {
    PickerKind<AccountModel> kind;
    kind.look = std::move(look);
    kind.row = [](const AccountModel& a) {
        return PickerRow{a.name.value_or(QString()),
                         isParty(a) ? a.phone.value_or(QString()) : a.type.value_or(QString()),
                         twoDecimals(a.balance.value_or(0))};
    };
    kind.display = [](const AccountModel& a) { return a.name.value_or(QString()); };
    // `types` is captured by value because the lambda lives in the picker and runs long after this
    // function has returned.
    kind.fetch = [types](QString text) { return searchAccounts(std::move(text), types); };
    return kind;
}

}  // namespace

CustomerPicker* CustomerDropDownSearch(PickerBinding binding, std::function<void(const AccountModel&)> onSelected,
                                       QStringList accountTypes, ServerPickerOptions options, QWidget* parent) {
    // {"sundry-debtors", "Bank Accounts"} becomes "sundry-debtors,Bank Accounts"; an empty list
    // becomes an empty string.
    auto kind = accountKind(accountTypes.join(QLatin1Char(',')),
                            lookFrom(QStringLiteral("Select Account"), options, FocusAfter::movesWhenGiven));
    return new CustomerPicker(std::move(kind), binding, std::move(onSelected), parent);
}

// The picker keeps the bare `selectedAccounts` pointer and reads it whenever it asks if a row is
// chosen, so the list must outlive the picker. A pick toggles the record in that list, then
// `onChanged` receives the whole list. With a null list, picks have no effect, as this form has no
// onSelected to fall back on.
CustomerPicker* CustomerMultiSelectDropdownSearch(PickerBinding binding, RxList<AccountModel>* selectedAccounts,
                                                  std::function<void(const QList<AccountModel>&)> onChanged,
                                                  QWidget* parent) {
    PickerLook look = lookFrom(QStringLiteral("Select Account"), {}, FocusAfter::stays);
    look.checkRows = true;
    look.textSize = 14;
    look.maxPopupHeight = 200;
    auto kind = accountKind(QString(), std::move(look));
    // Replaces the row set by accountKind: the phone is shown for every account, whatever its
    // type, and there is no balance. The display text and the fetch stay as accountKind made them.
    kind.row = [](const AccountModel& a) {
        return PickerRow{a.name.value_or(QString()), a.phone.value_or(QString()), {}};
    };
    // Accounts are compared by id because each search brings fresh records: one ticked in an
    // earlier answer still shows as ticked, and is removed when picked again, even if its name or
    // balance has changed since.
    PickerSelection<AccountModel> selection{selectedAccounts,
                                            [](const AccountModel& a, const AccountModel& b) { return a.id == b.id; },
                                            std::move(onChanged)};
    return new CustomerPicker(std::move(kind), binding, std::move(selection), parent);
}

SearchPicker<CostCategoryModel>* CostCategoryDropDownSearch(PickerBinding binding,
                                                            std::function<void(const CostCategoryModel&)> onSelected,
                                                            ServerPickerOptions options, QWidget* parent) {
    PickerKind<CostCategoryModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Cost Category"), options, FocusAfter::movesWhenGiven);
    kind.row = [](const CostCategoryModel& c) {
        return PickerRow{c.name.value_or(QString()), c.description.value_or(QString()), {}};
    };
    kind.display = [](const CostCategoryModel& c) { return c.name.value_or(QString()); };
    kind.fetch = [](QString text) { return searchCostCategories(std::move(text)); };
    return new SearchPicker<CostCategoryModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<CostCentreModel>* CostCentreDropDownSearch(PickerBinding binding,
                                                        std::function<void(const CostCentreModel&)> onSelected,
                                                        std::function<QString()> parentCategoryId,
                                                        ServerPickerOptions options, QWidget* parent) {
    PickerKind<CostCentreModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Cost Centre"), options, FocusAfter::moves);
    kind.row = [](const CostCentreModel& c) {
        return PickerRow{c.name.value_or(QString()), c.description.value_or(QString()), {}};
    };
    kind.display = [](const CostCentreModel& c) { return c.name.value_or(QString()); };
    // No category chosen yet: the key goes with an empty value.
    kind.fetch = [parentCategoryId](QString text) {
        // The callback runs before the search starts, so one search keeps the category it began
        // with even if another is chosen while it waits. Whatever the callback captures must live
        // as long as the picker.
        return searchCostCentres(std::move(text), parentCategoryId ? parentCategoryId() : QString());
    };
    return new SearchPicker<CostCentreModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<RepairDeviceModel>* DeviceDropDownSearch(PickerBinding binding,
                                                      std::function<void(const RepairDeviceModel&)> onSelected,
                                                      bool isRequired, ServerPickerOptions options, QWidget* parent) {
    PickerKind<RepairDeviceModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Device"), options, FocusAfter::movesWhenGiven);
    kind.look.alignLeft = true;
    kind.look.required = isRequired;
    // Only a given width switches the popup to a fixed one; otherwise both width fields keep the
    // defaults of PickerLook.
    if (options.popupWidth) {
        kind.look.popupWidth = PopupWidth::fixed;
        kind.look.popupWidthValue = *options.popupWidth;
    }
    kind.row = [](const RepairDeviceModel& d) {
        return PickerRow{d.name.value_or(QString()), d.type.value_or(QString()), {}};
    };
    kind.display = [](const RepairDeviceModel& d) { return d.name.value_or(QString()); };
    kind.fetch = [](QString text) { return searchDevices(std::move(text)); };
    return new SearchPicker<RepairDeviceModel>(std::move(kind), binding, std::move(onSelected), parent);
}

// Joins only the names that are present, so no stray separator appears: device "Phone" and brand
// "Brand A" give "Phone | Brand A", the brand alone gives "Brand A", and neither gives an empty
// line.
QString deviceModelSubtitle(const RepairDeviceModelModel& model) {
    QStringList parts;
    if (model.device && model.device->name && !model.device->name->isEmpty()) parts << *model.device->name;
    if (model.brand && model.brand->name && !model.brand->name->isEmpty()) parts << *model.brand->name;
    return parts.join(QStringLiteral(" | "));
}

SearchPicker<RepairDeviceModelModel>* DeviceModelDropDownSearch(
    PickerBinding binding, std::function<void(const RepairDeviceModelModel&)> onSelected, bool isEnabled,
    QueryParams extraQuery, ServerPickerOptions options, QWidget* parent) {
    // The lambda selects the overload that takes a function, so there is a single place where the
    // kind is built. It returns its own copy of the query, and later changes to the caller's
    // object are not seen.
    return DeviceModelDropDownSearch(
        binding, std::move(onSelected), isEnabled, [extraQuery] { return extraQuery; }, std::move(options), parent);
}

SearchPicker<RepairDeviceModelModel>* DeviceModelDropDownSearch(
    PickerBinding binding, std::function<void(const RepairDeviceModelModel&)> onSelected, bool isEnabled,
    std::function<QueryParams()> extraQuery, ServerPickerOptions options, QWidget* parent) {
    PickerKind<RepairDeviceModelModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Model"), options, FocusAfter::movesWhenGiven);
    kind.look.alignLeft = true;
    kind.look.required = true;
    // `isEnabled` is read once, while the look is built; changing the caller's flag afterwards
    // does not reach the picker through this function.
    kind.look.readOnly = !isEnabled;
    if (options.popupWidth) {
        kind.look.popupWidth = PopupWidth::fixed;
        kind.look.popupWidthValue = *options.popupWidth;
    }
    kind.row = [](const RepairDeviceModelModel& m) {
        return PickerRow{m.name.value_or(QString()), deviceModelSubtitle(m), {}};
    };
    kind.display = [](const RepairDeviceModelModel& m) { return m.name.value_or(QString()); };
    kind.fetch = [extraQuery](QString text) {
        // An empty function is allowed and means no extra keys; calling it unchecked would throw
        // std::bad_function_call.
        return searchModels(std::move(text), extraQuery ? extraQuery() : QueryParams{});
    };
    return new SearchPicker<RepairDeviceModelModel>(std::move(kind), binding, std::move(onSelected), parent);
}

// With sku "C-1", a last variation priced 120, symbol "$" and a managed stock of 7.5 in unit
// "pcs", the second line reads "$120.0 (C-1)" and the trailing text "7.50 pcs". Without variation
// lines the second line is just "(C-1)".
PickerRow productRow(const ProductModel& p) {
    const QString sku = QStringLiteral("(") + p.sku.value_or(QString()) + QStringLiteral(")");
    QString subtitle = sku;
    if (p.variationLines && !p.variationLines->isEmpty()) {
        // There may be no current session state, and then the price is shown without a symbol. The
        // symbol is looked up each time a row is built, so nothing here has to be refreshed when
        // the currency changes.
        auto* state = SessionState::current();
        const QString symbol = state ? state->currency().symbol.value_or(QString()) : QString();
        subtitle = symbol + plainNumber(p.variationLines->last().salePriceInc.value_or(0)) + QLatin1Char(' ') + sku;
    }
    QString trailing;
    // A product whose stock is not managed has no trailing text at all, which sets it apart from a
    // managed one that has run out and shows "0.00".
    if (p.isStockManaged.value_or(false)) {
        trailing = twoDecimals(p.inStock.value_or(0));
        if (p.unit && p.unit->shortName) trailing += QLatin1Char(' ') + *p.unit->shortName;
    }
    return PickerRow{p.name.value_or(QString()), subtitle, trailing, false};
}

SearchPicker<ProductModel>* ProductDropDownSearch(PickerBinding binding,
                                                  std::function<void(const ProductModel&)> onSelected,
                                                  ServerPickerOptions options, QWidget* parent) {
    PickerKind<ProductModel> kind;
    kind.look = lookFrom(options.hintText.isEmpty() ? QStringLiteral("Select Product") : options.hintText, options,
                         FocusAfter::movesWhenGiven);
    kind.row = productRow;
    kind.display = [](const ProductModel& p) { return p.name.value_or(QString()); };
    // Captures just the one flag, so the closure does not hold on to the whole options struct.
    kind.fetch = [without = options.withoutExpenseItems](QString text) {
        return searchProducts(std::move(text), without);
    };
    // Products and purchases turn this off, while the other kinds here keep the default of true.
    // The SearchPicker constructor passes it on together with the fetch, so it has to be set
    // before the picker is made.
    kind.hideWhileLoading = false;
    return new SearchPicker<ProductModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<PurchaseModel>* PurchaseDropDownSearch(PickerBinding binding,
                                                    std::function<void(const PurchaseModel&)> onSelected,
                                                    QueryParams extraQuery, QWidget* parent) {
    // The explicit std::function picks the overload below, which then treats a fixed query as a
    // callback giving the same keys at each search.
    return PurchaseDropDownSearch(binding, std::move(onSelected),
                                  std::function<QueryParams()>([extraQuery] { return extraQuery; }), parent);
}

SearchPicker<PurchaseModel>* PurchaseDropDownSearch(PickerBinding binding,
                                                    std::function<void(const PurchaseModel&)> onSelected,
                                                    std::function<QueryParams()> extraQuery, QWidget* parent) {
    PickerKind<PurchaseModel> kind;
    kind.look = lookFrom(QStringLiteral("Select P.Voucher"), {}, FocusAfter::moves);
    kind.row = [](const PurchaseModel& p) {
        // "N/A" stands in when there is no supplier or the supplier has no name; a name that is
        // present but empty is shown as it is.
        const QString supplier = p.supplier && p.supplier->name ? *p.supplier->name : QStringLiteral("N/A");
        return PickerRow{p.voucherNo.value_or(QString()), supplier, twoDecimals(p.finalTotal.value_or(0)), false};
    };
    kind.display = [](const PurchaseModel& p) { return p.voucherNo.value_or(QString()); };
    kind.fetch = [extraQuery](QString text) {
        return searchPurchases(std::move(text), extraQuery ? extraQuery() : QueryParams());
    };
    kind.hideWhileLoading = false;
    return new SearchPicker<PurchaseModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UnitModel>* UnitDropDownSearch(PickerBinding binding, std::function<void(const UnitModel&)> onSelected,
                                            QWidget* parent) {
    PickerKind<UnitModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Unit"), {}, FocusAfter::moves);
    // The second line repeats the name, as the unit lists show it.
    kind.row = [](const UnitModel& u) {
        return PickerRow{u.name.value_or(QString()), u.name.value_or(QString()), u.shortName.value_or(QString())};
    };
    kind.display = [](const UnitModel& u) { return u.name.value_or(QString()); };
    kind.fetch = [](QString text) { return searchUnits(std::move(text)); };
    return new SearchPicker<UnitModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<ProjectModel>* ProjectDropDownSearch(PickerBinding binding,
                                                  std::function<void(const ProjectModel&)> onSelected,
                                                  ServerPickerOptions options, QWidget* parent) {
    PickerKind<ProjectModel> kind;
    kind.look = lookFrom(QStringLiteral("Select Project"), options, FocusAfter::movesWhenGiven);
    // The width is set here after lookFrom, so a popupWidth in the options has no effect on this
    // picker.
    kind.look.popupWidth = PopupWidth::standard;
    kind.look.outlinedRows = false;
    kind.row = [](const ProjectModel& p) {
        // A project without a customer, or whose customer has no name, gets an empty second line,
        // not the "N/A" of the purchase rows.
        return PickerRow{
            p.name.value_or(QString()), p.customer && p.customer->name ? *p.customer->name : QString(), {}};
    };
    kind.display = [](const ProjectModel& p) { return p.name.value_or(QString()); };
    kind.fetch = [](QString text) { return searchProjects(std::move(text)); };
    return new SearchPicker<ProjectModel>(std::move(kind), binding, std::move(onSelected), parent);
}

}  // namespace kemora
