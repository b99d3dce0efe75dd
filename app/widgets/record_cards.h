// Display cards of records: the customer of a document with quick actions, and the business's
// activity log as a timeline grouped by day.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/platform/rx.h"

#include <QWidget>

class QMenu;

namespace kemora {

using activity_log_model::ActivityLogModel;

// The customer with call, copy, WhatsApp and a "Ledger" menu; a small and a large layout.
class CustomerDetailsCard : public QWidget {
    Q_OBJECT
public:
    explicit CustomerDetailsCard(AccountModel account, QWidget* parent = nullptr);
    QMenu* moreMenu() const { return m_more; }

private:
    AccountModel m_account;
    QMenu* m_more;
};

// The activity log grouped by day: a timeline on large windows, headed lists on small ones.
// Rebuilt whenever the list changes.
class ActivityLogsWidgetV2 : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogsWidgetV2(const RxList<ActivityLogModel>* logs, QWidget* parent = nullptr);
};

class ActivityLogsWidgetLargeScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogsWidgetLargeScreen(const RxList<ActivityLogModel>* logs, QWidget* parent = nullptr);

private:
    void rebuild();
    const RxList<ActivityLogModel>* m_logs;
};

class ActivityLogsWidgetSmallScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogsWidgetSmallScreen(const RxList<ActivityLogModel>* logs, QWidget* parent = nullptr);

private:
    void rebuild();
    const RxList<ActivityLogModel>* m_logs;
};

}  // namespace kemora
