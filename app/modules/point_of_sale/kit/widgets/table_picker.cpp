/*
 * Sets up a search picker over the restaurant tables, which are shown and searched by name alone.
 * The list comes from the registered TablesController through a callback, not from a copy made
 * here.
 */
#include "app/modules/point_of_sale/kit/widgets/table_picker.h"

#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora::point_of_sale_kit {

SearchPicker<TableModel>* TableDropDownSearch(PickerBinding binding, double popupWidth, bool readOnly,
                                              std::function<void(const TableModel&)> onSelected, QWidget* parent) {
    PickerKind<TableModel> kind;
    kind.look.hintText = QStringLiteral("Select a table");
    kind.look.focus = FocusAfter::stays;
    kind.look.textSize = 13;
    kind.look.readOnly = readOnly;
    kind.look.popupWidth = PopupWidth::fixed;
    kind.look.popupWidthValue = popupWidth;
    kind.items = [] {
        // Without a registered controller the picker has an empty list instead of failing.
        auto* tables = Registry::instance().find<TablesController>();
        return tables ? tables->tables.value() : QList<TableModel>();
    };
    // `readOnly` acts in two places, the look above and the first figure of this rule; keep them
    // in step.
    kind.rule = LocalRule{readOnly ? 0 : 10, -1};
    kind.row = [](const TableModel& t) { return PickerRow{textOrEmpty(t.name), {}, {}}; };
    kind.display = [](const TableModel& t) { return textOrEmpty(t.name); };
    kind.matchTexts = [](const TableModel& t) { return QStringList{textOrEmpty(t.name)}; };
    return new SearchPicker<TableModel>(std::move(kind), binding, std::move(onSelected), parent);
}

}  // namespace kemora::point_of_sale_kit
