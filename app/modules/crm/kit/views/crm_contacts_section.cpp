/*
 * Shows the controller's contacts as a grid with a pager on wide windows and as cards on narrow
 * ones. User actions become calls on the controller, and the results come back through its
 * observable fields, which the widgets subscribe to. The selection lives both in the grid's ticks
 * and in the controller's selectedIds; a shared flag keeps the two from echoing each other while
 * they are brought in line. Sorting is also passed on: a changed sort makes the controller load
 * again.
 */
#include "app/modules/crm/kit/views/crm_contacts_section.h"

#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/views/crm_list_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

// Builds the header, the row model, the grid and the pager, then wires them to the controller. The
// plain pointer is used while building, so the controller must be alive then; callbacks that run
// later go through the QPointer.
QWidget* largeList(CrmContactsController* c, QWidget* parent) {
    QPointer<CrmContactsController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("CrmContactsLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Contacts"), {.size = 18, .weight = 600}, page), 1);
    auto* refresh = new RefreshButton(
        [controller] {
            if (controller) fire(controller->getAllContact());
        },
        false, page);
    refresh->setObjectName(QStringLiteral("refreshContacts"));
    head->addWidget(refresh);
    // The batch box: the check box ticks the whole page, the button sets fields on the ticked rows.
    auto* batchBox = new QFrame(page);
    batchBox->setObjectName(QStringLiteral("batchBox"));
    // The "#batchBox" selector keeps the border on the frame; a bare rule would be inherited by
    // the check box and the button inside. HexArgb keeps the theme colour's alpha, which the
    // default colour name would drop.
    batchBox->setStyleSheet(QStringLiteral("#batchBox { border: 1px solid %1; border-radius: 5px; }")
                                .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* batchRow = new QHBoxLayout(batchBox);
    batchRow->setContentsMargins(6, 0, 0, 0);
    batchRow->setSpacing(2);
    auto* selectAll = new QCheckBox(batchBox);
    selectAll->setObjectName(QStringLiteral("batchSelect"));
    selectAll->setToolTip(QStringLiteral("Select all contacts of the page"));
    // Connected to clicked and not toggled: clicked comes from the user only, so the setChecked
    // call below does not run the handler again.
    QObject::connect(selectAll, &QCheckBox::clicked, selectAll, [controller](bool on) {
        if (controller) controller->batchSelectHandler(on);
    });
    batchRow->addWidget(selectAll);
    auto* batch = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                    .titleColor = ThemeHelper::primaryColor(),
                                    .onTap =
                                        [controller] {
                                            // Only asks the controller; which contacts are updated
                                            // follows from its selectedIds, not from this button.
                                            if (controller) controller->showBatchUpdateDialogue();
                                        },
                                    .title = QStringLiteral("Batch Update")},
                                   batchBox);
    batch->setObjectName(QStringLiteral("batchUpdate"));
    batchRow->addWidget(batch);
    // Copies the controller's flag into the box. It runs once for the state at build time and
    // again on changes, so the box also follows when the controller clears the flag by itself.
    const auto showBatchSelect = [controller, selectAll] {
        if (controller) selectAll->setChecked(controller->batchSelect.value());
    };
    showBatchSelect();
    c->batchSelect.subscribe(selectAll, showBatchSelect);
    head->addWidget(batchBox);
    auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = [] { AddContactBinding::openContactForm(false, std::nullopt); },
                                     .title = QStringLiteral("Create Contact"),
                                     .icon = IconKind::add,
                                     .gap = 5},
                                    page);
    create->setObjectName(QStringLiteral("createContact"));
    head->addWidget(create);
    addExportButtons(
        head,
        [controller] {
            if (controller) fire(controller->exportToPdf());
        },
        [controller] {
            if (controller) fire(controller->exportToCsv());
        },
        page);
    column->addLayout(head);
    // Turns contacts into grid rows through the controller. The index counts from 0 and the row's
    // position from 1, so the first contact (i = 0) gets 1. If the controller is gone, the row is
    // empty.
    auto* rows = new RecordTableModel<CrmContactModel>(
        c->grid.tableColumns,
        [controller](const CrmContactModel& contact, qsizetype i) {
            return controller ? controller->contactRow(contact, int(i) + 1) : GridRow();
        },
        page);
    rows->bind(c->contacts);
    auto* grid = new ListGrid(
        c->grid,
        {.variant = ListGridVariant::allRows,
         .grid = {.style = {.borderRadius = 10},
                  .filterRow = true,
                  .checkable = true,
                  .onRowTap =
                      [](const GridRow& row) {
                          // The row's id is the only argument of the details route, and it is also
                          // the key by which ticks and selection are matched. Without a navigator
                          // the tap does nothing.
                          if (Navigator* nav = Navigator::instance())
                              fire(nav->pushNamed(QStringLiteral("/crm-contact-details"), QVariantList{row.id}));
                      }},
         .rows = rows},
        page);
    grid->setObjectName(QStringLiteral("ContactTable"));
    // The grid's ticks and the controller's selection follow each other.
    auto syncing = std::make_shared<bool>(false);
    // User ticks go to the controller. Changes made by applySelection are skipped: with "a" and
    // "b" selected and no row ticked yet, the first setChecked could otherwise report a selection
    // of "a" alone.
    QObject::connect(rows, &GridModel::checkedChanged, page, [controller, rows, syncing] {
        if (controller && !*syncing) controller->setSelection(rows->checkedIds());
    });
    const auto applySelection = [controller, rows, syncing] {
        if (!controller) return;
        *syncing = true;
        // A copy, so the loop compares the rows with one fixed list.
        const QStringList ids = controller->selectedIds.value();
        // Sets and clears ticks alike, so a row that left the selection loses its tick. Selected
        // ids without a held row are passed over here; dropping them is left to keepShownTicks.
        for (const GridRow& row : rows->heldRows()) rows->setChecked(row.id, ids.contains(row.id));
        *syncing = false;
    };
    // Shows a selection the controller already holds when this layout is built; the subscription
    // covers later changes.
    applySelection();
    c->selectedIds.subscribe(page, applySelection);
    // A new page keeps the ticks of the rows it still holds, and only those (a long page's rows
    // are built a slice at a time: then once they are in).
    const auto keepShownTicks = [controller, rows] {
        // During a sliced build checkedIds knows only the rows built so far, and storing it would
        // drop the ticks of the rest. The call is skipped then and made up for by rowsBuilt.
        if (controller && !rows->isBuildingRows()) controller->setSelection(rows->checkedIds());
    };
    c->contacts.subscribe(page, keepShownTicks);
    QObject::connect(rows, &GridModel::rowsBuilt, page, keepShownTicks);
    // A new sort reloads the page (the server's order wins; the grid sorts the rows it holds).
    const auto watchSort = [controller](DataGrid* g) {
        // The list grid may not have its inner grid yet; gridBuilt then calls this again with the
        // real one.
        if (!g) return;
        // The sort last acted on, starting from the grid's present one so that a freshly built
        // grid causes no reload. It is compared because stateChanged does not say what changed:
        // going from no sort to a sort by name reloads, and a following signal with that same sort
        // is ignored.
        auto last = std::make_shared<std::optional<GridSort>>(g->sort());
        QObject::connect(g, &DataGrid::stateChanged, g, [controller, g, last] {
            if (!controller || g->sort() == *last) return;
            *last = g->sort();
            fire(controller->getAllContact());
        });
    };
    watchSort(grid->grid());
    // A grid built later gets its own connection and its own remembered sort.
    QObject::connect(grid, &ListGrid::gridBuilt, grid, watchSort);
    // The page's counters are set one by one, totalPages last.
    addGridAndPager(column, page, grid, c, c->isLoading,
                    {.loadingName = QStringLiteral("contactsLoading"),
                     .pager =
                         [controller, page] {
                             // The figures are handed over when the pager is made, so a changed
                             // count needs a new pager; pagerFields below names the fields it
                             // depends on.
                             auto* p = new PaginationWidgetV2(
                                 pagingFigures(*controller),
                                 [controller](int pageNo, int limit) {
                                     // Only asks for the page. The new rows arrive through the
                                     // contacts list, as after any other load.
                                     if (controller) controller->getData(pageNo, limit);
                                 },
                                 false, page);
                             p->setObjectName(QStringLiteral("contactsPager"));
                             return p;
                         },
                     .pagerFields = {&c->contacts, &c->totalDocs, &c->totalPages}});
    return page;
}

