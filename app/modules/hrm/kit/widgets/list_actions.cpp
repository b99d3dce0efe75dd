/*
 * Supplies the actions above a record list and the way from a list to its editor. addRefreshAndNew
 * builds on newRecordButton, which can also be used alone; the callbacks are moved into the
 * buttons. openRecordEditor is separate and can serve as the body of such a callback.
 */
#include "app/modules/hrm/kit/widgets/list_actions.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"

#include <QBoxLayout>
#include <QJsonObject>

namespace kemora::hrm_kit {

IconButtonV2* newRecordButton(std::function<void()> onTap, const QString& name, QWidget* parent) {
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = std::move(onTap),
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 6},
                                 parent);
    add->setObjectName(name);
    return add;
}

void addRefreshAndNew(QBoxLayout* actions, QWidget* parent, std::function<void()> refresh, std::function<void()> onNew,
                      const QString& newName) {
    auto* button = new RefreshButtonMobile(std::move(refresh), parent);
    button->setObjectName(QStringLiteral("refreshButton"));
    actions->addWidget(button);
    actions->addWidget(newRecordButton(std::move(onNew), newName, parent));
}

void openRecordEditor(const QString& route, const QJsonObject* record) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QVariant arguments;
    // The editor gets the route, true and a copy of the JSON, so the record need not outlive this
    // call. For a new record the argument stays an invalid QVariant.
    if (record) arguments = QVariantList{route, true, *record};
    auto task = nav->pushNamed(route, arguments);
    // Nothing here waits for the pushed page or uses its result.
    Q_UNUSED(task);
}

}  // namespace kemora::hrm_kit
