// The older expense form's picker: the accounts of the list it is given whose name or phone holds
// the typed text (any case), in list order; nothing for an empty text.
#pragma once

#include "app/data/models/account_model.h"
#include "app/widgets/search_picker/search_picker.h"

#include <functional>

namespace kemora::expense {

SearchPicker<AccountModel>* CategoryDropdownSearch(QList<AccountModel> accounts, PickerBinding binding,
                                                   std::function<void(const AccountModel&)> onSelected,
                                                   QWidget* parent = nullptr);

}  // namespace kemora::expense