// A detail line of a card: the label on the left, the value on the right.
QWidget* detailRow(const QString& label, const QString& value, QWidget* parent) {
    // Both texts get a stretch of 1, so label and value share the width equally and the values
    // line up from row to row.
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}, row), 1);
    line->addWidget(new CustomText(value, {.size = 13, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter}, row),
                    1);
    return row;
}

// Draws one contact as it is at the time of the call. The card subscribes to nothing, so changed
// data needs a new card.
QWidget* contactCard(const CrmContactModel& contact, QWidget* parent) {
    QFrame* card = makeListCard(QStringLiteral("contactCard"), parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    const QString name = CrmContactsController::fullName(contact);
    auto* top = new QHBoxLayout;
    top->addWidget(getAvatharCustomSize(name, 36, 13, card));
    auto* titles = new QVBoxLayout;
    titles->addWidget(new CustomText(name, {.size = 14, .weight = 500}, card));
    const QString number = contact.uId.value_or(QString());
    titles->addWidget(new CustomText(number.isEmpty() ? QStringLiteral("N/A") : number,
                                     {.size = 12, .color = QColor(Qt::gray)}, card));
    top->addLayout(titles, 1);
    // The edit button can be tapped long after the list has been replaced, so its callback holds
    // the whole contact by value and not the reference passed in.
    const CrmContactModel copy = contact;
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = ThemeHelper::primaryColor(),
                                        .circleColor = QColor(Qt::transparent),
                                        .iconSize = 15,
                                        .padding = 6,
                                        .onTap = [copy] { AddContactBinding::openContactForm(true, copy); }},
                                       card);
    edit->setObjectName(QStringLiteral("editContact"));
    top->addWidget(edit);
    column->addLayout(top);
    column->addWidget(dividerLine());
    // Missing and empty are merged into an empty string, so the code below needs only isEmpty to
    // choose "N/A" or to turn a button off.
    const QString phone = contact.phone.value_or(QString());
    const QString mail = contact.email.value_or(QString());
    column->addWidget(detailRow(QStringLiteral("Phone No"), phone.isEmpty() ? QStringLiteral("N/A") : phone, card));
    column->addWidget(detailRow(QStringLiteral("Mail"), mail.isEmpty() ? QStringLiteral("N/A") : mail, card));
    // Only lines of the group "general" appear; others, such as additional ones, are left out. A
    // line without a key or value shows blank text here, not "N/A".
    for (const DataLine& line : contact.dataLines)
        if (line.group == QStringLiteral("general"))
            column->addWidget(detailRow(line.key.value_or(QString()), line.value.value_or(QString()), card));
    column->addWidget(dividerLine());
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    // Call, mail and WhatsApp the contact; a button without its number or address is off.
    const QString digits = phone;
    // One entry per button. The link alone decides its state: with the phone "12345" and no mail
    // address, Call gets "tel:12345" while Mail gets an empty link and is off.
    const struct {
        IconKind icon;
        const char* name;
        const char* tip;
        QString link;
    } reach[] = {{IconKind::phone, "callContact", "Call", phone.isEmpty() ? QString() : QStringLiteral("tel:") + phone},
                 {IconKind::mail, "mailContact", "Mail", mail.isEmpty() ? QString() : QStringLiteral("mailto:") + mail},
                 {IconKind::chat, "whatsappContact", "WhatsApp",
                  phone.isEmpty() ? QString() : whatsapp::clickToChatLink(digits, QString())}};
    for (const auto& r : reach) {
        // Copied for the tap callback, since the table is a local that is gone once the card is
        // returned.
        const QString link = r.link;
        // An off button is drawn faded.
        const QColor ink =
            link.isEmpty() ? withOpacity(ThemeHelper::primaryColor(), 0.35) : ThemeHelper::primaryColor();
        auto* b = new RoundedIconButton(r.icon,
                                        {.iconColor = ink,
                                         .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                         .rippleColor = ThemeHelper::primaryColor(),
                                         .iconSize = 15,
                                         .onTap =
                                             [link] {
                                                 if (!link.isEmpty()) fire(openUrl(link));
                                             },
                                         .tooltip = QString::fromLatin1(r.tip)},
                                        card);
        b->setObjectName(QLatin1String(r.name));
        // The same test as for the ink, so a faded button is also one that cannot be pressed.
        b->setEnabled(!link.isEmpty());
        bottom->addWidget(b);
    }
    bottom->addStretch(1);
    // A contact without a creation time counts as created now, so its age comes out as practically
    // zero.
    const QDateTime created = contact.createdAt.value_or(QDateTime::currentDateTime());
    bottom->addWidget(new CustomText(getDateTimeDuration(created, QDateTime::currentDateTime()),
                                     {.size = 12, .color = QColor(Qt::gray)}, card));
    const QString adder = contact.addedBy ? contact.addedBy->name.value_or(QString()) : QString();
    // The added space means the avatar's text is never empty: a contact with no known adder passes
    // a single space.
    bottom->addWidget(getAvatharFillColor(adder + QLatin1Char(' '), 20, 8, std::nullopt, card));
    column->addLayout(bottom);
    return card;
}

// cardList gets the contacts field as a member pointer and builds the cards through the callback.
// The callback ignores the controller it is given, since a card needs only its contact.
QWidget* smallList(CrmContactsController* c, QWidget* parent) {
    return cardList(
        QStringLiteral("CrmContactsSmallView"), QStringLiteral("Contacts"), c, &CrmContactsController::contacts,
        [](QPointer<CrmContactsController>, const CrmContactModel& contact, QWidget* body) {
            return contactCard(contact, body);
        },
        parent);
}

}  // namespace

// The layouts are passed as builders and made without a parent, for the responsive widget to
// place; the middle size has no builder of its own. The builders hold the plain pointer, so the
// controller must outlive this widget.
QWidget* crmContactsSection(CrmContactsController* c, QWidget* parent) {
    return new ResponsiveWidget([c] { return largeList(c, nullptr); }, {}, [c] { return smallList(c, nullptr); },
                                parent);
}

}  // namespace kemora::crm_kit
