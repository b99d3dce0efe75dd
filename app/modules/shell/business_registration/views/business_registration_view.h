// The page of "/business-registration", where a user without a business lands after signing in:
// the two steps of the sign-up (personal, then business information), a stepper beside the form
// from 768 wide, a banner and a progress bar below.
#pragma once

#include <QWidget>

namespace kemora::business_registration {

class BusinessRegistrationView : public QWidget {
    Q_OBJECT
public:
    explicit BusinessRegistrationView(QWidget* parent = nullptr);
};

}  // namespace kemora::business_registration
