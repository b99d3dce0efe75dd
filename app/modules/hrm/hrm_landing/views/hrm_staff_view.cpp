// The staff page of the HRM area: a server-paged grid (large) or staff cards (small) over the landing
// controller's staff page, with the search, department and shift filter, "New Staff", a row's edit
// button and its "View" to the staff details.
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm/kit/widgets/card_column.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::hrm_landing {

namespace {

// The id travels as the route's single argument. Without a navigator the call does nothing, and
// the task that pushNamed returns is not waited for.
void openDetails(const QString& id) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(QStringLiteral("/staff-details"), QVariantList{id});
        Q_UNUSED(task);
    }
}

// Searches the page of staff that the controller holds now. The result points into staffList, so
// use it at once or copy the record; it must not be kept across a change of the list. Null means
// that the controller is gone or that the id is not on this page, and callers have to handle both.
const HrmUserModel* staffById(HrmLandingController* c, const QString& id) {
    if (!c) return nullptr;
    for (const HrmUserModel& s : c->staffList)
        if (s.id.value_or(QString()) == id) return &s;
    return nullptr;
}

// Takes the first letter of at most two words, so "anna maria lee" gives "AM" and a single name
// gives one letter. Skipping empty parts matters: a double space would otherwise produce an empty
// part, and part.at(0) would read past its end.
QString initials(const QString& name) {
    QString out;
    for (const QString& part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        out += part.at(0).toUpper();
        if (out.size() == 2) break;
    }
    return out;
}

// The grid's renderers: what the user sees of the cells (the values stay what the filters match).
QList<GridColumn> drawnColumns(HrmLandingController* c) {
    // The painters are stored in the columns and can outlive this call by far, so they hold a
    // guarded pointer. Once the controller is deleted it reads as null, staffById() returns null
    // and the cell stays blank.
    QPointer<HrmLandingController> self(c);
    QList<GridColumn> columns = hrmStaffColumns();
    // The shares add up to more than the window: scaled down to fit, as the grid never narrows a column.
    fitPercentWidths(columns);
    // Columns are recognised by key, not by position, so they can be reordered in
    // hrmStaffColumns() without touching this loop. A renamed key silently loses its painter here,
    // and "actions" and "profile" are also named in watchRowTaps().
    for (GridColumn& col : columns) {
        if (col.key == QLatin1String("name")) {
            // Ignores the cell's value and looks the record up by row id at each paint, because
            // the ID line needs a field beyond the name.
            col.painter = [self](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                const HrmUserModel* s = staffById(self, row.id);
                if (!s) return;
                const QString name = staffFullName(*s);
                const QRect circle(cell.left() + 10, cell.center().y() - 20, 40, 40);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.15));
                p.drawEllipse(circle);
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(13, 600));
                p.drawText(circle, Qt::AlignCenter, initials(name));
                // Starts 10 pixels right of the circle and leaves a margin at the cell's right
                // edge. The box is then split at half height: the name is aligned to the bottom of
                // the upper half and the ID to the top of the lower one, so the two lines meet
                // around the middle whatever the row height.
                const QRect textBox(circle.right() + 10, cell.top(), cell.right() - circle.right() - 14, cell.height());
                p.setPen(QApplication::palette().color(QPalette::WindowText));
                p.setFont(appFont(13, 500));
                p.drawText(textBox.adjusted(0, 0, 0, -textBox.height() / 2), Qt::AlignLeft | Qt::AlignBottom, name);
                p.setPen(Qt::gray);
                p.setFont(appFont(11, 400));
                p.drawText(textBox.adjusted(0, textBox.height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("ID: ") + s->uId.value_or(QString()));
            };
        } else if (col.key == QLatin1String("contact")) {
            col.painter = [self](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                const HrmUserModel* s = staffById(self, row.id);
                if (!s) return;
                // Only the details that are set become lines, so a person with just a mail address
                // gets one vertically centred line and no blank ones.
                QStringList lines;
                if (s->phone) lines << QStringLiteral("Phone: ") + QString::number(*s->phone);
                if (s->phone2) lines << QStringLiteral("Phone2: ") + QString::number(*s->phone2);
                if (s->mailId && !s->mailId->isEmpty()) lines << QStringLiteral("Mail: ") + *s->mailId;
                p.setPen(QApplication::palette().color(QPalette::WindowText));
                p.setFont(appFont(11, 400));
                p.drawText(cell.adjusted(10, 4, -6, -4), Qt::AlignLeft | Qt::AlignVCenter,
                           lines.join(QLatin1Char('\n')));
            };
        } else if (col.key == QLatin1String("status")) {
            // Shown "In-Active", while the value the filter matches stays "Inactive".
            col.paintedText = [](const QVariant& value, const GridRow&) {
                // Every value other than exactly "Active" is shown as "In-Active", an empty one
                // included.
                return value.toString() == QLatin1String("Active") ? QStringLiteral("Active")
                                                                   : QStringLiteral("In-Active");
            };
            // The column is copied into the painter after paintedText has been set, so the copy
            // carries the wording above; moving this assignment before that one would lose it. The
            // copy is also made before the painter itself is assigned, so it doesn't contain this
            // painter.
            col.painter = [shown = col](QPainter& p, const QRect& cell, const QVariant& value, const GridRow& row) {
                const bool active = value.toString() == QLatin1String("Active");
                p.setPen(active ? kHrmGreen : kHrmOrange);
                p.setFont(appFont(12, 500));
                p.drawText(cell, Qt::AlignCenter, cellShownText(shown, value, row));
            };
        } else if (col.key == QLatin1String("actions")) {
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id gets no button, which matches watchRowTaps(), where a tap on
                // such a row does nothing.
                if (row.id.isEmpty()) return;
                const QRect button(cell.center().x() - 17, cell.center().y() - 17, 34, 34);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(withOpacity(kHrmOrange, 0.4), 1));
                p.setBrush(Qt::transparent);
                p.drawEllipse(button);
                // Taking 8 pixels off each side of the 34 pixel circle leaves 18, the size the
                // icon is requested in, so the pixmap is not meant to be stretched.
                p.drawPixmap(button.adjusted(8, 8, -8, -8), iconPixmap(IconKind::edit, kHrmOrange, 18));
            };
        } else if (col.key == QLatin1String("profile")) {
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // Same rule as for the edit button: without an id there is nothing to open, so no
                // "View" is drawn.
                if (row.id.isEmpty()) return;
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(12, 600));
                p.drawText(cell, Qt::AlignCenter, QStringLiteral("View"));
            };
        }
    }
    return columns;
}

