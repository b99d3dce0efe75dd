/*
 * Builds the bundle page as one widget tree bound to the registered controller: inputs share its
 * text controllers and focus nodes, while buttons and pickers call its handlers. The handlers hand
 * nothing back to the page. The table listens to the bundle and the model input to the job sheet,
 * and both adjust when those change. The repair settings decide which optional inputs exist when
 * the layout is built, whereas the table reads them again at each redraw. Both controllers have to
 * be registered before the page is asked for, because it looks them up first.
 */
#include "app/modules/repairs/add_jobsheet_bundle/views/add_jobsheet_bundle_view.h"

#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/views/job_sheet_pickers.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_jobsheet_bundle {

namespace {

using Ctl = AddJobsheetBundleController;

// The input itself is marked as not required; the required mark belongs to the title that titled()
// puts around it. A null focus node is passed for inputs that the controller keeps no node for,
// and without a next node the input names no follower. The name becomes the object name and is
// read as Latin-1, so keep it to plain letters.
QWidget* field(TextController* text, FocusNode* focus, const QString& hint, const char* name,
               FocusNode* next = nullptr) {
    InputFieldOptions o;
    o.controller = text;
    o.focusNode = focus;
    o.nextfocusNode = next;
    o.hintText = hint;
    o.required = false;
    o.textAlign = Qt::AlignLeft;
    auto* f = new CustomInputFormField(o);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// The required flag goes to the title wrapper alone and makes no check on the child's content.
QWidget* titled(const QString& t, QWidget* child, bool required = false) {
    return new FormChildWithTitle(t, child, {.isRequired = required});
}

// Gives the items equal shares of the width through the same stretch of 1, with 20 pixels between
// them: a row 620 wide with two items leaves 300 for each, if their size limits allow it. Top
// alignment keeps a low input level with a taller neighbour. A single item takes the whole width.
QWidget* row(const QList<QWidget*>& items) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(20);
    for (QWidget* i : items) h->addWidget(i, 1, Qt::AlignTop);
    return w;
}

// An absent value becomes an empty string, so its table cell is blank but still takes its column.
QString nameOf(const std::optional<QString>& v) {
    return v.value_or(QString());
}

// The table of lines, drawn again whenever the bundle changes.
class LinesTable : public QWidget {
public:
    // The grid has to exist before the first redraw(), which fills it. That direct call draws the
    // lines the bundle already holds, without waiting for a change. The table passes itself to the
    // subscription because the callback uses this.
    explicit LinesTable(Ctl* c) : m_c(c) {
        setObjectName(QStringLiteral("bundleLines"));
        m_grid = new QGridLayout(this);
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setHorizontalSpacing(12);
        c->bundle.subscribe(this, [this] { redraw(); });
        redraw();
    }
    void redraw() {
        // The old rows go before the controller is tested, so a table whose controller is gone
        // ends up empty. A redraw can begin inside the click of one of this grid's own remove
        // buttons, so the old widgets must outlive that signal and may not be destroyed on the
        // spot.
        deleteLayoutRowsLater(m_grid);
        if (!m_c) return;
        const auto& settings = m_c->repairFormSettings.value();
        // A setting that was never given counts as off. Header and cells must use these same two
        // flags in the same order, or the columns stop matching.
        const bool condition = settings.showProductCondition.value_or(false),
                   servicer = settings.showServicer.value_or(false);
        QStringList header{QStringLiteral("S/n"), QStringLiteral("Device"), QStringLiteral("Model"),
                           QStringLiteral("Serial No/IMEI"), QStringLiteral("Complaint")};
        if (condition) header << QStringLiteral("Condition");
        if (servicer) header << QStringLiteral("Servicer");
        // The blank heading stands over the remove buttons. The header has 6 columns with both
        // settings off and 8 with both on.
        header << QString();
        for (int i = 0; i < header.size(); ++i)
            m_grid->addWidget(new CustomText(header.at(i), {.size = 13, .weight = 600}), 0, i);
        const auto& lines = m_c->bundle.value().itemLines;
        if (lines.isEmpty()) {
            auto* empty = new CustomText(QStringLiteral("Add Job Sheets"),
                                         {.size = 14, .color = QColor(Qt::gray), .align = Qt::AlignCenter});
            empty->setObjectName(QStringLiteral("bundleLinesEmpty"));
            empty->setMinimumHeight(60);
            // The notice spans every column: with a header of 6 it covers columns 0 to 5 of the
            // row below.
            m_grid->addWidget(empty, 1, 0, 1, int(header.size()));
        }
        // Grid row 0 belongs to the header, so line r stands in row r + 1 and is numbered the same
        // way: the first line, r = 0, is in row 1 as "1".
        for (int r = 0; r < lines.size(); ++r) {
            const JobSheetModel& js = lines.at(r);
            // A line may have no device or model at all, or have one without a name. The first
            // case is tested here before the arrow is used, the second is left to nameOf().
            QStringList cells{QString::number(r + 1), js.device.has_value() ? nameOf(js.device->name) : QString(),
                              js.deviceModel.has_value() ? nameOf(js.deviceModel->name) : QString(),
                              nameOf(js.serialNumber), nameOf(js.problemReportedByTheCustomer)};
            if (condition) cells << nameOf(js.conditionOfTheProduct);
            if (servicer) cells << (js.servicer.has_value() ? nameOf(js.servicer->name) : QString());
            for (int i = 0; i < cells.size(); ++i) {
                auto* cell = new CustomText(cells.at(i));
                cell->setObjectName(i == 0 ? QStringLiteral("bundleLineNo") : QStringLiteral("bundleCell"));
                m_grid->addWidget(cell, r + 1, i);
            }
            auto* remove = new QToolButton;
            remove->setObjectName(QStringLiteral("bundleLineRemove"));
            remove->setAccessibleName(QStringLiteral("Remove"));
            remove->setIcon(makeIcon(IconKind::remove, QColor(0xFFE53935), 16));
            QPointer<Ctl> c(m_c);
            // The index is fixed when the row is drawn and stays right only because a bundle
            // change rebuilds all rows. With three lines, removing r = 0 makes the former second
            // line r = 0 at the next redraw. Changing itemLines without telling the bundle's
            // subscribers would leave buttons that remove the wrong line.
            QObject::connect(remove, &QToolButton::clicked, remove, [c, r] {
                if (c) c->itemLineRemoveHandler(r);
            });
            // The number of cells is also the first free column: 5 cells fill columns 0 to 4 and
            // the button takes column 5, under the blank heading.
            m_grid->addWidget(remove, r + 1, int(cells.size()));
        }
    }

private:
    // Turns null by itself when the controller is destroyed, which redraw() tests.
    QPointer<Ctl> m_c;
    QGridLayout* m_grid;
};

}  // namespace

