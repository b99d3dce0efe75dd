// The project group's and the project stage's form: the cost masters' form under the master's own
// titles, saved by the master's controller, asking before it is left with typed data.
#pragma once

#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kemora::projects_kit {

struct MasterFormTitles {
    QString add;   // "Add New Project Group"
    QString edit;  // "Edit Project Group"
    QString card;  // "Project Group Information"
};

template <class Form>
QWidget* masterFormView(Form* form, const MasterFormTitles& titles) {
    QPointer<Form> c(form);
    QWidget* page = statements_kit::costFormView(
        {.title = c->isEditMode() ? titles.edit : titles.add,
         .cardTitle = titles.card,
         .cardSubtitle = QStringLiteral("Please fill in the information below, Required *"),
         .nameTitle = QStringLiteral("Name"),
         .name = &c->name,
         .description = &c->description,
         .onSave = [c] {
             if (c) fire(c->saveHandler());
         }});
    Navigator::setBackGuard(page, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    return page;
}

}  // namespace kemora::projects_kit
