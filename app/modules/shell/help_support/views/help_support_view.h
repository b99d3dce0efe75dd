#pragma once

#include <QWidget>

namespace kemora {
class HelpSupportController;
}

namespace kemora::help_support {

class ShakeWidget;

// Page of "/help-support": sample tickets, the ticket-type chooser with "Create Ticket", questions
// and the support contact. The large layout from 768 wide; below it three tabs.
class HelpSupportView : public QWidget {
    Q_OBJECT
public:
    explicit HelpSupportView(QWidget* parent = nullptr);
};

class HelpSupportLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit HelpSupportLargeScreenView(QWidget* parent = nullptr);
};

// The page of the selected tab over a bar of "Home", "Tickets" and "Faqs".
class HelpSupportSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit HelpSupportSmallScreenView(QWidget* parent = nullptr);
};

class HelpSupportSmallScreenHome : public QWidget {
    Q_OBJECT
public:
    explicit HelpSupportSmallScreenHome(QWidget* parent = nullptr);
};

class FaqSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FaqSmallScreenView(QWidget* parent = nullptr);
};

// The two radio buttons "Support" and "Service" in their shake; `buttonWidth` 0 shares the width.
ShakeWidget* makeTicketTypeChooser(HelpSupportController* c, int buttonWidth, QWidget* parent);

}  // namespace kemora::help_support
