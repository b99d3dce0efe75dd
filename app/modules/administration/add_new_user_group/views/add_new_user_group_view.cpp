#include "app/modules/administration/add_new_user_group/views/add_new_user_group_view.h"

#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kemora::add_new_user_group {

namespace {

QWidget* userGroupForm(bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Add New User Group"));
    s.page->setObjectName(small ? QStringLiteral("AddNewUserGroupSmall")
                                : QStringLiteral("AddNewUserGroupLargeScreenView"));
    auto* form = new QWidget(s.page);
    auto* column = new QVBoxLayout(form);
    const int side = small ? 10 : 50;
    column->setContentsMargins(side, 16, side, 16);
    auto* title = new CustomInputFormField({.hintText = QStringLiteral("Enter Activity Title")});
    title->setObjectName(QStringLiteral("groupTitle"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title, {.isRequired = true}), 1);
    if (!small) titleRow->addStretch(2);
    column->addLayout(titleRow);
    auto* description = new QPlainTextEdit;
    description->setObjectName(QStringLiteral("groupDescription"));
    description->setPlaceholderText(QStringLiteral("..."));
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 5 + 16);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description));
    auto* save = new SaveButton(QStringLiteral("Save"), [] {});
    save->setObjectName(QStringLiteral("saveUserGroup"));
    column->addWidget(save, 0, Qt::AlignLeft);
    column->addStretch(1);
    s.body->addWidget(form, 1);
    return s.page;
}

}  // namespace

AddNewUserGroupView::AddNewUserGroupView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewUserGroupView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return userGroupForm(false); }, {}, [] { return userGroupForm(true); }, this));
}

}  // namespace kemora::add_new_user_group
