// The permission gate in front of a screen, and the notice of screens that have no small layout.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QStackedLayout;

namespace kemora {

template <class T>
class Rx;

// Shows `child` when the signed-in user is an administrator or the role holds any of `permissions`
// (an empty list: administrators only), else the "Access Denied" page. It decides again whenever the
// user or the working location changes.
class PermissionCheckerView : public QWidget {
    Q_OBJECT
public:
    PermissionCheckerView(QStringList permissions, QWidget* child, bool showBackButton = false,
                          QWidget* parent = nullptr);
    bool isGranted() const;
    QWidget* child() const { return m_child; }
    QWidget* deniedPage() const { return m_denied; }

    // "Reach out to your admin @<contact> for assistance and request the necessary permissions for the
    // section."; without a contact number the "@" part is left out.
    static QString contactLine(const QString& contactNo);

private:
    void decide();
    void buildDeniedPage();

    QStringList m_permissions;
    QWidget* m_child;
    QWidget* m_denied;  // its contents made when first shown
    bool m_showBackButton;
    QLabel* m_contact = nullptr;
    QStackedLayout* m_stack;
};

// Fills `page` with a gate whose permissions follow an edit mode ("Add Sale" against "Edit Sale"):
// whenever `isEdit` flips, the gate and the screen behind it are made again.
void gateByEditMode(QWidget* page, const Rx<bool>& isEdit, std::function<QStringList(bool isEdit)> permissions,
                    std::function<QWidget*()> screen);

// "Switch Desktop for Full Functionality" with a "Back" button that closes the current page. A page
// with nothing below it (a root page) runs `withoutPageBelow` instead, where the owner has a sound way
// out; without one, Back leaves the root page in place.
class SwitchToDesktopModView : public QWidget {
    Q_OBJECT
public:
    explicit SwitchToDesktopModView(bool hideAppBar = false, QWidget* parent = nullptr,
                                    std::function<void()> withoutPageBelow = {});
};

}  // namespace kemora
