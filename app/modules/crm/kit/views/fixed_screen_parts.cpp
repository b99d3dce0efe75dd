/*
 * Builds the parts of the fixed CRM screens from the app's shared widgets: a header row, an input,
 * a drop-down and a form's button pair. Each function makes its widgets, hands them back and keeps
 * no state, so nothing entered or chosen here reaches a controller. The `small` flag picks between
 * two different layouts when the widget is built; a later change of window size needs a new call.
 */
#include "app/modules/crm/kit/views/fixed_screen_parts.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace kemora::crm_kit {

QWidget* headerOnlyTable(const QStringList& titles, const QList<int>& ratios, QWidget* parent) {
    auto* table = new QFrame(parent);
    table->setObjectName(QStringLiteral("headerOnlyTable"));
    table->setStyleSheet(QStringLiteral("#headerOnlyTable { border: 1px solid %1; border-radius: 8px; }")
                             .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(table);
    row->setContentsMargins(12, 10, 12, 10);
    // A title without a ratio gets 2. With three titles and ratios {3, 1} the columns stretch 3, 1
    // and 2.
    for (int i = 0; i < titles.size(); ++i)
        row->addWidget(new CustomText(titles.at(i), {.size = 15, .weight = 700}, table), ratios.value(i, 2));
    auto* more = new QLabel(table);
    more->setPixmap(iconPixmap(IconKind::more, inkColor(), 18, table->devicePixelRatioF()));
    // The dots take the ratio after those of the titles, or 1 if the list ends there: three titles
    // with {3, 1, 2, 1} use the fourth entry, with {3, 1, 2} the default.
    row->addWidget(more, ratios.value(titles.size(), 1));
    return table;
}

QWidget* fixedField(const QString& title, const QString& hint, bool small, QWidget* parent) {
    InputFieldOptions o;
    o.hintText = hint;
    o.required = false;
    o.textAlign = Qt::AlignLeft;
    // The small input carries its title as its own label, so it needs no wrapper; the large one
    // has no label and is wrapped with the title instead.
    if (small) {
        o.labelText = title;
        return new CustomInputFormFieldMobile(o, parent);
    }
    return new FormChildWithTitle(title, new CustomInputFormField(o, parent), {}, parent);
}

QWidget* fixedChoice(const QString& title, const QString& hint, const QStringList& choices, bool small,
                     QWidget* parent) {
    // The drop-down takes a change callback, so it is given one that ignores the choice.
    const DropDownChanged nothing = [](const QString&, FocusNode*) {};
    // The small form does not use `title`: the hint is both the shown text and the label.
    if (small) return new CustomDropDownListMobile(hint, dropDownItems(choices), nothing, {.labelText = hint}, parent);
    auto* list = new CustomDropDownList(hint, dropDownItems(choices), nothing, {}, parent);
    // With an empty title the list is returned bare, so no blank title line is put around it. The
    // cast gives both branches of the conditional one type.
    return title.isEmpty() ? static_cast<QWidget*>(list) : new FormChildWithTitle(title, list, {}, parent);
}

QWidget* fixedFormButtons(bool small, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("fixedFormButtons"));
    auto* row = new QHBoxLayout(box);
    const auto back = [] { guardedBack(); };
    if (small) {
        // No margins, no spacing and square corners, with equal stretch below, let the two buttons
        // meet in the middle and fill the bar from edge to edge.
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* cancel = new IconButtonV2({.bgColor = QColor::fromRgba(0xFFEBECF1u),
                                         .titleColor = QColor::fromRgba(0xFFF6761Au),
                                         .onTap = back,
                                         .title = QStringLiteral("Cancel"),
                                         .radius = 0},
                                        box);
        auto* save = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                       .titleColor = QColor(Qt::white),
                                       .title = QStringLiteral("Save"),
                                       .radius = 0},
                                      box);
        // One fixed height for both keeps the halves level.
        for (auto* b : {cancel, save}) b->setFixedHeight(56);
        cancel->setObjectName(QStringLiteral("fixedCancel"));
        save->setObjectName(QStringLiteral("fixedSave"));
        row->addWidget(cancel, 1);
        row->addWidget(save, 1);
        return box;
    }
    // The stretch takes the spare width and pushes both buttons to the right.
    row->addStretch(1);
    auto* cancel = new IconButtonV2({.bgColor = QColor::fromRgba(0xFF142438u),
                                     .titleColor = QColor::fromRgba(0xFFF6761Au),
                                     .iconColor = QColor::fromRgba(0xFFF6761Au),
                                     .onTap = back,
                                     .title = QStringLiteral("Cancel"),
                                     .icon = IconKind::close,
                                     .gap = 5,
                                     .showBorder = true},
                                    box);
    cancel->setObjectName(QStringLiteral("fixedCancel"));
    auto* save = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                   .titleColor = QColor(Qt::white),
                                   .iconColor = QColor(Qt::white),
                                   .title = QStringLiteral("Save"),
                                   .icon = IconKind::check,
                                   .gap = 5},
                                  box);
    save->setObjectName(QStringLiteral("fixedSave"));
    row->addWidget(cancel);
    row->addWidget(save);
    return box;
}

}  // namespace kemora::crm_kit
