/*
 * Shows the departments as a grid of cards, with buttons to refresh, add and edit. The constructor
 * gets the session's HrmDepartmentsController and subscribes to its list; a change of that list
 * makes a whole new set of cards and swaps it into the scroll area. Refresh only asks the
 * controller for data, and the cards follow through the subscription. Adding and editing both go
 * through one helper, which opens the editor's route with or without a record. The number of
 * columns is worked out at each fill from the window's width.
 */
#include "app/modules/hrm/hrm_departments/views/hrm_departments_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/widgets/department_picture.h"
#include "app/modules/hrm/kit/widgets/list_actions.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::hrm_departments {

namespace {

// A null department opens the editor for a new record. The pointer handed on refers to a local
// object, so it is valid only during the call.
void openEditor(const HrmDepartmentModel* department) {
    const QJsonObject json = department ? department->toJson() : QJsonObject();
    hrm_kit::openRecordEditor(QStringLiteral("/add-hrm-department"), department ? &json : nullptr);
}

QWidget* departmentCard(const HrmDepartmentModel& d, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("HrmDepartmentWidgetCard"));
    card->setFixedSize(200, 170);
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The selector is the object name set above, which keeps the border off the labels inside the
    // card.
    card->setStyleSheet(
        QStringLiteral("#HrmDepartmentWidgetCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 8, 12);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    // The edit button keeps its own copy, because `d` belongs to the controller's list, which may
    // be replaced while the card is still on screen.
    const HrmDepartmentModel record = d;
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = ThemeHelper::primaryColor(),
                                        .circleColor = Qt::transparent,
                                        .rippleColor = ThemeHelper::primaryColor(),
                                        .onTap = [record] { openEditor(&record); }},
                                       card);
    edit->setObjectName(QStringLiteral("departmentEdit"));
    top->addWidget(edit);
    column->addLayout(top);
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("departmentIcon"));
    // The stored icon goes through getDepartmentIcon first, also when it is missing and an empty
    // text is passed; the same resulting name serves as accessible name and picks the picture.
    const QString pictureName = HrmDepartmentsController::getDepartmentIcon(d.icon.value_or(QString()));
    picture->setAccessibleName(pictureName);
    picture->setPixmap(hrm_kit::departmentPicture(pictureName, 64));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* name = new CustomText(d.name.value_or(QString()),
                                {.size = 14, .weight = 600, .align = Qt::AlignCenter, .maxLines = 2}, card);
    name->setObjectName(QStringLiteral("departmentName"));
    column->addWidget(name);
    return card;
}

}  // namespace

HrmDepartmentsView::HrmDepartmentsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmDepartmentsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("Departments"), this);
    outer->addWidget(page.page);
    Registry& r = Registry::instance();
    // Must come before find below, so that the page also works when no binding has run.
    r.lazyPutIfMissing<HrmDepartmentsController>(Scope::Session);
    QPointer<HrmDepartmentsController> c(r.find<HrmDepartmentsController>());
    hrm_kit::addRefreshAndNew(
        page.actions, page.page,
        [c] {
            if (c) {
                auto t = c->getData();
                Q_UNUSED(t);
            }
        },
        [] { openEditor(nullptr); }, QStringLiteral("newDepartment"));
    auto* scroll = new QScrollArea(page.page);
    scroll->setObjectName(QStringLiteral("departmentCards"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page.body->addWidget(scroll, 1);
    // The bar and the empty scroll area are already in place, so without a controller the page
    // still opens, just with no cards.
    if (!c) return;
    QPointer<QWidget> self(this);
    const auto fill = [c, scroll, self] {
        if (!c || !self) return;
        auto* cards = new QWidget;
        auto* grid = new QGridLayout(cards);
        // Two columns on small windows; on wider ones as many as fit, 20 apart.
        // Measured on the window the page is shown in (the page may not be laid out yet).
        Navigator* nav = Navigator::instance();
        QWidget* host = nav ? nav->host() : self->window();
        const bool small = ResponsiveWidget::isSmallScreen(host);
        // 1366 stands in when there is no host to measure.
        const int width = host ? host->width() : 1366;
        // A card of 200 and a gap of 20 make 220, after 40 is set aside. A width of 1000 gives 960
        // / 220 = 4 columns. qMax keeps at least one, as the count is used as a divisor below.
        const int columns = small ? 2 : qMax(1, (width - 40) / 220);
        grid->setSpacing(small ? 10 : 20);
        int i = 0;
        for (const HrmDepartmentModel& d : c->departments) {
            // On small windows the fixed 200 is replaced: a width of 400 gives (400 - 80) / 2 =
            // 160, while 300 would give 110 and is raised to 140.
            QWidget* card = departmentCard(d, cards);
            // Two to a row within the page's margins, the gap and a scroll bar.
            if (small) card->setFixedWidth(qMax(140, (width - 80) / 2));
            // Fills row by row: with 4 columns, card 5 lands in row 1, column 1, counted from 0.
            grid->addWidget(card, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
            ++i;
        }
        // The empty column and row past the last card take the spare room, which keeps the cards
        // packed at the top left. With 5 cards in 4 columns, row 5 / 4 + 1 = 2 stretches, one
        // below the last used.
        grid->setColumnStretch(columns, 1);
        grid->setRowStretch(i / columns + 1, 1);
        swapScrollContent(scroll, cards);
    };
    c->departments.subscribe(scroll, fill);
    // The first fill is done by hand, so departments loaded before the page opened show without
    // waiting for a change.
    fill();
    new kemora::LoadingOverlay(c->isLoading, page.page);
}

}  // namespace kemora::hrm_departments