// A row's edit button and "View".
void watchRowTaps(ListGrid* list, HrmLandingController* c) {
    // The buttons in the grid are only painted, so taps are matched to them by column key. The
    // columns are passed as a function that reads the controller's list when called, not as a
    // copy, so it returns the drawn columns that largeStaff() stored there.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("actions"), QStringLiteral("profile")},
        [c](const RowTap& tap) {
            const QString& id = tap.row.id;
            if (id.isEmpty()) return true;
            // Only the two keys listed above are watched, so whatever is not "profile" is the edit
            // button. If the record has left the page in the meantime, staffById() returns null
            // and no form opens.
            if (tap.key == QLatin1String("profile")) {
                openDetails(id);
            } else if (const HrmUserModel* s = staffById(c, id)) {
                // Copied because the pointer leads into staffList: the form then works from a
                // record that stays valid even if the list is replaced during the call.
                const HrmUserModel record = *s;
                openStaffForm(&record);
            }
            return true;
        });
}

// The search field and the two choices; what they hold lives in the controller's filter fields.
QList<QWidget*> filterFields(HrmLandingController* c, bool small) {
    // The search field is given the controller's own text holder, so it needs no callback and no
    // subscription, unlike the two drop-downs below.
    auto* search = new CustomInputFormField(
        {.controller = &c->searchController, .hintText = QStringLiteral("Search...."), .required = false});
    search->setObjectName(QStringLiteral("staffSearch"));
    QList<DropDownItem> departments;
    // The choices are a snapshot taken while the fields are built. If the departments controller
    // is not registered, or has loaded nothing yet, the drop-down is built with no items. The
    // shifts below work the same way.
    if (auto* d = Registry::instance().findIfRegistered<HrmDepartmentsController>())
        for (const HrmDepartmentModel& m : d->departments)
            departments << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
    QList<DropDownItem> shifts;
    if (auto* s = Registry::instance().findIfRegistered<HrmShiftsController>())
        for (const HrmShiftModel& m : s->shifts)
            shifts << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
    QPointer<HrmLandingController> self(c);
    // A choice is written to the controller at once but filters nothing by itself; that takes a
    // call to staffFilterHandler(). The item's id is its first member and the name its second.
    auto* department = new CustomDropDownList(QString(), departments, [self](const QString& v, FocusNode*) {
        if (self) self->departmentController.setText(v);
    });
    department->setObjectName(QStringLiteral("staffDepartment"));
    // The widgets are created anew for each layout and each opening of the bottom sheet, so the
    // value held by the controller has to be put back here.
    department->setValue(c->departmentController.text());
    auto* shift = new CustomDropDownList(QStringLiteral("Shift"), shifts, [self](const QString& v, FocusNode*) {
        if (self) self->shiftController.setText(v);
    });
    shift->setObjectName(QStringLiteral("staffShift"));
    shift->setValue(c->shiftController.text());
    // "Reset" empties the fields: the choices follow.
    QPointer<CustomDropDownList> d(department), s(shift);
    c->departmentController.text.subscribe(department, [d, self] {
        if (d && self) d->setValue(self->departmentController.text());
    });
    c->shiftController.text.subscribe(shift, [s, self] {
        if (s && self) s->setValue(self->shiftController.text());
    });
    Q_UNUSED(small);
    return {new FormChildWithTitle(QStringLiteral("Search"), search),
            new FormChildWithTitle(QStringLiteral("Department"), department),
            new FormChildWithTitle(QStringLiteral("Shift"), shift)};
}

