// "/reminders" and the CRM home's reminders section: the grid with its filter row, pager, refresh,
// "Add Reminder", PDF and Excel from 768 wide; a card per reminder below that.
#pragma once

#include <QWidget>

namespace kemora {
class RemindersController;
}

namespace kemora::crm_kit {

// The list without a page bar (the CRM home's section).
QWidget* remindersSection(RemindersController* c, QWidget* parent = nullptr);

}  // namespace kemora::crm_kit
