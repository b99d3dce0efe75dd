/*
 * Provides the shell around a statement: a permission-checked page that switches layouts by width,
 * a scrolling card with a loading indicator, and the locations filter. The selected locations live
 * in a list owned by the caller and passed by pointer, shared by the picker button and the chips.
 * Filter callbacks run only while the owner object exists.
 */
#include "app/modules/statements/kit/views/statement_frame.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::statements_kit {

QWidget* statementBody(QWidget* content, const Rx<bool>& loading, const QString& name) {
    auto* body = new QWidget;
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(name + QStringLiteral("Card"));
    // The rule is tied to the object name so that the border and background do not spread to child
    // widgets; the name therefore has to be set first and be usable as a selector, as in
    // "salesCard" for "sales". HexArgb keeps the border colour's alpha, which a plain name()
    // drops.
    card->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                            .arg(card->objectName(),
                                 getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name(),
                                 getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(10, 10, 10, 10);
    const ScrollingColumn pane = scrollingColumnToFill({.horizontalBar = Qt::ScrollBarAlwaysOff});
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* innerColumn = pane.column;
    // The viewport and the inner widget paint their own background, so both are made transparent
    // to let the card's colour through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget{background:transparent;}"));
    innerColumn->setContentsMargins(0, 0, 0, 0);
    innerColumn->addWidget(content);
    innerColumn->addStretch(1);
    scroll->setWidget(inner);
    cardColumn->addWidget(scroll);
    stack->addWidget(card, 0, 0);
    // The loading card covers the body while a load runs.
    auto* spinner = new CustomLoading;
    spinner->setObjectName(name + QStringLiteral("Loading"));
    // Sharing cell 0, 0 with the card and being added after it puts the spinner on top of the
    // content.
    stack->addWidget(spinner, 0, 0, Qt::AlignCenter);
    QPointer<CustomLoading> l(spinner);
    // Only the address is kept, so the caller's loading value must outlive the spinner's
    // subscription.
    const Rx<bool>* flag = &loading;
    loading.subscribe(spinner, [l, flag] {
        if (l) l->setVisible(flag->value());
    });
    // Sets the starting state, in case a load is already running when the body is built.
    spinner->setVisible(loading.value());
    return body;
}

void openStatementLocationsFilter(QObject* owner, RxList<MultiSelectItem>* selected, std::function<void()> onFilter,
                                  std::function<void()> onReset) {
    // The owner is checked when the panel is built and again on apply and on reset, as it may go
    // away while the panel is open. Without an owner the panel has no location fields and its
    // buttons call nothing.
    QPointer<QObject> alive(owner);
    openFilterSideDialogue([alive, selected, onFilter, onReset]() -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        if (alive) {
            column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"), locationsButton(alive, selected)));
            column->addWidget(reportChips(selected, QStringLiteral("locationChips")));
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            column->addWidget(divider);
        }
        column->addStretch(1);
        return closingFilterPanel(
            body,
            [alive, onFilter] {
                if (alive) onFilter();
            },
            [alive, onReset] {
                if (alive) onReset();
            });
    });
}

QWidget* locationsButton(QObject* owner, RxList<MultiSelectItem>* selected) {
    QPointer<QObject> alive(owner);
    auto* locations = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                        .onTap =
                                            [alive, selected] {
                                                // The callback is deliberately empty: the picker is
                                                // given the selected list itself, and the value
                                                // passed back is not used here.
                                                if (alive) showMultiLocationFilter(selected, [](const QVariant&) {});
                                            },
                                        .title = QStringLiteral("Locations"),
                                        .icon = IconKind::location,
                                        .gap = 4});
    locations->setObjectName(QStringLiteral("locationsButton"));
    return locations;
}

// Installs a layout on view, so view must not have one yet; Qt refuses a second. The layout
// function is copied into both builders because the reference may not outlast this call.
void statementPage(QWidget* view, const QStringList& permissions, const std::function<QWidget*(bool small)>& layout) {
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([layout] { return layout(false); }, {}, [layout] { return layout(true); });
    column->addWidget(new PermissionCheckerView(permissions, switcher, true, view));
}

}  // namespace kemora::statements_kit
