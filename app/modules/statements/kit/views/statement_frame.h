// What the statement screens share: the body card with its loading cover, and the "Filter" side panel
// over the locations.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace kemora::statements_kit {

// The body of a statement screen: a card as high as the window scrolling `content`, covered by the
// loading card while `loading` holds; `name` prefixes the objects' names ("<name>Card", "<name>Loading").
QWidget* statementBody(QWidget* content, const Rx<bool>& loading, const QString& name);
// The "Filter" side panel of the statements: the "Locations" picker over `selected` and its chips;
// "Filter" and "Reset" close the panel, then run their action while `owner` lives.
void openStatementLocationsFilter(QObject* owner, RxList<MultiSelectItem>* selected, std::function<void()> onFilter,
                                  std::function<void()> onReset);
// "Locations" ("locationsButton"): the choice of the locations in `selected`, while `owner` lives.
QWidget* locationsButton(QObject* owner, RxList<MultiSelectItem>* selected);
// Lays out `view` as a statement page: `layout(small)` (the large one from 768 wide) behind the gate
// of `permissions`.
void statementPage(QWidget* view, const QStringList& permissions, const std::function<QWidget*(bool small)>& layout);

}  // namespace kemora::statements_kit