// Both variants carry the same object name, so a lookup by name finds the button in either layout.
// Calling openStaffForm() without a record opens the form for a new person.
QWidget* newStaffButton(bool small) {
    if (small) {
        auto* add = new AppBarButtonMobile(IconKind::add, [] { openStaffForm(); });
        add->setObjectName(QStringLiteral("newStaffButton"));
        return add;
    }
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = [] { openStaffForm(); },
                                  .title = QStringLiteral("New Staff"),
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newStaffButton"));
    return add;
}

// Builds the large layout from top to bottom: title bar, filter box, grid, pager. The columns have
// to be stored in the controller before the model and the grid are created, since both are
// constructed from that shared state.
QWidget* largeStaff(HrmLandingController* c) {
    QPointer<HrmLandingController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmStaffLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Staffs"), {.size = 18, .weight = 600}, view));
    bar->addStretch(1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) {
            // The reload is started and not waited for; this view has no code of its own for its
            // result, as the rows are bound to staffList.
            auto t = self->getStaffsData();
            Q_UNUSED(t);
        }
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(newStaffButton(false));
    column->addLayout(bar);

    QList<QWidget*> filters = filterFields(c, false);
    auto* reset = new IconButtonV2({.bgColor = QColor(Qt::white),
                                    .titleColor = QColor::fromRgba(0xFFF6761A),
                                    .onTap =
                                        [self] {
                                            // True stands for reset and false, in the button
                                            // below, for applying the fields as they are. The
                                            // small layout passes the same flag.
                                            if (self) self->staffFilterHandler(true);
                                        },
                                    .title = QStringLiteral("Reset"),
                                    .showBorder = true,
                                    .borderColor = QColor::fromRgba(0xFFF6761A)});
    reset->setObjectName(QStringLiteral("staffReset"));
    auto* filter = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap =
                                         [self] {
                                             if (self) self->staffFilterHandler(false);
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 6,
                                     .showBorder = true});
    filter->setObjectName(QStringLiteral("staffFilter"));
    // The buttons get the same wrapper as the fields, with an empty title, so the filter box
    // receives five children of one kind.
    filters << new FormChildWithTitle(QString(), reset) << new FormChildWithTitle(QString(), filter);
    auto* box = new CustomFilterBox(filters, false, true, view);
    box->setObjectName(QStringLiteral("staffFilterBox"));
    column->addWidget(box);

    // The renderers draw over the columns (the model keeps the values the filters match).
    c->grid.tableColumns = drawnColumns(c);
    auto* rows = new RecordTableModel<HrmUserModel>(
        c->grid.tableColumns,
        RecordTableModel<HrmUserModel>::NumberedRowBuilder([self](const HrmUserModel& s, qsizetype i) {
            // Cells are built against the columns held at the time of the call, so they match the
            // grid's current set. The plain columns are the fallback for when the controller is
            // already gone.
            return hrmStaffRow(self ? self->grid.tableColumns : hrmStaffColumns(), s, i);
        }),
        view);
    // Bound to the same list that staffById() searches, so the painters can find the record behind
    // a row by its id.
    rows->bind(c->staffList);
    // The 80 pixel rows make room for the 40 pixel circle with two text lines beside it, and for
    // up to three contact lines.
    auto* list = new ListGrid(
        c->grid, {.variant = ListGridVariant::allRows,
                  .grid = {.style = {.borderRadius = 0, .isScaleMode = true, .rowHeight = 80}, .filterRow = true},
                  .rows = rows});
    list->setObjectName(QStringLiteral("staffGrid"));
    watchRowTaps(list, c);
    // The stretch of 1 gives the grid all height left over by the bar, the filter box and the
    // pager.
    column->addWidget(list, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("staffPager"), view));
    return view;
}

