/*
 * Builds the leads screen from fixed widgets in two forms. The large one has its filter fields in
 * a row above the table; the small one shows a sample card and opens the same kinds of fields in a
 * bottom sheet. The buttons for a new lead share one navigation function, and the builders go to a
 * ResponsiveWidget as plain function pointers since they need no state. No controller is read or
 * changed here.
 */
#include "app/modules/crm/leads/views/leads_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/views/fixed_screen_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::leads {

namespace {

// Without a navigator the tap does nothing, so the layouts can be built before one exists.
void openAddLead() {
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/add-lead")));
}

QWidget* chip(const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // HexArgb writes the alpha first, a form Qt style sheets accept: 0xFF3BCF88 becomes #ff3bcf88.
    // The plain name() would drop the alpha.
    label->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 2px 10px;")
                             .arg(color.name(QColor::HexArgb)));
    return label;
}

QWidget* iconLine(IconKind icon, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* glyph = new QLabel(row);
    // The icon is 14 in size and drawn for the row's pixel ratio, so it stays sharp on dense
    // screens. The ratio is read once, when the line is built.
    glyph->setPixmap(iconPixmap(icon, QColor(Qt::gray), 14, row->devicePixelRatioF()));
    line->addWidget(glyph);
    // The text takes all the width the glyph leaves, so the glyphs of several lines stand in one
    // column.
    line->addWidget(new CustomText(text, {.size = 13}, row), 1);
    return row;
}

void filterSheet() {
    // The sheet gets a function that makes its widgets, not the widgets themselves. They are
    // created without a parent and handed over in the returned list, whose order runs from the
    // handle down to the buttons.
    customBottomSheetMobile([] {
        auto* handle = new QFrame;
        handle->setFixedSize(100, 5);
        handle->setStyleSheet(QStringLiteral("background: #C8C8C8; border-radius: 2px;"));
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        auto* reset = new IconButtonV2({.bgColor = Qt::transparent,
                                        .titleColor = QColor::fromRgba(0xFFF6761Au),
                                        .onTap =
                                            [] {
                                                // Goes back through the navigator, so the button
                                                // needs no pointer to the sheet it stands in.
                                                if (Navigator* nav = Navigator::instance()) nav->back();
                                            },
                                        .title = QStringLiteral("Reset"),
                                        .showBorder = true,
                                        .borderColor = QColor::fromRgba(0xFFF6761Au)});
        reset->setObjectName(QStringLiteral("leadsFilterReset"));
        auto* filter = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .title = QStringLiteral("Filter"),
                                         .icon = IconKind::filter,
                                         .gap = 5});
        // The stretches share the width one to two: with 300 to share, the first button gets 100
        // and the second 200.
        row->addWidget(reset, 1);
        row->addWidget(filter, 2);
        return QList<QWidget*>{
            handle, crm_kit::fixedField(QString(), QStringLiteral("Search.."), false),
            crm_kit::fixedChoice(QString(), QStringLiteral("Select Status"), crm_kit::leadFilterStatuses(), false),
            crm_kit::fixedChoice(QString(), QStringLiteral("Select Priority"), crm_kit::leadFilterPriorities(), false),
            buttons};
    });
}

QWidget* largeLayout() {
    PageScaffold s = makePageScaffold(QStringLiteral("Leads"));
    s.page->setObjectName(QStringLiteral("LeadsLargeScreenView"));
    auto* add = new IconButtonV2({.bgColor = Qt::transparent,
                                  .onTap = &openAddLead,
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 5,
                                  .showBorder = true},
                                 s.page);
    add->setObjectName(QStringLiteral("newLead"));
    s.actions->addWidget(add);
    // The frame is the parent of its fields and buttons, so they are destroyed with it.
    auto* filters = new QFrame(s.page);
    filters->setObjectName(QStringLiteral("leadsFilterBox"));
    auto* row = new QHBoxLayout(filters);
    // Stretches 2, 1 and 1 go to the search field and the two choices, while the buttons have none
    // and keep their own width. If 800 is left beside the buttons, the fields get 400, 200 and
    // 200.
    row->addWidget(crm_kit::fixedField(QString(), QStringLiteral("Search.."), false, filters), 2);
    row->addWidget(
        crm_kit::fixedChoice(QString(), QStringLiteral("Status"), crm_kit::leadFilterStatuses(), false, filters), 1);
    row->addWidget(
        crm_kit::fixedChoice(QString(), QStringLiteral("Priyority"), crm_kit::leadFilterPriorities(), false, filters),
        1);
    row->addWidget(new IconButtonV2({.bgColor = QColor::fromRgba(0xFFF6761Au),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .title = QStringLiteral("Reset"),
                                     .icon = IconKind::refresh,
                                     .gap = 5},
                                    filters));
    row->addWidget(new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 5},
                                    filters));
    // Made without a parent: s.body takes it over below. The stretch at its end takes the spare
    // height, so the filters and the table stay together at the top.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 10, 20, 10);
    body->addWidget(filters);
    body->addWidget(crm_kit::headerOnlyTable(
        {QStringLiteral("Client Name"), QStringLiteral("Email"), QStringLiteral("Phone Number"),
         QStringLiteral("Address"), QStringLiteral("Status"), QStringLiteral("Priority")},
        {2, 2, 2, 2, 2, 2, 1}, s.page));
    body->addStretch(1);
    s.body->addLayout(body, 1);
    return s.page;
}

