// The designers' screen layout (both template generations): three panes side by side (tree, preview,
// properties) at 0.3, 0.4 and 0.3 of the width until the user drags a separator, and the two-part
// "PDF" / "Edit" toggle of the bar.
#pragma once

#include "app/platform/rx.h"

#include <QSplitter>
#include <functional>

namespace kemora::studios_kit {

class StudioPanes : public QSplitter {
    Q_OBJECT
public:
    StudioPanes(QWidget* tree, QWidget* preview, QWidget* properties, QWidget* parent = nullptr);
    bool userSized() const { return m_userSized; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_userSized = false;
};

// "PDF" (0) | "Edit" (1): the current one of `tab` in the primary colour; a tap calls `onTap`.
QWidget* studioTabToggle(const Rx<int>& tab, std::function<void(int)> onTap, QWidget* parent = nullptr);

}  // namespace kemora::studios_kit
