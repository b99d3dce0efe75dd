// The CRM's reminders: the server's page of them ("crm/reminder/get/all"), the grid's columns
// (a hidden "id", "S/n", "Title", "Type", "Date", "Time", "Notify Before", "Notes", "Assigned To"
// as avatars, "•••" with "Edit" and "Delete"), the pager's counters, the column filter watch (new
// filters reload from the first page, clearing them reloads once more) and the Excel and PDF
// exports titled "Reminders". Lives with "/reminders", or with the CRM home once its reminders
// section is first chosen.
#pragma once

#include "app/data/models/reminder_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class RemindersController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<ReminderModel> reminders;
    ListGridState grid;
    bool isFiltered = false;
    FilterMaps lastFilters;  // the filter set the list was last reloaded for

    // Set by the binding that makes this controller: the PDF export, the question before a delete
    // (runs `onYes` on "Yes") and its closing, and how the reminder dialog's controller is made.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(QString question, std::function<void()> onYes)> confirm;
    std::function<void()> closeConfirmation;
    Registry::Builder reminderDialog;

    void onInit() override;
    void getTableHead();
    GridRow reminderRow(const ReminderModel& reminder, int position) const;
    ReminderModel reminderById(const QString& id) const;
    // Loads the list; only the latest load's answer is kept.
    QCoro::Task<> getData();
    void reload();
    void getDataPagination(int page, int pageSize);
    // A change of the grid's column filters: true when the list was reloaded for it.
    bool gridFiltersChanged(const QList<GridFilter>& filters);
    QCoro::Task<bool> deleteHandler(ReminderModel reminder);
    void askDelete(const QString& id);
    void addReminder();
    void editReminder(const QString& id);
    QCoro::Task<> exportToCsv();  // an Excel workbook
    QCoro::Task<> exportToPdf();

    // Row texts: "05 Mar, 2025", "02:30 PM", "Lead" for "LEAD", "15.0 min", "N/A" for no note.
    static QString dateText(const ReminderModel& reminder);
    static QString timeText(const ReminderModel& reminder);
    static QString typeText(const ReminderModel& reminder);
    static QString notifyText(const ReminderModel& reminder);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
