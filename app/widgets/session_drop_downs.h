// Plain drop-down fields over lists already in memory: the session business's locations (as records
// or ids), the account groups a caller holds, and the numbering series of a document type that the
// user's role may use. Each is a CustomDropDownList; its options are read when it is built.
#pragma once

#include "app/data/models/account_group_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/voucher_model.h"
#include "app/widgets/drop_downs.h"

namespace kemora {

struct DropDownColors {
    std::optional<QColor> fillColor;
    std::optional<QColor> textColor;          // the chosen text
    std::optional<QColor> selectedTextColor;  // the chosen entry in the open menu
};

struct LocationDropDownOptions {
    std::optional<LocationModel> selected;  // none: the hint shows
    DropDownColors colors;
    int iconSize = 16;
    bool showBorder = true;
    FocusNode* nextFocus = nullptr;  // handed to the callback
};
CustomDropDownList* LocationDropDown(std::function<void(const LocationModel&, FocusNode*)> onChanged,
                                     LocationDropDownOptions options = {}, QWidget* parent = nullptr);

struct LocationIdDropDownOptions {
    QString selectedId;
    FocusNode* focusNode = nullptr;
    FocusNode* nextFocus = nullptr;
    DropDownColors colors;
};
CustomDropDownList* LocationIdDropDown(std::function<void(const QString& id, FocusNode*)> onChanged,
                                       LocationIdDropDownOptions options = {}, QWidget* parent = nullptr);

// `onChanged` gets the group (the focus node is always none).
CustomDropDownList* AccountGroupDropdown(const QString& hintText, const QList<AccountGroupModel>& groups,
                                         std::optional<AccountGroupModel> selected,
                                         std::function<void(const AccountGroupModel&, FocusNode*)> onChanged,
                                         std::optional<QColor> fillColor = std::nullopt, QWidget* parent = nullptr);

}  // namespace kemora
