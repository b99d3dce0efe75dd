/*
 * Asks for one accessory's serial number and note in a side dialog and returns them to the
 * awaiting caller. Save closes the dialog with both texts as a string list, which becomes an
 * AccessoryEntry once the wait ends; closing it without that list gives std::nullopt, as does a
 * missing navigator.
 */
#include "app/modules/repairs/add_job_sheet/views/accessory_entry_dialog.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace kemora::add_job_sheet {

QCoro::Task<std::optional<AddJobSheetController::AccessoryEntry>> accessoryEntryDialog(
    RepairAccessoriesModel accessory, AddJobSheetController::AccessoryEntry entry) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    const bool required = accessory.isSnRequired.value_or(false);
    // The field holds only a raw pointer to this text controller. Shared ownership between the
    // coroutine and the dialog's lambdas keeps it alive for as long as one of them needs it.
    auto sn = std::make_shared<TextController>();
    sn->setText(entry.sn);
    const QString note = entry.note;
    const NavResult result = co_await nav->showDialog(
        [accessory, required, sn, note] {
            auto* body = new QWidget;
            auto* v = new QVBoxLayout(body);
            InputFieldOptions o;
            o.controller = sn.get();
            o.hintText = QStringLiteral("Serial No");
            o.required = required;
            o.textAlign = Qt::AlignLeft;
            auto* serial = new CustomInputFormField(o);
            serial->setObjectName(QStringLiteral("accessorySerial"));
            v->addWidget(new FormChildWithTitle(QStringLiteral("Serial No"), serial, {.isRequired = required}));
            auto* noteEdit = new QPlainTextEdit(note);
            noteEdit->setObjectName(QStringLiteral("accessoryNote"));
            noteEdit->setPlaceholderText(QStringLiteral("Note"));
            noteEdit->setMaximumHeight(110);  // five lines
            v->addWidget(new FormChildWithTitle(QStringLiteral("Note"), noteEdit));
            v->addStretch(1);
            auto* frame = new SideDialogueWrapper(accessory.name.value_or(QString()), body, [body, sn, noteEdit] {
                // A failed check, such as an empty serial number where one is required, keeps the
                // dialog open.
                if (!validateForm(body)) return;
                if (Navigator* n = Navigator::instance())
                    n->back(QStringList{sn->text.value(), noteEdit->toPlainText()});
            });
            frame->setObjectName(QStringLiteral("accessoryEntryDialog"));
            frame->setMinimumSize(380, 320);
            return frame;
        },
        {.dismissible = false, .closeOnEscape = true, .alignment = Qt::AlignRight});
    // Two empty texts still count as a saved entry, so the caller can tell a blank entry from a
    // cancelled one.
    if (!result || !result->canConvert<QStringList>()) co_return std::nullopt;
    const QStringList parts = result->toStringList();
    co_return AddJobSheetController::AccessoryEntry{parts.value(0), parts.value(1)};
}

}  // namespace kemora::add_job_sheet
