// The More page's eight groups of entries; fixed for the controller's life.
#pragma once

#include "app/platform/controller.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace kemora {

struct MoreListModel {
    QString title;
    QString icon;                    // the name of the entry's icon; none for a group
    QList<MoreListModel> children;   // a group's entries
    QString route;                   // opened by name on the top-level navigation
    std::function<QWidget*()> page;  // opened directly when there is no route
};

class MoreController : public Controller {
    Q_OBJECT
public:
    explicit MoreController(QObject* parent = nullptr);

    QList<MoreListModel> items;

    // Opens an entry above the shell: its route by name, else its page.
    static void open(const MoreListModel& entry);
};

}  // namespace kemora
