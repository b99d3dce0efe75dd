/*
 * Runs a master list of short suggestion texts, with the kind and the wording supplied by a
 * SuggestionTexts value. The same kind selects the records to load and marks new ones.
 * addItemHandler puts a copy or a blank record into currentItem and opens the dialog; saveHandler
 * then writes the title into it, sends it and reloads the list. A derived class only passes its
 * texts to the constructor.
 */
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

RepairSuggestionsController::RepairSuggestionsController(SuggestionTexts texts, QObject* parent)
    : GridMasterController(parent), m_texts(std::move(texts)) {
    // fresh() reads m_texts, so this can run only after the initializer list has filled it.
    currentItem.set(fresh());
}

RepairSuggestionModel RepairSuggestionsController::fresh() const {
    RepairSuggestionModel s;
    s.type = m_texts.kind;
    return s;
}

QCoro::Task<bool> RepairSuggestionsController::loadList() {
    QPointer<RepairSuggestionsController> self(this);
    auto call = RepairServices::getRepairSuggestion(m_texts.kind);
    const auto list = co_await std::move(call);
    // On failure the old items stay, and false tells the caller that nothing was loaded.
    if (!self || !list) co_return false;
    items.assign(*list);
    co_return true;
}

QList<GridColumn> RepairSuggestionsController::dataColumns() const {
    return {GridColumn{
        .key = QStringLiteral("name"), .title = m_texts.columnTitle, .width = {70, true}, .minWidth = {30, true}}};
}

// The title of a suggestion goes under the key "name", the one key dataColumns declares.
GridRow RepairSuggestionsController::rowOf(const QList<GridColumn>& columns, const RepairSuggestionModel& s,
                                           int position) {
    const QString id = s.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), s.title.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

QCoro::Task<bool> RepairSuggestionsController::deleteCall(QString id) {
    return RepairServices::deleteRepairSuggestion(id);
}

std::optional<RepairSuggestionModel> RepairSuggestionsController::itemOf(const QString& id) const {
    for (const RepairSuggestionModel& s : items.value())
        if (s.id.value_or(QString()) == id) return s;
    return std::nullopt;
}

void RepairSuggestionsController::addItemHandler(bool isEdit, const std::optional<RepairSuggestionModel>& item) {
    // Without a record to edit the dialog starts from a blank one that already carries the kind.
    currentItem.set(isEdit && item ? *item : fresh());
    fieldError.set(QString());
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this, isEdit);
}

// isEdit is still needed after the waits; as a value parameter it lives in the coroutine's own
// frame.
QCoro::Task<bool> RepairSuggestionsController::saveHandler(bool isEdit, QString text) {
    if (isSaving()) co_return false;
    if (text.isEmpty()) {
        fieldError.set(QStringLiteral("This field can't be empty"));
        co_return false;
    }
    fieldError.set(QString());
    QPointer<RepairSuggestionsController> self(this);
    RepairSuggestionModel record = currentItem();
    record.title = text;
    // Stored before sending, so currentItem keeps the typed title even if the save fails.
    currentItem.set(record);
    isSaving.set(true);
    auto call = isEdit ? RepairServices::updateRepairSuggestion(record.id.value_or(QString()), record)
                       : RepairServices::addRepairSuggestion(record);
    const bool saved = co_await std::move(call);
    if (!self) co_return saved;
    if (saved) {
        snackbarV2(AlertType::success, isEdit ? m_texts.updatedMessage : m_texts.addedMessage);
        auto reload = getData();
        // The reload is awaited, so isSaving stays set and further presses are ignored until the
        // list has been read again. This is a second wait, hence the second test of self. The
        // reload's own outcome does not change the result.
        co_await std::move(reload);
        if (!self) co_return saved;
    }
    isSaving.set(false);
    co_return saved;
}

// Designated initializers must follow the order in which SuggestionTexts declares its fields. kind
// is the value sent to the server; changing it changes which records this master loads and
// creates.
RepairComplaintsController::RepairComplaintsController(QObject* parent)
    : RepairSuggestionsController({.kind = QStringLiteral("complaints"),
                                   .pageTitle = QStringLiteral("Complaints List"),
                                   .columnTitle = QStringLiteral("Complaints"),
                                   .addTitle = QStringLiteral("Add Complaint"),
                                   .editTitle = QStringLiteral("Edit Complaint"),
                                   .fieldTitle = QStringLiteral("Complaint"),
                                   .addedMessage = QStringLiteral("Complaint Added"),
                                   .updatedMessage = QStringLiteral("Complaint Updated"),
                                   .deletedMessage = QStringLiteral("Complaint Deleted"),
                                   .startupName = QStringLiteral("Repair Support Library 1")},
                                  parent) {}

}  // namespace kemora
