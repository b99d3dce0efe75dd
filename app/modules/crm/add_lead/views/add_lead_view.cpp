/*
 * Builds the add-lead form as a grid of fixed fields in a scroll area, in a wide and a small
 * arrangement. The view hands ResponsiveWidget one builder for each, and both run the same
 * function with a different flag. No controller is involved, so what is typed belongs to the
 * widgets of that one layout.
 */
#include "app/modules/crm/add_lead/views/add_lead_view.h"

#include "app/modules/crm/kit/views/fixed_screen_parts.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_lead {

namespace {

const QStringList kStatuses{QStringLiteral("Start"), QStringLiteral("Pending"), QStringLiteral("On Hold")};
const QStringList kPriorities{QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                              QStringLiteral("Urgent")};

QWidget* screenLayout(bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Add Lead"), nullptr, true);
    s.page->setObjectName(small ? QStringLiteral("AddLeadMobileView") : QStringLiteral("AddLeadLargeScreenView"));
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(small ? 12 : 30, 16, small ? 12 : 30, 16);
    grid->setSpacing(14);
    // List order is reading order: the loop below places the fields by index, so moving an entry
    // moves it on the screen.
    const QList<QWidget*> fields{
        crm_kit::fixedField(QStringLiteral("Client Name"), QStringLiteral("Enter Client Name"), small, form),
        crm_kit::fixedField(QStringLiteral("Mail Id"), QStringLiteral("Enter Mail Id"), small, form),
        crm_kit::fixedField(QStringLiteral("Phone Number"), QStringLiteral("Enter Phone Number"), small, form),
        crm_kit::fixedField(QStringLiteral("Address"), QStringLiteral("Enter Address"), small, form),
        crm_kit::fixedField(QStringLiteral("Comments"), QStringLiteral("Enter Comments"), small, form),
        crm_kit::fixedChoice(QStringLiteral("Status"), QStringLiteral("Select Status"), kStatuses, small, form),
        crm_kit::fixedChoice(QStringLiteral("Priyority"), QStringLiteral("Select Priyority"), kPriorities, small,
                             form)};
    // One column when small, three otherwise. With three, index 4 lands in row 4 / 3 = 1, column 4
    // % 3 = 1.
    const int across = small ? 1 : 3;
    for (int i = 0; i < fields.size(); ++i) grid->addWidget(fields.at(i), i / across, i % across);
    // Field count divided by columns, rounded up, which is the first free row: (7 + 2) / 3 = 3
    // when wide, (7 + 0) / 1 = 7 when small.
    const int next = int(fields.size() + across - 1) / across;
    if (!small) grid->addWidget(crm_kit::fixedFormButtons(false, form), next, 0, 1, across);
    // An empty row below everything takes the spare height, so the fields stay packed at the top.
    grid->setRowStretch(next + 1, 1);
    auto* scroll = new QScrollArea(s.page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the form, which was created without a parent.
    scroll->setWidget(form);
    s.body->addWidget(scroll, 1);
    // Small windows get the buttons below the scroll area, so they stay in view while the fields
    // scroll.
    if (small) s.body->addWidget(crm_kit::fixedFormButtons(true, s.page));
    return s.page;
}

}  // namespace

AddLeadView::AddLeadView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddLeadView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return screenLayout(false); }, {}, [] { return screenLayout(true); }, this));
}

}  // namespace kemora::add_lead
