#pragma once

#include <QWidget>

namespace kemora::help_support {

// The "Tickets" page of the small layout: a card, the create banner, the filter and fifteen cards,
// each opening the ticket's conversation.
class TicketsSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit TicketsSmallScreenView(QWidget* parent = nullptr);
};

// The bodies of the side dialog of "Create Ticket": the service form adds the day strip. Neither
// keeps nor sends anything; "Create Ticket" has no action.
class CreateSupportTicketView : public QWidget {
    Q_OBJECT
public:
    explicit CreateSupportTicketView(QWidget* parent = nullptr);
};

class CreateServiceTicketView : public QWidget {
    Q_OBJECT
public:
    explicit CreateServiceTicketView(QWidget* parent = nullptr);
};

// One sample ticket on one page: the list, the conversation and the activity.
class TicketDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit TicketDetailsView(QWidget* parent = nullptr);
};

// The small layout's ticket conversation; its "Activity" button opens the activity page.
class TicketChatSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit TicketChatSmallScreenView(QWidget* parent = nullptr);
};

class TicketActivitySmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit TicketActivitySmallScreenView(QWidget* parent = nullptr);
};

}  // namespace kemora::help_support
