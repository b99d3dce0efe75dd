// The fixed value lists that many screens share: device and account types, repair status types,
// the GST state codes, production and project statuses, order types, the WhatsApp placeholders of
// the repair desk, the named colours of repair statuses. (The theme presets are in constant/theme_list.) Each text is
// the value stored in records and sent to the server. Built once at first use, never changed.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kemora {

struct WhatsappTemplateValueModel {
    QString value;  // the placeholder put into the message, e.g. "$phone"
    QString title;  // its label
};

struct ColorPalette {
    QString name;   // shown in the drop-down
    QString color;  // RRGGBB, six lower-case hex digits, stored in the repair status
};

const QStringList& deviceTypeList();
const QStringList& accountTypes();
const QStringList& repairStatusTypes();
// GST state code ("01" … "97") → state name, in this order.
const QList<QPair<QString, QString>>& indianStateList();
const QStringList& productionVoucherStatusList();
const QStringList& projectPriorityList();
const QStringList& projectStatusList();
const QStringList& orderTypesList();
const QList<WhatsappTemplateValueModel>& whatsappTemplateValue();
const QList<ColorPalette>& colorList();

// The state names whose lower case contains `typed` in lower case, in map order; none for "".
QStringList filterStateNames(const QString& typed);
// The code of the first state whose name equals `name` exactly; empty when none does.
QString stateCodeOf(const QString& name);

}  // namespace kemora
