// The page of "/auth": the saved sessions of this machine, "Add Account", and the rename dialog.
#pragma once

#include <QWidget>

class QHBoxLayout;

namespace kemora {

class AuthController;

}  // namespace kemora

namespace kemora::auth {

class UsersSessionView : public QWidget {
    Q_OBJECT
public:
    explicit UsersSessionView(QWidget* parent = nullptr);
};

class UsersSessionLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit UsersSessionLargeScreenView(AuthController* c, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    AuthController* m_c;
    QWidget* m_card = nullptr;
};

class UsersSessionSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit UsersSessionSmallScreenView(AuthController* c, QWidget* parent = nullptr);

private:
    void rebuild();
    AuthController* m_c;
    QWidget* m_card = nullptr;
    QHBoxLayout* m_row = nullptr;  // the card between two stretches
};

// The card height of the large layout: 450, or 75 % of the window when more than 3 sessions.
int sessionCardHeight(int sessionCount, int windowHeight);
// Opens the rename dialog of row `index`.
void openRenameDialog(AuthController* c, int index, bool small);

}  // namespace kemora::auth
