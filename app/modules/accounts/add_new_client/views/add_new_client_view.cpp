/*
 * Builds the client form for both screen sizes from one constructor, where `compact` chooses the
 * margins, the number of grid columns and the width of the table. The sections are stacked in one
 * scrolling column: client fields, address, the "More Data" inputs, their table and the save
 * button. The outer view adds the titled page frame and lets ResponsiveWidget build the variant
 * that suits the width.
 */
#include "app/modules/accounts/add_new_client/views/add_new_client_view.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_new_client {

namespace {

// Puts the label above its input in one box, so a pair takes a single grid cell. The margins are
// zero, leaving the spacing to the grid; the layout makes the box the input's parent.
QWidget* labelled(const QString& label, QWidget* input) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new CustomText(label, {.size = 13, .weight = 500}));
    v->addWidget(input);
    return box;
}

// No text controller is passed, so what is typed stays in the field itself.
QWidget* text(const QString& hint) {
    return new CustomInputFormField({.hintText = hint, .required = false});
}

}  // namespace

AddNewClientLargeScreenView::AddNewClientLargeScreenView(bool compact, QWidget* parent) : QWidget(parent) {
    setObjectName(compact ? QStringLiteral("addNewClientCompact") : QStringLiteral("addNewClientWide"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The pane comes in three parts: the column lays out the body, and the body is placed in the
    // scroll area at the end.
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    const int side = compact ? 10 : 50;
    // In the order left, top, right, bottom this gives 10, 10, 10, 100 when compact and 50, 40,
    // 50, 10 when wide.
    column->setContentsMargins(side, compact ? 10 : 40, side, compact ? 100 : 10);
    auto* group = new CustomDropDownList(
        QStringLiteral("Select Group"),
        {{QStringLiteral("1"), QStringLiteral("sample1")}, {QStringLiteral("2"), QStringLiteral("sample2")}},
        [](const QString&, FocusNode*) {});
    // The order of the list sets the places in the grid. Wide, the first row is ID, Name and
    // Company Name, the second Phone, Email and Group.
    const QList<QWidget*> first{
        labelled(QStringLiteral("ID:"), text(QStringLiteral("(auto)"))),
        labelled(QStringLiteral("Name:*"), text(QStringLiteral("Enter Client Name"))),
        labelled(QStringLiteral("Company Name:"), text(QStringLiteral("Enter Client Company Name"))),
        labelled(QStringLiteral("Phone:*"), text(QStringLiteral("Enter Client Phone Number"))),
        labelled(QStringLiteral("Email:*"), text(QStringLiteral("Enter Client Mail Id"))),
        labelled(QStringLiteral("Group:"), group)};
    const QList<QWidget*> address{labelled(QStringLiteral("Address:"), text(QStringLiteral("Enter Client Address"))),
                                  labelled(QStringLiteral("Country:*"), text(QStringLiteral("Enter Client Country"))),
                                  labelled(QStringLiteral("State:"), text(QStringLiteral("Enter Client State"))),
                                  labelled(QStringLiteral("City:*"), text(QStringLiteral("Enter Client City")))};
    auto* top = new QGridLayout;
    // Compact puts each field in a row of its own. Wide fills rows of three from the left: index 4
    // goes to row 4 / 3 = 1 and column 4 % 3 = 1, the middle of the second row.
    for (int i = 0; i < first.size(); ++i)
        compact ? top->addWidget(first[i], i, 0) : top->addWidget(first[i], i / 3, i % 3);
    column->addLayout(top);
    if (!compact) column->addWidget(dividerLine());
    auto* mid = new QGridLayout;
    // The same rule with four fields leaves City, index 3, alone at the start of the second row
    // when wide.
    for (int i = 0; i < address.size(); ++i)
        compact ? mid->addWidget(address[i], i, 0) : mid->addWidget(address[i], i / 3, i % 3);
    column->addLayout(mid);
    column->addWidget(dividerLine());
    column->addWidget(new CustomText(QStringLiteral("More Data:"), {.size = 13, .weight = 500}));
    auto* more = new QGridLayout;
    auto* tile = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                   .iconColor = QColor(Qt::white),
                                   .icon = IconKind::add,
                                   .iconsize = 20});
    tile->setObjectName(QStringLiteral("addMoreTile"));
    // Compact lets the title span both columns, with the value and the add tile sharing the row
    // below; wide puts all three side by side.
    if (compact) {
        more->addWidget(text(QStringLiteral("Title")), 0, 0, 1, 2);
        more->addWidget(text(QStringLiteral("Value")), 1, 0);
        more->addWidget(tile, 1, 1);
    } else {
        more->addWidget(text(QStringLiteral("Title")), 0, 0);
        more->addWidget(text(QStringLiteral("Value")), 0, 1);
        more->addWidget(tile, 0, 2);
    }
    column->addLayout(more);
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("moreDataTable"));
    auto* t = new QGridLayout(table);
    const QStringList heads{QStringLiteral("S/n"), QStringLiteral("Title"), QStringLiteral("Value"),
                            QStringLiteral("More")};
    // Runs parallel to the headings, so both lists must keep the same length. The shares add up to
    // 7: the number column gets 1/7 of the spare width and the others 2/7 each.
    const QList<int> stretch{1, 2, 2, 2};
    for (int i = 0; i < heads.size(); ++i) {
        t->addWidget(new CustomText(heads[i], {.size = 13, .weight = 600}), 0, i);
        t->setColumnStretch(i, stretch[i]);
    }
    t->addWidget(new CustomText(QStringLiteral("1")), 1, 0);
    // Only the label of the sample row depends on the layout; its value is the same in both.
    auto* tax = new CustomText(compact ? QStringLiteral("TIN") : QStringLiteral("GSTIN"));
    tax->setObjectName(QStringLiteral("sampleTaxLabel"));
    t->addWidget(tax, 1, 1);
    t->addWidget(new CustomText(QStringLiteral("GSKJ56890956")), 1, 2);
    // The left alignment keeps the button at its own size instead of letting it fill the cell.
    t->addWidget(new IconButtonV2({.bgColor = QColor::fromRgba(0xFFEB6363),
                                   .iconColor = QColor(Qt::white),
                                   .icon = IconKind::close,
                                   .radius = 12}),
                 1, 3, Qt::AlignLeft);
    auto* tableRow = new QHBoxLayout;
    // Wide, the table gets two parts of the width and the empty stretch one, so it covers about
    // two thirds of the row; compact has no stretch and the table takes it all.
    tableRow->addWidget(table, 2);
    if (!compact) tableRow->addStretch(1);
    column->addLayout(tableRow);
    auto* save = new IconButtonTo(
        withOpacity(ThemeHelper::primaryColor(), 0.1), ThemeHelper::primaryColor(), ThemeHelper::primaryColor(), [] {},
        {.title = QStringLiteral("Save"), .icon = IconKind::check, .gap = 6, .showBorder = true});
    save->setObjectName(QStringLiteral("saveButton"));
    column->addWidget(save, 0, Qt::AlignLeft);
    // Takes up the spare height when the pane is taller than the form, so the sections stay
    // together at the top.
    column->addStretch(1);
    // The scroll area takes ownership of the body, and with it of the whole form.
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

AddNewClientView::AddNewClientView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewClientView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold frame = makePageScaffold(QStringLiteral("Add New Client"));
    frame.body->addWidget(new ResponsiveWidget([] { return new AddNewClientLargeScreenView(false); }, {},
                                               [] { return new AddNewClientLargeScreenView(true); }),
                          1);
    column->addWidget(frame.page);
}

}  // namespace kemora::add_new_client
