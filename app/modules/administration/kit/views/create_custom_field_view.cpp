// The editor of one custom field: label, type, and what the type offers (ticks; for a choice field
// the template, the options and the default option).
#include "app/modules/administration/kit/views/create_custom_field_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/text_binding.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::administration_kit {

namespace {

using Editor = CreateCustomFieldController;

// Used for captions only: "textarea" is shown as "Textarea", while the drop-down item keeps the
// raw word as its value.
QString capitalised(const QString& s) {
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

// Builds one tick box from the field's current state. The state is set before the signal is
// connected, so building the box does not call onChange; otherwise filling the rows would itself
// write to the field, whose changes fill the rows again.
QCheckBox* fieldTick(const QString& label, bool on, bool enabled, std::function<void(bool)> onChange, QWidget* parent) {
    auto* box = new QCheckBox(label, parent);
    box->setObjectName(QStringLiteral("fieldTick"));
    box->setChecked(on);
    box->setEnabled(enabled);
    QObject::connect(box, &QCheckBox::toggled, box, [onChange = std::move(onChange)](bool v) { onChange(v); });
    return box;
}

// The part under "Field Type", rebuilt at every change of the field.
void fillTypePart(QVBoxLayout* part, QWidget* host, QPointer<Editor> c) {
    // The old rows go first, so a rebuild replaces them instead of adding a second set. A tick or
    // button in these very rows may have started the rebuild, so its handler can still be running
    // while its row is taken out.
    retireLayoutRows(part);
    // The QPointer turns null once the controller is destroyed, and the panel's widgets may
    // outlast it. The rows are then cleared and none are built; the callbacks below test the
    // pointer again because they run much later.
    if (!c) return;
    // One copy serves the whole rebuild, so the ticks, chips and default choice all show the same
    // state of the field. The callbacks do not use this copy; they go through the controller.
    const CustomFieldWidgetModel f = c->customField.value();
    const QString type = f.type.value_or(QString());
    if (type == QLatin1String("text") || type == QLatin1String("textarea") || type == QLatin1String("number")) {
        part->addWidget(fieldTick(
            QStringLiteral("Mandatory Field"), f.isRequired.value_or(false), true,
            [c](bool v) {
                if (c) c->setRequired(v);
            },
            host));
        part->addWidget(fieldTick(
            QStringLiteral("Do not allow duplicate values"), f.isUnique.value_or(false), true,
            [c](bool v) {
                if (c) c->setUnique(v);
            },
            host));
        part->addWidget(fieldTick(
            QStringLiteral("Encrypt field"), f.isEncrypted.value_or(false), true,
            [c](bool v) {
                if (c) c->setEncrypted(v);
            },
            host));
        return;
    }
    // A field whose type is not yet chosen gives an empty string, matches neither branch and
    // leaves this part blank.
    if (type != QLatin1String("select")) return;
    auto* templ = new CustomDropDownList(
        QStringLiteral("Select Template"), dropDownItems(Editor::templateList()),
        [c](const QString& v, FocusNode*) {
            if (c) c->setTemplate(v);
        },
        {}, host);
    templ->setObjectName(QStringLiteral("fieldTemplate"));
    templ->setValue(f.template_.value_or(QString()));
    part->addWidget(new FormChildWithTitle(QStringLiteral("Template"), templ, {}, host));
    // A lead source field takes its choices from the controller's list of lead sources, not from
    // the field's own options. It therefore returns early, without the inputs and chips for
    // editing options.
    if (c->isLeadSourceField()) {
        const bool locked = c->leadSourceRequiredLocked();
        // When locked, the box is ticked and disabled whatever the field holds: locked with
        // isRequired false still shows a tick. When not locked, it shows isRequired and can be
        // changed.
        part->addWidget(fieldTick(
            QStringLiteral("Mandatory Field"), locked || f.isRequired.value_or(false), !locked,
            [c](bool v) {
                if (c) c->setRequired(v);
            },
            host));
        QList<DropDownItem> sources;
        // The id is the value handed to setDefaultValue and the title is only what the user reads.
        for (const LeadSourceModel& s : c->leadSourceList)
            sources << DropDownItem{s.id.value_or(QString()), s.title.value_or(QString())};
        auto* def = new CustomDropDownList(
            QStringLiteral("Select default option"), sources,
            [c](const QString& v, FocusNode*) {
                if (c) c->setDefaultValue(v);
            },
            {}, host);
        def->setObjectName(QStringLiteral("defaultOption"));
        part->addWidget(new FormChildWithTitle(QStringLiteral("Default Option"), def, {}, host));
        return;
    }
    part->addWidget(fieldTick(
        QStringLiteral("Mandatory Field"), f.isRequired.value_or(false), true,
        [c](bool v) {
            if (c) c->setRequired(v);
        },
        host));
    auto* divider = new QFrame(host);
    divider->setFrameShape(QFrame::HLine);
    part->addWidget(divider);
    auto* inputs = new QWidget(host);
    auto* inputRow = new QHBoxLayout(inputs);
    inputRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLineEdit(inputs);
    title->setObjectName(QStringLiteral("optionTitle"));
    title->setPlaceholderText(QStringLiteral("Title"));
    // Both inputs are tied to text controllers that belong to the editor's controller, because a
    // rebuild replaces the line edits themselves. The add button passes no text: addOption takes
    // no arguments and depends on that shared state.
    bindLineEdit(title, &c->optionTitleController);
    auto* value = new QLineEdit(inputs);
    value->setObjectName(QStringLiteral("optionValue"));
    value->setPlaceholderText(QStringLiteral("Value"));
    bindLineEdit(value, &c->optionValueController);
    inputRow->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title, {}, inputs), 1);
    inputRow->addWidget(new FormChildWithTitle(QStringLiteral("Value"), value, {}, inputs), 1);
    auto* add = new FormIconButton(
        IconKind::add,
        [c] {
            if (c) c->addOption();
        },
        {}, inputs);
    add->setObjectName(QStringLiteral("addOption"));
    // Aligned to the bottom so that the button sits level with the two inputs and not with the
    // titles above them.
    inputRow->addWidget(add, 0, Qt::AlignBottom);
    part->addWidget(inputs);
    auto* note = new QLabel(QStringLiteral("Please Make Sure Each Values Are Unique"), host);
    note->setStyleSheet(QStringLiteral("color: orange; font-size: 12px;"));
    part->addWidget(note);
    auto* chips = new QWidget(host);
    chips->setObjectName(QStringLiteral("optionChips"));
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(10);
    QList<DropDownItem> options;
    // One pass makes both the chips and the items of the default choice, so the two show the same
    // options in the same order.
    for (int i = 0; i < f.options.size(); ++i) {
        const QString label = f.options.at(i).label.value_or(QString());
        options << DropDownItem{f.options.at(i).value.value_or(QString()), label};
        auto* chip = new QFrame(chips);
        chip->setObjectName(QStringLiteral("optionChip"));
        // The selector names the frame, which keeps the border off the label inside it; a bare
        // border rule would pass on to the child widgets too.
        chip->setStyleSheet(QStringLiteral("#optionChip { border: 1px solid %1; border-radius: 12px; }")
                                .arg(ThemeHelper::getCommenBorderColor().name()));
        auto* inChip = new QHBoxLayout(chip);
        inChip->setContentsMargins(10, 2, 4, 2);
        inChip->addWidget(new QLabel(label, chip));
        auto* remove = new RoundedIconButton(IconKind::close,
                                             {.circleColor = QColor(0xFFE53935),
                                              .iconSize = 10,
                                              .padding = 3,
                                              .onTap =
                                                  [c, i] {
                                                      // The position is captured by value and holds only
                                                      // until the list changes. With options 0, 1 and 2,
                                                      // removing 1 moves the last one to position 1, and
                                                      // the rebuild that follows the change gives its new
                                                      // chip that index.
                                                      if (c) c->removeOption(i);
                                                  }},
                                             chip);
        remove->setObjectName(QStringLiteral("removeOption"));
        inChip->addWidget(remove);
        chipRow->addWidget(chip);
    }
    chipRow->addStretch(1);
    part->addWidget(chips);
    auto* def = new CustomDropDownList(
        QStringLiteral("Select default option"), options,
        [c](const QString& v, FocusNode*) {
            if (c) c->setDefaultValue(v);
        },
        {}, host);
    def->setObjectName(QStringLiteral("defaultOption"));
    part->addWidget(new FormChildWithTitle(QStringLiteral("Default Option"), def, {}, host));
}

