// The page of "/business-registration", where a user without a business lands after signing in: the
// bar "Business Registration" with the account button (sign-out, business switch, theme) over the
// registration form's place.
#pragma once

#include <QWidget>

namespace kemora::business_registration {

class BusinessRegistrationView : public QWidget {
    Q_OBJECT
public:
    explicit BusinessRegistrationView(QWidget* parent = nullptr);
};

}  // namespace kemora::business_registration
