// The account button at the right of the staff portal's small top bar: a 32-wide circle with a user
// mark that opens the account menu 50 below itself ("Notifications", the theme switch, "Settings",
// "Logout").
#pragma once

#include <QAbstractButton>

class QMenu;

namespace kemora::hrm_myportal_landing {

class HrmMyPortalAppBarAccountButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HrmMyPortalAppBarAccountButton(QWidget* parent = nullptr);

    // The menu as it would open now (the theme entry names the theme the user would switch to).
    QMenu* buildMenu(QWidget* parent);
    static QStringList entryCaptions();

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override { return {32, 32}; }
};

}  // namespace kemora::hrm_myportal_landing
