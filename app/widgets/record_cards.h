// Display cards of records: the customer of a document with quick actions, and the business's
// activity log as a timeline grouped by day.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/platform/rx.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

class QMenu;
class QScrollBar;
class QVBoxLayout;

namespace kemora {

using activity_log_model::ActivityLogModel;

// One day of the activity log: the day and the indexes of its entries, in list order.
struct DayGroupRows {
    QDate day;
    QList<int> rows;
};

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

// What both layouts share: the entries grouped once per change of the list, and the cards built a
// batch at a time as the enclosing scroll area nears its end, so a page of a thousand entries
// builds only the cards in and just below the view. Without a scroll area around it, all are built.
class ActivityLogsList : public QWidget {
    Q_OBJECT
public:
    int builtCards() const { return m_built; }

protected:
    ActivityLogsList(const RxList<ActivityLogModel>* logs, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void rebuild();
    // Adds the heading of group `group` (its first card follows); then each card of it.
    virtual void addHeading(int group) = 0;
    virtual void addCard(int group, const ActivityLogModel& log) = 0;
    QVBoxLayout* column() const;
    const RxList<ActivityLogModel>* m_logs;
    QList<DayGroupRows> m_groups;

private:
    void startBuilding();
    void buildMore(int cards);
    void watchScrollArea();
    void nearEnd();
    int m_group = 0;
    int m_row = 0;
    int m_built = 0;
    bool m_pending = false;
    bool m_startPending = false;
    QPointer<QScrollBar> m_bar;
};

class ActivityLogsWidgetLargeScreen : public ActivityLogsList {
    Q_OBJECT
public:
    explicit ActivityLogsWidgetLargeScreen(const RxList<ActivityLogModel>* logs, QWidget* parent = nullptr);

protected:
    void addHeading(int group) override;
    void addCard(int group, const ActivityLogModel& log) override;

private:
    QVBoxLayout* m_cards = nullptr;
};

class ActivityLogsWidgetSmallScreen : public ActivityLogsList {
    Q_OBJECT
public:
    explicit ActivityLogsWidgetSmallScreen(const RxList<ActivityLogModel>* logs, QWidget* parent = nullptr);

protected:
    void addHeading(int group) override;
    void addCard(int group, const ActivityLogModel& log) override;
};

}  // namespace kemora
