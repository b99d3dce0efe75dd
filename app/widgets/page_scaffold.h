// The frame of a plain page: a top bar (back, title, actions at the right) over a body.
#pragma once

#include <QMargins>
#include <QString>
#include <functional>

class QFrame;
class QHBoxLayout;
class QScrollArea;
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

// A narrow page's list of cards: a scrolled column with `title` (none when empty) over the box the
// cards go in, the rest of the height left empty.
struct CardColumn {
    QScrollArea* scroll = nullptr;
    QWidget* body = nullptr;  // the cards' parent
    QVBoxLayout* cards = nullptr;
};
CardColumn makeCardColumn(const QString& objectName, const QString& title, QWidget* parent = nullptr);
// A settings page's list on narrow windows: a scrolled column of cards filling the rest of `body`,
// kept clear of the floating add button ("+" on the primary colour) in a row under it.
struct FabCardColumn {
    QScrollArea* scroll = nullptr;
    QWidget* list = nullptr;  // the cards' parent
    QVBoxLayout* cards = nullptr;
};
struct FabOptions {
    std::function<void()> onAdd;
    QString tooltip;
    QString objectName;
    QMargins rowMargins;  // the button's row (none: the layout's own)
};
FabCardColumn addFabCardColumn(QVBoxLayout* body, QWidget* page, FabOptions fab);
// One card of such a list: a rounded, outlined frame on the theme's card colour.
QFrame* makeListCard(const QString& objectName, QWidget* parent);

}  // namespace kemora
