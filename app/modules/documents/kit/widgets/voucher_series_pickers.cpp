/*
 * Supplies voucher series to two pickers, reading the list held by VoucherSeriesController at the
 * moment of the call. The drop-down goes through getVoucherSeriesList, which narrows by location,
 * type and role, while the tick dialog offers the controller's whole list. With no controller
 * found, both come up without choices.
 */
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"

#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/session/session_state.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora::documents_kit {

// Walks the role's ids in the outer loop, so their order wins. With A, B and C of the type, a role
// listing B, X, A gives B, A; one listing just X gives all three.
QList<VoucherSeriesModel> getVoucherSeriesList(const QString& type) {
    QList<VoucherSeriesModel> ofType;
    if (auto* series = Registry::instance().find<VoucherSeriesController>()) {
        const QString location = SessionAccess::currentLocationId();
        for (const VoucherSeriesModel& s : series->voucherSeriesList.value())
            if (textOrEmpty(s.location) == location && textOrEmpty(s.type) == type) ofType.append(s);
    }
    QStringList allowed;
    if (auto* state = SessionState::current(); state && state->user.value().role)
        allowed = state->user.value().role->voucherSeries;
    QList<VoucherSeriesModel> permitted;
    for (const QString& id : allowed) {
        for (const VoucherSeriesModel& s : ofType) {
            if (s.id && *s.id == id) {
                permitted.append(s);
                break;
            }
        }
    }
    // A role that names no usable series sees every series of the location and type.
    return permitted.isEmpty() ? ofType : permitted;
}

CustomDropDownList* VoucherSeriesDropDown(const QString& type, const QString& selectedId,
                                          std::function<void(const QString&, FocusNode*)> onChanged,
                                          FocusNode* focusNode, FocusNode* nextFocus, QWidget* parent) {
    QList<DropDownItem> items;
    for (const VoucherSeriesModel& s : getVoucherSeriesList(type))
        items.append({textOrEmpty(s.id), textOrEmpty(s.name)});
    DropDownOptions o;
    // Set only for a real id, so that an empty string is not taken as a chosen entry.
    if (!selectedId.isEmpty()) o.initialvalue = selectedId;
    o.currentFocus = focusNode;
    o.nextFocus = nextFocus;
    return new CustomDropDownList(QStringLiteral("Select Voucher Series"), items, std::move(onChanged), o, parent);
}

QCoro::Task<> showVoucherSeriesSelectDropdown(RxList<MultiSelectItem>* list, TickDialogClosed onClose) {
    TickDialogSpec spec;
    if (auto* series = Registry::instance().find<VoucherSeriesController>())
        for (const VoucherSeriesModel& s : series->voucherSeriesList.value())
            spec.choices.append({textOrEmpty(s.name), textOrEmpty(s.id)});
    spec.dividers = true;
    // The coroutine waits here until the dialog closes, so the caller's list must outlive it.
    const QVariant closed = co_await openTickDialog(std::move(spec), list);
    if (onClose) onClose(closed);
}

}  // namespace kemora::documents_kit
