// The account editor's page behind its permissions, and the dialog other forms open it in.
#pragma once

#include "app/data/models/account_model.h"

#include <QWidget>
#include <functional>

namespace kemora {
class AddNewAccountController;
}

namespace kemora::accounts_kit {

class AddNewAccountView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewAccountView(QWidget* parent = nullptr);
};

// The form itself; `compact` is the small layout (no "Address 2", "Pin Code", "PAN", "Cost Center").
class AddNewAccountForm : public QWidget {
    Q_OBJECT
public:
    AddNewAccountForm(AddNewAccountController* c, bool compact, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// Opens the editor in a dialog for a new account of `type` in the current location; `onSaved` gets
// the saved account.
void addAccountDialog(const QString& type, std::function<void(const AccountModel&)> onSaved = {});

// The editor's controller: a save reloads the chart of accounts when it is open, and the page or
// dialog closes with the saved account.
AddNewAccountController* newAddNewAccountController();

}  // namespace kemora::accounts_kit