// Builds the whole panel: a fixed header, a scrolling form, and the buttons below it. The
// controller must be alive on entry, since it is read here without a test; only the callbacks,
// which run later, check it. The widget is returned without a parent, for the dialog frame to take
// in.
QWidget* editorContent(QPointer<Editor> c) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("createCustomFieldDialog"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 12);
    auto* header = new QLabel(
        c->isEdit.value() ? QStringLiteral("Edit Custom Field") : QStringLiteral("Create Custom Field"), content);
    header->setObjectName(QStringLiteral("panelHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setFixedHeight(55);
    header->setStyleSheet(
        QStringLiteral("background: %1; color: white; font-weight: 600; font-size: 15px; border-bottom: 1px solid %2;")
            .arg(ThemeHelper::primaryColor().name(), ThemeHelper::getCommenBorderColor().name()));
    column->addWidget(header);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = content, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* form = pane.body;
    auto* fields = pane.column;
    form->setObjectName(QStringLiteral("customFieldForm"));
    fields->setContentsMargins(16, 12, 16, 12);
    fields->setSpacing(10);
    auto* label =
        new CustomInputFormField({.controller = &c->labelController, .hintText = QStringLiteral("Field Label")});
    label->setObjectName(QStringLiteral("fieldLabel"));
    fields->addWidget(new FormChildWithTitle(QStringLiteral("Field Label"), label, {}, form));
    QList<DropDownItem> types;
    for (const QString& t : Editor::fieldTypes()) types << DropDownItem{t, capitalised(t)};
    DropDownOptions typeOptions{.isRequired = true};
    // The initial value is set only when there is a type to show, so a new field opens with
    // nothing chosen, while one being edited as "select" opens with that entry.
    if (!c->typeController.text.value().isEmpty()) typeOptions.initialvalue = c->typeController.text.value();
    auto* type = new CustomDropDownList(
        QStringLiteral("Field Type"), types,
        [c](const QString& v, FocusNode*) {
            if (c) c->setType(v);
        },
        typeOptions, form);
    type->setObjectName(QStringLiteral("fieldType"));
    // The type may change from elsewhere (an opener, a test): the choice follows the field.
    QPointer<CustomDropDownList> typeChoice(type);
    // The comparison keeps a change to another part of the field, such as the Mandatory tick, from
    // setting the drop-down again. A type that is missing counts as the empty string on both the
    // test and the update.
    c->customField.subscribe(type, [typeChoice, c] {
        if (typeChoice && c && typeChoice->value() != c->customField.value().type.value_or(QString()))
            typeChoice->setValue(c->customField.value().type.value_or(QString()));
    });
    fields->addWidget(new FormChildWithTitle(QStringLiteral("Field Type"), type, {}, form));
    // Only this host's rows are rebuilt. The label and type inputs stand outside it, so they stay
    // in place while the part below them changes.
    auto* partHost = new QWidget(form);
    auto* part = new QVBoxLayout(partHost);
    part->setContentsMargins(0, 0, 0, 0);
    fillTypePart(part, partHost, c);
    // The first fill is done directly above, and this repeats it on later changes. The layout and
    // host are held as plain pointers, which relies on the subscription ending with partHost, its
    // owner.
    c->customField.subscribe(partHost, [part, partHost, c] { fillTypePart(part, partHost, c); });
    fields->addWidget(partHost);
    fields->addStretch(1);
    scroll->setWidget(form);
    // The stretch of 1 gives the form all the height left by the header and buttons, so Cancel and
    // Save stay in view while a long form scrolls.
    column->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->setSpacing(10);
    auto* cancel = new CancelButton(
        [c] {
            if (c) c->cancel();
        },
        QStringLiteral("Cancel"), {.expand = true});
    cancel->setObjectName(QStringLiteral("cancelCustomField"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [c, form] {
                                    // Validation covers the widgets under the form at the moment
                                    // of the click, including the rows last built for the chosen
                                    // type. If it fails, nothing is sent and the panel stays open.
                                    if (!c || !validateForm(form)) return;
                                    // A QCoro task starts running when called, and dropping the
                                    // handle does not cancel it, so the save goes on after this
                                    // handler returns.
                                    auto t = c->saveHandler();
                                    Q_UNUSED(t);
                                },
                                {.expand = true});
    save->setObjectName(QStringLiteral("saveCustomField"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    column->addLayout(buttons);
    return content;
}

}  // namespace

// Opens the editor in a side panel and gives the controller a way to close it. The closing
// function can only be set after the panel is open, because it needs the entry's id.
void showCreateCustomFieldDialog(CreateCustomFieldController* c) {
    if (!c) return;
    QPointer<Editor> controller(c);
    const OwnerId id =
        openSidePanel([controller]() -> QWidget* { return controller ? editorContent(controller) : new QWidget; }, true,
                      [controller] {
                          // The panel can also be dismissed by the user, so the closing function
                          // is cleared whichever way it closes; a later call would otherwise refer
                          // to an entry that is gone.
                          if (controller) controller->closeDialog = nullptr;
                      });
    c->closeDialog = [id] {
        // Closes by id and not by taking the top entry, so another dialog opened above the panel
        // is not closed in its place.
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(id);
    };
}

}  // namespace kemora::administration_kit