// The card of one staff member on small windows.
QWidget* staffCard(const HrmUserModel& s, QWidget* parent) {
    // The record is borrowed from the list for the duration of this call only. Anything a button
    // needs later is therefore copied into its callback, never captured by reference.
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("StaffCardMobile"));
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The rule names the card's object name, so the border and background are not applied to the
    // labels and buttons inside. HexArgb keeps the border colour's transparency, which the plain
    // name() used for the ground would drop.
    card->setStyleSheet(QStringLiteral("#StaffCardMobile { background: %1; border-radius: 9px; border: 1px solid %2; }")
                            .arg(ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    const QString name = staffFullName(s);
    const QString image = s.image.value_or(QString());
    // Only https addresses are loaded as a photo. A missing image, a relative path or plain http
    // falls back to the avatar made from the name, at the same size of 44.
    if (image.startsWith(QLatin1String("https://"))) {
        auto* photo = new NetworkImage(image, QSize(44, 44), &paintImagePlaceholder, card);
        // Half of 44, which makes the square photo a circle.
        photo->setRadius(22);
        head->addWidget(photo);
    } else {
        head->addWidget(getAvatharCustomSize(name, 44, 15, card));
    }
    auto* who = new QVBoxLayout;
    auto* title = new CustomText(name, {.size = 14, .weight = 600, .maxLines = 2}, card);
    title->setWordWrap(true);
    who->addWidget(title);
    who->addWidget(new CustomText(s.uId.value_or(QString()), {.size = 11, .color = QColor(Qt::gray)}, card));
    head->addLayout(who, 1);
    // The callback owns this copy, so the button still works after staffList has been reloaded.
    // Passing its address on is fine for the length of the call.
    const HrmUserModel record = s;
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = QColor::fromRgba(0xFFF6761A),
                                        .circleColor = Qt::transparent,
                                        .rippleColor = QColor::fromRgba(0xFFF6761A),
                                        .onTap = [record] { openStaffForm(&record); }},
                                       card);
    edit->setObjectName(QStringLiteral("staffCardEdit"));
    head->addWidget(edit);
    column->addLayout(head);
    column->addWidget(dividerLine());
    // Captures by reference, which holds only because it is called right here and never stored. An
    // empty value is shown as "N/A", so callers pass an empty string for anything missing.
    const auto line = [&](const QString& label, const QString& value) {
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(label, {.size = 12, .color = QColor(Qt::gray)}, card), 1);
        row->addWidget(
            new CustomText(value.isEmpty() ? QStringLiteral("N/A") : value, {.size = 12, .weight = 500}, card), 1);
        column->addLayout(row);
    };
    // Two things can be absent, the department itself and its name; both end up as an empty string
    // and so as "N/A". The shift is handled alike.
    line(QStringLiteral("Department"), s.department ? s.department->name.value_or(QString()) : QString());
    line(QStringLiteral("Shift"), s.shift ? s.shift->name.value_or(QString()) : QString());
    line(QStringLiteral("Phone No"), s.phone ? QString::number(*s.phone) : QString());
    auto* profile = new QHBoxLayout;
    profile->addWidget(new CustomText(QStringLiteral("Profile"), {.size = 12, .color = QColor(Qt::gray)}, card), 1);
    const QString id = s.id.value_or(QString());
    auto* viewButton = new IconButtonV2({.bgColor = Qt::transparent,
                                         .titleColor = ThemeHelper::primaryColor(),
                                         .onTap = [id] { openDetails(id); },
                                         .title = QStringLiteral("View"),
                                         .titleWeight = 600},
                                        card);
    viewButton->setObjectName(QStringLiteral("staffCardView"));
    profile->addWidget(viewButton);
    column->addLayout(profile);
    return card;
}

