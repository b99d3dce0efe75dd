// Which collapsible groups of the designers' property panels are open: kept per place ("" the
// properties pane) for the element that place shows, so that the rebuilds of one element (after a
// tick or a choice) keep them open. A selection, and each new designer, starts them closed.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace kemora::studios_kit::panel {

struct OpenGroups {
    QString nodeId;
    QSet<QString> open;  // "<node id>\n<group path>"
};
inline QHash<QString, OpenGroups> openGroups;

// A node selected in the properties pane: every group of its panel starts closed.
inline void forgetOpenGroups() {
    openGroups.remove(QString());
}
// A designer opened: no place keeps a group open from an earlier one.
inline void forgetAllOpenGroups() {
    openGroups.clear();
}

}  // namespace kemora::studios_kit::panel
