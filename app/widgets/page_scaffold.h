// The frame of a plain page: a top bar (back, title, actions at the right) over a body.
#pragma once

#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace kemora {

struct PageScaffold {
    QWidget* page = nullptr;
    QHBoxLayout* actions = nullptr;  // the bar's right end
    QVBoxLayout* body = nullptr;
};

// `centreTitle`: the title in the middle of the bar, else after the back button. `showBack` false
// for a page inside the shell, which the shell's own navigation leaves.
PageScaffold makePageScaffold(const QString& title, QWidget* parent = nullptr, bool centreTitle = false,
                              bool showBack = true);

}  // namespace kemora
