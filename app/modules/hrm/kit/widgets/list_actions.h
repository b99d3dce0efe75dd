// The bar of the HRM record lists: refresh, then "New" (the primary-coloured button with a plus), and
// the editor a list opens on a record or on none.
#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QJsonObject;
class QWidget;

namespace kemora {
class IconButtonV2;
}

namespace kemora::hrm_kit {

// The "New" button named `name`.
IconButtonV2* newRecordButton(std::function<void()> onTap, const QString& name, QWidget* parent = nullptr);
// The refresh button ("refreshButton") calling `refresh`, then "New" named `newName` calling `onNew`.
void addRefreshAndNew(QBoxLayout* actions, QWidget* parent, std::function<void()> refresh, std::function<void()> onNew,
                      const QString& newName);
// Pushes the editor at `route`: on `record` (the route, "edit", the record's JSON) or, without one, empty.
void openRecordEditor(const QString& route, const QJsonObject* record);

}  // namespace kemora::hrm_kit
