#pragma once

#include "app/data/models/price_group_model.h"

#include <QWidget>
#include <optional>

namespace kemora::price_groups {

// The price groups behind the "Inventory Management" gate: a read-only grid with an edit and a
// delete button per row, refresh and "New Price Group" (a floating add button on small windows).
class PriceGroupsView : public QWidget {
    Q_OBJECT
public:
    explicit PriceGroupsView(QWidget* parent = nullptr);
};

// The side dialog that adds a group (no data) or edits one; each opening has its own controller.
void showAddPriceGroupDialog(bool isEdit, const std::optional<PriceGroupModel>& data = std::nullopt);

}  // namespace kemora::price_groups