// The small layout works on the same controller as the large one, but shows cards in place of the
// grid and moves the filter fields into a bottom sheet.
QWidget* smallStaff(HrmLandingController* c) {
    QPointer<HrmLandingController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmStaffSmallScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Staffs"), {.size = 16, .weight = 600}, view), 1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) {
            auto t = self->getStaffsData();
            Q_UNUSED(t);
        }
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(newStaffButton(true));
    auto* filterButton = new FilterButtonMobile([self] {
        if (!self) return;
        // The sheet gets a function instead of finished widgets, so the fields are made on demand
        // and start from the controller's current values. Choices reach the controller as they are
        // picked: leaving the sheet without "Filter" keeps them in the fields, but the handler has
        // not run.
        customBottomSheetMobile([self]() -> QList<QWidget*> {
            if (!self) return {};
            QList<QWidget*> out = filterFields(self, true);
            auto* buttons = new QWidget;
            auto* row = new QHBoxLayout(buttons);
            row->setContentsMargins(0, 0, 0, 0);
            // Makes the tap handler for both buttons: it closes the sheet first and then resets or
            // filters. The inner function copies the flag, since the parameter is gone by the time
            // of a tap, and the controller is checked again after the navigation.
            const auto closeThen = [self](bool reset) {
                return [self, reset] {
                    if (Navigator* nav = Navigator::instance()) nav->back();
                    if (self) self->staffFilterHandler(reset);
                };
            };
            auto* reset = new IconButtonV2({.bgColor = Qt::transparent,
                                            .titleColor = QColor::fromRgba(0xFFF6761A),
                                            .onTap = closeThen(true),
                                            .title = QStringLiteral("Reset"),
                                            .icon = IconKind::clear,
                                            .gap = 6,
                                            .showBorder = true});
            reset->setObjectName(QStringLiteral("staffReset"));
            auto* filter = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                             .titleColor = QColor(Qt::white),
                                             .iconColor = QColor(Qt::white),
                                             .onTap = closeThen(false),
                                             .title = QStringLiteral("Filter"),
                                             .icon = IconKind::filter,
                                             .gap = 6});
            filter->setObjectName(QStringLiteral("staffFilter"));
            // Stretches of 1 and 2 give "Filter" twice the share of the row that "Reset" gets.
            row->addWidget(reset, 1);
            row->addWidget(filter, 2);
            out << buttons;
            return out;
        });
    });
    filterButton->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filterButton);
    column->addLayout(bar);

    auto* scroll = new QScrollArea(view);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the column of cards follow the width of the viewport, so long names wrap inside their
    // card.
    scroll->setWidgetResizable(true);
    scroll->setObjectName(QStringLiteral("staffCards"));
    // Takes the list as a pointer to member and staffCard as the builder, so the cards come from
    // the same staffList as the grid's rows.
    hrm_kit::showCardColumn(scroll, c, &HrmLandingController::staffList, {.margins = {}}, staffCard);
    column->addWidget(scroll, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("staffPager"), view));
    return view;
}

}  // namespace

QWidget* hrmStaffView(HrmLandingController* c) {
    // Both layouts are passed as functions that may run long after this call, so each checks the
    // guarded pointer and returns an empty widget once the controller is gone. The search text and
    // the choices live in the controller, so a layout built later starts with the same ones.
    QPointer<HrmLandingController> self(c);
    auto* view = new ResponsiveWidget([self]() -> QWidget* { return self ? largeStaff(self) : new QWidget; }, nullptr,
                                      [self]() -> QWidget* { return self ? smallStaff(self) : new QWidget; });
    view->setObjectName(QStringLiteral("HrmStaffView"));
    return view;
}

// Serves both uses of the form: null leaves out the loading step, and a record is loaded first.
// The order matters: the controller is registered before it is looked up, and it gets its dialog
// function and data before being told to open.
void openStaffForm(const HrmUserModel* record) {
    Registry& r = Registry::instance();
    // An existing controller is kept, so repeated openings in one session share a single form
    // controller.
    r.lazyPutIfMissing<AddStaffController>(Scope::Session);
    AddStaffController* form = r.find<AddStaffController>();
    if (!form) return;
    // The controller opens its dialog through this hook, so it must be set before addStaffDialog()
    // is called.
    form->openDialog = showAddStaffDialog;
    // The pointer is used only here and not stored by this function, so callers may pass the
    // address of a local copy, as the row tap does.
    if (record) form->setDataHandler(*record);
    form->addStaffDialog();
}

}  // namespace kemora::hrm_landing
