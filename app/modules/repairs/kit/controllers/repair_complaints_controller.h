// The ready-made complaint and condition texts the job sheet intake offers: two masters of one
// shape, kept by the server as repair suggestions of the kind "complaints" or "conditions". The
// repair desk registers both for the session (after the statuses and check lists); their pages and
// the intake form's pickers read `items`.
//
// The dialog edits `currentItem`, a copy: the list changes only through the reload after a save.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/grid_master_controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The texts of one kind of suggestion master.
struct SuggestionTexts {
    QString kind;            // "complaints" / "conditions"
    QString pageTitle;       // "Complaints List"
    QString columnTitle;     // "Complaints"
    QString addTitle;        // "Add Complaint"
    QString editTitle;       // "Edit Complaint"
    QString fieldTitle;      // "Complaint"
    QString addedMessage;    // "Complaint Added"
    QString updatedMessage;  // "Complaint Updated"
    QString deletedMessage;  // "Complaint Deleted"
    QString startupName;     // "Repair Support Library 1"
};

class RepairSuggestionsController : public GridMasterController {
    Q_OBJECT
public:
    // Opens the add / edit dialog over the page; set by the page (repairs_kit::suggestionMasterPage).
    std::function<void(RepairSuggestionsController*, bool isEdit)> openDialog;

    RepairSuggestionsController(SuggestionTexts texts, QObject* parent = nullptr);
    const SuggestionTexts& texts() const { return m_texts; }

    RxList<RepairSuggestionModel> items;
    Rx<RepairSuggestionModel> currentItem;
    Rx<bool> isSaving{false};
    Rx<QString> fieldError;  // under the dialog's field: "This field can't be empty" after a refused save

    // `currentItem` = a copy of `item` (edit) or a new record of this kind; then the dialog.
    void addItemHandler(bool isEdit, const std::optional<RepairSuggestionModel>& item = std::nullopt);
    // Sends `currentItem` with `text` as its title (POST, or PATCH ".../update/<_id>" when editing),
    // then reloads. An empty text is refused; a press while a save runs is ignored. True when saved.
    QCoro::Task<bool> saveHandler(bool isEdit, QString text);
    // The first record of that id, if any.
    std::optional<RepairSuggestionModel> itemOf(const QString& id) const;
    // A record's row at its place in the list (S/n from 1).
    static GridRow rowOf(const QList<GridColumn>& columns, const RepairSuggestionModel& item, int position);

protected:
    QString startupName() const override { return m_texts.startupName; }
    QCoro::Task<bool> loadList() override;
    QList<GridColumn> dataColumns() const override;
    qsizetype heldCount() const override { return items.size(); }
    QCoro::Task<bool> deleteCall(QString id) override;
    DeleteVariant deleteVariant() const override { return DeleteVariant::awaitedReload; }
    QString deletedMessage() const override { return m_texts.deletedMessage; }

private:
    RepairSuggestionModel fresh() const;
    SuggestionTexts m_texts;
};

class RepairComplaintsController : public RepairSuggestionsController {
    Q_OBJECT
public:
    explicit RepairComplaintsController(QObject* parent = nullptr);
};

}  // namespace kemora
