/*
 * Factory functions for the recurring pieces of a page: a barred page, scrolled card columns and
 * the card frame itself. Each builds its widgets, hands them to Qt's parent ownership and returns
 * plain pointers to the places the caller fills. The structs own nothing, so their pointers are
 * valid only as long as the widgets they point into. Cards go into the returned `cards` layout,
 * which sits above a stretch that keeps them at the top.
 */
#include "app/widgets/page_scaffold.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/top_bars.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

PageScaffold makePageScaffold(const QString& title, QWidget* parent, bool centreTitle, bool showBack) {
    PageScaffold s;
    s.page = new QWidget(parent);
    s.page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(s.page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(s.page);
    bar->setObjectName(QStringLiteral("pageBar"));
    bar->setFixedHeight(56);
    // The selector names the bar, so the line under it is not drawn on the button and the label
    // inside.
    bar->setStyleSheet(
        QStringLiteral("#pageBar { border-bottom: 1px solid %1; }").arg(appBarLineColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 12, 4);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22, std::nullopt, bar);
    back->setObjectName(QStringLiteral("back"));
    // The back gesture: a page that guards its unsaved entries asks first.
    QObject::connect(back, &QPushButton::clicked, s.page, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    auto* label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("pageTitle"));
    QFont f = label->font();
    f.setPointSize(15);
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    row->addWidget(back);
    // A hidden widget takes no room in the layout, so the title moves up to the bar's left margin.
    back->setVisible(showBack);
    // Centred means centred between the back button and the actions, so wide actions shift the
    // title to the left. When not centred, the label takes the stretch itself and thereby pushes
    // the actions to the right end.
    if (centreTitle) row->addStretch(1);
    row->addWidget(label, centreTitle ? 0 : 1);
    if (centreTitle) row->addStretch(1);
    // Handed over empty: the caller adds its buttons later, and they appear at the end of the bar.
    s.actions = new QHBoxLayout;
    s.actions->setSpacing(8);
    row->addLayout(s.actions);
    column->addWidget(bar);

    s.body = new QVBoxLayout;
    s.body->setContentsMargins(12, 12, 12, 12);
    column->addLayout(s.body, 1);
    return s;
}

CardColumn makeCardColumn(const QString& objectName, const QString& title, QWidget* parent) {
    CardColumn c;
    c.scroll = new QScrollArea(parent);
    c.scroll->setObjectName(objectName);
    c.scroll->setFrameShape(QFrame::NoFrame);
    c.scroll->setWidgetResizable(true);
    // Created without a parent, since setWidget() below gives it to the scroll area, which then
    // owns it.
    c.body = new QWidget;
    auto* column = new QVBoxLayout(c.body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    if (!title.isEmpty()) column->addWidget(new CustomText(title, {.size = 18, .weight = 600}, c.body));
    c.cards = new QVBoxLayout;
    c.cards->setSpacing(10);
    column->addLayout(c.cards);
    // Stays below the cards added later, because those go into the inner layout and not into this
    // column.
    column->addStretch(1);
    c.scroll->setWidget(c.body);
    return c;
}

QFrame* makeListCard(const QString& objectName, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(objectName);
    // The object name becomes the style's selector, so the border and background apply to the card
    // and not to the labels in it. The name must therefore be usable as a style sheet id, without
    // spaces, and renaming the card afterwards would drop its look.
    card->setStyleSheet(
        QStringLiteral("#%1 { border: 1px solid %2; border-radius: 10px; background: %3; }")
            .arg(objectName, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb),
                 (getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name(QColor::HexArgb)));
    return card;
}

// Adds two items to `body`: the scroll area, which takes the stretch, and the button's row under
// it. Cards need the returned `list` as their parent.
FabCardColumn addFabCardColumn(QVBoxLayout* body, QWidget* page, FabOptions fab) {
    const ScrollingColumn pane = scrollingColumnToFill({.parent = page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    outer->setContentsMargins(10, 8, 10, 0);
    auto* cards = new QVBoxLayout;
    cards->setSpacing(10);
    outer->addLayout(cards);
    outer->addSpacing(60);  // the last card stays clear of the floating button
    outer->addStretch(1);
    scroll->setWidget(list);
    body->addWidget(scroll, 1);
    // Only the onAdd member is moved out of `fab`; its tooltip, name and margins are still read
    // here and below.
    auto* button = new RoundedIconButton(IconKind::add,
                                         {.circleColor = ThemeHelper::primaryColor(),
                                          .iconSize = 22,
                                          .padding = 14,
                                          .onTap = std::move(fab.onAdd),
                                          .tooltip = fab.tooltip},
                                         page);
    button->setObjectName(fab.objectName);
    auto* row = new QHBoxLayout;
    // All-zero margins count as not set, so a caller cannot ask for a row with no margins through
    // this option.
    if (!fab.rowMargins.isNull()) row->setContentsMargins(fab.rowMargins);
    row->addStretch(1);
    row->addWidget(button);
    body->addLayout(row);
    return {scroll, list, cards};
}

}  // namespace kemora