// The layout is built by a function given to the responsive widget, and each call makes a new tree
// around the same two controllers. The builder uses both without a test, so they must be alive
// when it runs. The handlers can fire later, so they hold the guarded pointer and test it first.
QWidget* addJobsheetBundleView() {
    QPointer<Ctl> c(Registry::instance().find<Ctl>());
    RepairsController* r = Registry::instance().find<RepairsController>();
    const auto large = [c, r] {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        PageScaffold s = makePageScaffold(QStringLiteral("Add Jobsheet Bundle"), root);
        column->addWidget(s.page);
        // The customer from the search or from a new account.
        auto* searchCustomer = new IconButtonV2({.bgColor = Qt::transparent,
                                                 .onTap =
                                                     [c, root] {
                                                         if (!c) return;
                                                         QPointer<Ctl> g(c);
                                                         // The dialog is given the address of the
                                                         // controller's own result list. Typed text goes to
                                                         // searchCustomersHandler(), results arrive through
                                                         // that list and not as a return value, and the
                                                         // chosen account goes to setCustomer().
                                                         repairs_kit::showCustomerSearchDialog(
                                                             root, c, &c->customersList,
                                                             [g](const QString& text) {
                                                                 if (g) g->searchCustomersHandler(text);
                                                             },
                                                             [g](const AccountModel& a) {
                                                                 if (g) g->setCustomer(a);
                                                             });
                                                     },
                                                 .title = QStringLiteral("Search Customer"),
                                                 .icon = IconKind::search,
                                                 .gap = 6,
                                                 .showBorder = true});
        searchCustomer->setObjectName(QStringLiteral("bundleSearchCustomer"));
        auto* addCustomer = new IconButtonV2({.bgColor = Qt::transparent,
                                              .onTap =
                                                  [c] {
                                                      // A newly made account takes the same path as a
                                                      // found one, through setCustomer(), so both fill the
                                                      // customer in the same way.
                                                      accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"),
                                                                                     [c](const AccountModel& a) {
                                                                                         if (c) c->setCustomer(a);
                                                                                     });
                                                  },
                                              .title = QStringLiteral("Add Customer"),
                                              .icon = IconKind::user,
                                              .gap = 6,
                                              .showBorder = true});
        addCustomer->setObjectName(QStringLiteral("bundleAddCustomer"));
        s.actions->addWidget(searchCustomer);
        s.actions->addWidget(addCustomer);
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* content = pane.body;
        auto* v = pane.column;
        v->setContentsMargins(20, 10, 20, 10);
        v->setSpacing(15);
        // Both panels share this text. With a label of "Repair" it reads "Please Fill Repair
        // Information, Required *".
        const QString subtitle =
            QStringLiteral("Please Fill ") + r->getRepairLabel() + QStringLiteral(" Information, Required *");

        auto* phone = field(&c->phoneController, &c->phoneFocus, QStringLiteral("Enter Phone"), "bundlePhone");
        auto* phoneRow = new QWidget;
        auto* ph = new QHBoxLayout(phoneRow);
        ph->setContentsMargins(0, 0, 0, 0);
        ph->addWidget(phone, 1);
        auto* find = new QToolButton;
        find->setObjectName(QStringLiteral("bundlePhoneSearch"));
        find->setIcon(makeIcon(IconKind::search, QColor(0xFF413DF6), 20));
        find->setFixedSize(40, 40);
        // The search is a coroutine. The click handler starts it and returns without its result.
        QObject::connect(find, &QToolButton::clicked, find, [c] {
            if (c) fire(c->handlePhoneNumberSearch());
        });
        ph->addWidget(find);
        DropDownOptions typeOptions;
        // A job sheet without a service type shows "Carry in". This sets the shown choice only and
        // writes nothing into the job sheet.
        typeOptions.initialvalue = c->jobSheet.value().serviceType.value_or(QStringLiteral("Carry in"));
        typeOptions.currentFocus = &c->serviceTypeFocus;
        // The focus path from here is service type, device, model, serial number, with each input
        // naming the one after it.
        typeOptions.nextFocus = &c->deviceFocus;
        // Both halves of an item are the same text, so what the user reads is also what is stored
        // as the service type. Rewording a label would change the stored value too.
        const QList<DropDownItem> types = {{QStringLiteral("Carry in"), QStringLiteral("Carry in")},
                                           {QStringLiteral("Pick up"), QStringLiteral("Pick up")},
                                           {QStringLiteral("On site"), QStringLiteral("On site")}};
        auto* serviceType = new CustomDropDownList(
            QStringLiteral("Service type"), types,
            [c](const QString& t, FocusNode* next) {
                if (c) c->jobSheet.update([&](JobSheetModel& js) { js.serviceType = t; });
                if (next) next->requestFocus();
            },
            typeOptions);
        auto* customer = new QWidget;
        auto* cv = new QVBoxLayout(customer);
        cv->setContentsMargins(0, 0, 0, 0);
        cv->addWidget(
            row({titled(QStringLiteral("Customer Phone Number"), phoneRow, true),
                 titled(QStringLiteral("Customer Name"),
                        field(&c->nameController, &c->nameFocus, QStringLiteral("Enter Name"), "bundleName"), true),
                 titled(QStringLiteral("Service type"), serviceType, true)}));
        v->addWidget(new ContainerWrapper(
            customer,
            {.title = QStringLiteral("Customer Information"), .subtitle = subtitle, .subtitleAsBadge = true}));

        // The text controller holds only what is typed or shown. The picked record itself reaches
        // the controller through onDeviceSelected(), and the model picker below works the same way
        // with onModelSelected().
        auto* device = DeviceDropDownSearch(
            {.controller = &c->deviceController, .focusNode = &c->deviceFocus, .nextFocusNode = &c->modelFocus},
            [c](const repair_master_model::RepairDeviceModel& d) {
                if (c) c->onDeviceSelected(d);
            });
        device->setObjectName(QStringLiteral("bundleDevice"));
        auto* model = DeviceModelDropDownSearch(
            {.controller = &c->modelController, .focusNode = &c->modelFocus, .nextFocusNode = &c->serialNumberFocus},
            [c](const repair_master_model::RepairDeviceModelModel& m) {
                if (c) c->onModelSelected(m);
            },
            true);
        model->setObjectName(QStringLiteral("bundleModel"));
        // A model can be picked only once the line has a device with an id; a device without an id
        // keeps the input disabled. The device is tested before its id, since an empty optional
        // may not be read through. The function runs once for the starting state and then on job
        // sheet changes. It holds the input as a plain pointer, so the subscription is made in
        // that input's name.
        const auto modelEnabled = [c, model] {
            if (c)
                model->setEnabled(c->jobSheet.value().device.has_value() && c->jobSheet.value().device->id.has_value());
        };
        modelEnabled();
        c->jobSheet.subscribe(model, modelEnabled);
        // The input with its suggestion picker's button at its end.
        const auto suggestions = [c](QWidget* input, const char* kind, const char* name, const QString& tip) {
            // The picker opens at a later click, so the input it is placed by is held through a
            // guarded pointer.
            QPointer<QWidget> at(input);
            // The same word selects the picker's list and tells addSuggestion() which input to
            // extend, so it must be "complaints" or "conditions".
            const QString type = QString::fromLatin1(kind);
            return repairs_kit::besideButton(input, IconKind::search, name, tip, [c, at, type] {
                repairs_kit::showSuggestionPicker(type, at, [c, type](const QString& title) {
                    if (c) c->addSuggestion(type, title);
                });
            });
        };
        auto* repair = new QWidget;
        auto* rv = new QVBoxLayout(repair);
        rv->setContentsMargins(0, 0, 0, 0);
        rv->setSpacing(15);
        // The two add buttons call the kit's functions directly and pass no callback, so this page
        // does not select what is added there.
        rv->addWidget(row({titled(r->getDeviceLabel(),
                                  repairs_kit::besideButton(device, IconKind::add, "bundleAddDevice",
                                                            QStringLiteral("Add Device"), &repairs_kit::openAddDevice),
                                  true),
                           titled(r->getDeviceModelLabel(),
                                  repairs_kit::besideButton(model, IconKind::add, "bundleAddModel",
                                                            QStringLiteral("Add Model"), &repairs_kit::openAddModel),
                                  true)}));
        rv->addWidget(
            row({titled(QStringLiteral("Serial No / IMEI"), field(&c->serialNumberController, &c->serialNumberFocus,
                                                                  QStringLiteral("SN / IMEI"), "bundleSerial")),
                 titled(r->getProblemReportedByCustomerLabel(),
                        suggestions(
                            field(&c->complaintsController, nullptr, QStringLiteral("Complaints"), "bundleComplaints"),
                            "complaints", "bundleComplaintSuggestions", QStringLiteral("Complaint suggestions")))}));
        // Collects the optional inputs, none, one or two of them. An empty row is left out, as it
        // would still cost the column's spacing of 15.
        QList<QWidget*> third;
        const auto& settings = c->repairFormSettings.value();
        if (settings.showProductCondition.value_or(false))
            third << titled(
                r->getProductConditionLabel(),
                suggestions(field(&c->conditionController, nullptr, QStringLiteral("Condition"), "bundleCondition"),
                            "conditions", "bundleConditionSuggestions", QStringLiteral("Condition suggestions")));
        if (settings.showServicer.value_or(false)) {
            // The picker gets a function instead of a fixed list, so the users are read when it
            // asks for them. If no users controller is registered, it gets an empty list.
            auto* servicer = UserDropDownSearch(
                [] {
                    auto* users = Registry::instance().findIfRegistered<UsersController>();
                    return users ? users->users.value() : QList<UserModel>{};
                },
                {.controller = &c->servicerController, .focusNode = &c->servicerFocus},
                [c](const UserModel& u) {
                    // The servicer is kept beside the job sheet in selectedServicer and is not
                    // written into the line here.
                    if (c) c->selectedServicer.set(u);
                });
            third << titled(r->getServicerLabel(), servicer);
        }
        if (!third.isEmpty()) rv->addWidget(row(third));
        auto* addRow = new QHBoxLayout;
        addRow->addStretch(1);
        // Passes nothing along: the handler works from the controller's own fields, and the table
        // learns of a new line through the bundle.
        auto* add = new SaveButton(QStringLiteral("Add"), [c] {
            if (c) c->itemLineAddHandler();
        });
        add->setObjectName(QStringLiteral("bundleAddLine"));
        addRow->addWidget(add);
        rv->addLayout(addRow);
        v->addWidget(new ContainerWrapper(
            repair, {.title = QStringLiteral("Repair Information"), .subtitle = subtitle, .subtitleAsBadge = true}));
        v->addWidget(new LinesTable(c));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        // Asks nothing itself before going back, and does nothing when there is no navigator.
        auto* cancel = new CancelButton([] {
            if (Navigator* nav = Navigator::instance()) nav->goBack();
        });
        buttons->addWidget(cancel);
        // The returned bool is dropped, so this button neither closes nor clears the page, whether
        // the checks pass or not.
        auto* save = new SaveButton(QStringLiteral("Save"), [c] {
            if (c) c->saveHandler();
        });
        save->setObjectName(QStringLiteral("bundleSave"));
        buttons->addWidget(save);
        v->addLayout(buttons);
        // Takes up spare height, so the panels stay at the top of a tall window.
        v->addStretch(1);
        // The scroll area takes ownership of the filled content here.
        scroll->setWidget(content);
        s.body->addWidget(scroll, 1);
        // Comes last, when the phone input is already tied to this focus node. Entry starts there
        // because the phone number is one way to find the customer.
        c->phoneFocus.requestFocus();
        return root;
    };
    // Only the large layout holds the form. The middle one is left empty, and the small one shows
    // a different view without these inputs.
    return new ResponsiveWidget(large, {}, [] { return new SwitchToDesktopModView; });
}

}  // namespace kemora::add_jobsheet_bundle
