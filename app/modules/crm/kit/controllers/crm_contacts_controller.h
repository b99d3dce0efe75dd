// The CRM contacts, one server page at a time, and the grid that shows them (a hidden "id", "S/n"
// with a tick box per row and the count of ticked rows below, "Name", "Phone", "Email", "Added
// By"). Registered by the CRM home when it opens and by "/crm-contacts"; the contact dialog reloads
// it after a save.
//
// Batch update: the toolbar's check box ticks every row of the page (or none); "Batch Update" sets
// the values typed for the contact form's custom fields on every ticked contact, one contact
// update after another, each the contact's whole record with those fields' lines set. Fields left
// empty keep what each contact holds. The first refusal stops the run; the list is loaded again
// either way, so it shows what the server kept.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include "app/data/models/custom_field_widget_model.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <functional>

#include <QCoro/QCoroTask>

namespace kemora {

class CrmContactsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<CrmContactModel> contacts;
    Rx<bool> batchSelect{false};  // the toolbar's check box: every row of the page ticked
    Rx<QStringList> selectedIds;  // the ticked rows, in the page's order
    Rx<bool> isBatchSaving{false};
    QHash<QString, QString> batchValues;  // custom field id → the value to set; empty: unchanged
    ListGridState grid;                   // the columns and the live grid's snapshot (exports)

    // Set by the binding that makes this controller: the batch update's side dialog over this
    // controller and its closing, and the PDF export of a grid under a title (the export options dialog).
    std::function<void(CrmContactsController*)> openBatchDialog;
    std::function<void()> closeBatchDialog;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    // The contact form lines of the CRM settings, which the batch update offers; none: no fields.
    std::function<custom_field_widget_model::FormLines()> contactFormLines;

    void onInit() override;
    void getTableHead();
    // The grid's row of `contact` at `position` (from 1): the name as first name, a blank and last
    // name; "N/A" for a missing phone or e-mail; the adding user's name, empty when none.
    GridRow contactRow(const CrmContactModel& contact, int position) const;
    static QString fullName(const CrmContactModel& contact);
    QCoro::Task<> exportToCsv();  // an Excel workbook, titled "CRM Contacts"
    QCoro::Task<> exportToPdf();
    // Loads the page `pageNo` of `limit` contacts; only the latest load's answer is kept, and a
    // failed one leaves the list and counters as they were.
    QCoro::Task<> getAllContact();
    // The pager's change: stores the page and its size, then loads.
    void getData(int page, int pageSize);

    // The ticks of the grid, as it reports them.
    void setSelection(const QStringList& ids);
    // The check box: every contact of the page ticked, or none.
    void batchSelectHandler(bool on);
    // The custom fields a batch update can set: the contact form's text and number fields, general
    // ones first.
    QList<CustomFieldWidgetModel> batchFields() const;
    // Warns when nothing is ticked or there is no field to set; else opens the dialog, every value
    // empty.
    void showBatchUpdateDialogue();
    void setBatchValue(const QString& fieldId, const QString& value);
    // What a batch update sends for `contact`: its whole record with a line for every form field
    // and the typed values in their lines.
    CrmContactModel batchRecord(const CrmContactModel& contact) const;
    // Sends the batch update; one at a time. True when every ticked contact was kept.
    QCoro::Task<bool> batchUpdateHandler();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
