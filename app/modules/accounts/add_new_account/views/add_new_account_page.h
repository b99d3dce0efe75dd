// The page of "/add-new-account": the accounts kit's editor under a bar with the way back.
#pragma once

class QWidget;

namespace kemora::add_new_account {

QWidget* editorPage();

}  // namespace kemora::add_new_account
