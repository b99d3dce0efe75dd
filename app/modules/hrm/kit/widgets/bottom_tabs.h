// The bottom bar of the HRM pages on a narrow window: a strip in the navigation bar's colour whose
// tabs share its width evenly.
#pragma once

#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace kemora::hrm_kit {

struct BottomTabs {
    QWidget* strip = nullptr;
    QHBoxLayout* row = nullptr;
};

// The strip named `name`; the caller adds it to its page.
BottomTabs bottomTabs(const QString& name, QWidget* parent);
// A flat tab named `name` captioned `caption`, added at the end of the strip.
QToolButton* addBottomTab(const BottomTabs& tabs, const QString& name, const QString& caption);

}  // namespace kemora::hrm_kit