QWidget* smallLayout() {
    PageScaffold s = makePageScaffold(QStringLiteral("Leads"));
    s.page->setObjectName(QStringLiteral("LeadsMobileView"));
    s.actions->addWidget(new RefreshButtonMobile({}, s.page));
    // Only the function's address is passed, so the sheet's content is built on a tap and not with
    // the page.
    auto* filter = new FilterButtonMobile(&filterSheet, IconKind::filter, s.page);
    filter->setObjectName(QStringLiteral("leadsFilter"));
    s.actions->addWidget(filter);
    auto* card = new QFrame(s.page);
    card->setObjectName(QStringLiteral("sampleLeadCard"));
    // The selector keeps the border on this frame. A rule without it would also reach the widgets
    // inside, and each label in the card could get a border of its own.
    card->setStyleSheet(QStringLiteral("#sampleLeadCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    // The stretch of 1 gives this line the free width and pushes the edit button to the card's
    // right edge.
    top->addWidget(iconLine(IconKind::user, QStringLiteral("Client name"), card), 1);
    top->addWidget(new RoundedIconButton(
        IconKind::edit,
        {.iconColor = Qt::white, .circleColor = QColor::fromRgba(0xFFF6761Au), .iconSize = 14, .padding = 6}, card));
    column->addLayout(top);
    column->addWidget(iconLine(IconKind::mail, QStringLiteral("meera.nair@example.com"), card));
    column->addWidget(iconLine(IconKind::phone, QStringLiteral("9847012345"), card));
    column->addWidget(iconLine(IconKind::location, QStringLiteral("Kochi"), card));
    auto* status = new QHBoxLayout;
    status->addWidget(new CustomText(QStringLiteral("Status:"), {.size = 13}, card));
    status->addWidget(chip(QStringLiteral("Pending"), ThemeHelper::primaryColor(), card));
    // Without this stretch the spare width would be shared out between the caption and the chip,
    // and the chip's background would grow with it.
    status->addStretch(1);
    column->addLayout(status);
    auto* priority = new QHBoxLayout;
    priority->addWidget(new CustomText(QStringLiteral("Priority:"), {.size = 13}, card));
    priority->addWidget(chip(QStringLiteral("High"), QColor::fromRgba(0xFF3BCF88u), card));
    priority->addStretch(1);
    column->addLayout(priority);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(card);
    // Placed between card and button, it takes the spare height and so holds the card at the top
    // and the button at the bottom.
    body->addStretch(1);
    auto* fab = new RoundedIconButton(IconKind::add,
                                      {.iconColor = Qt::white,
                                       .circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 16,
                                       .onTap = &openAddLead},
                                      s.page);
    fab->setObjectName(QStringLiteral("addLeadButton"));
    // The alignment keeps the button at its own size on the right; without it the layout would
    // offer it the full width.
    body->addWidget(fab, 0, Qt::AlignRight);
    s.body->addLayout(body, 1);
    return s.page;
}

}  // namespace

LeadsView::LeadsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeadsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The large builder comes first and the small one last, with the slot between them left empty.
    // Zero margins let the page reach the view's edges.
    column->addWidget(new ResponsiveWidget(&largeLayout, {}, &smallLayout, this));
}

}  // namespace kemora::leads
