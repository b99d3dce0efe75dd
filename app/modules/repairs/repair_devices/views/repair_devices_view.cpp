/*
 * Draws the repair devices page as a scrolling grid of cards, along with the type pictures the
 * cards show. The view's constructor hands two layout builders to a responsive switcher behind a
 * permission check, and both builders read the same registered controller, so the device list
 * belongs to neither layout. A layout fills its grid from the controller's items and refills it
 * when they change, while refresh asks the controller to load again. Adding and editing open the
 * same form; editing loads it with the card's device first.
 */
#include "app/modules/repairs/repair_devices/views/repair_devices_view.h"

#include "app/data/models/repair_master_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/views/quick_add_forms.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_devices {

namespace {

// Registers the controller only if it is missing, so the view can be built whether or not the
// route's binding ran, and repeated calls keep the list already loaded.
RepairDevicesController* devices() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairDevicesController>();
    return r.find<RepairDevicesController>();
}

AddDevicesController* deviceForm() {
    return repairs_kit::quickAddDevice();
}

QWidget* card(const RepairDeviceModel& d, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("deviceCard"));
    // The id selector keeps the border on the card itself; a bare border rule would also reach the
    // child labels.
    card->setStyleSheet(QStringLiteral("#deviceCard{border:1px solid rgba(128,128,128,60);border-radius:10px;}"));
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("devicePicture"));
    picture->setPixmap(deviceTypePicture(d.type, 44, card->devicePixelRatioF()));
    top->addWidget(picture);
    auto* name = new CustomText(d.name.value_or(QString()), {.size = 15, .weight = 600});
    name->setObjectName(QStringLiteral("deviceName"));
    // Ignoring the width hint lets a long name shrink to the space left beside the picture instead
    // of widening the card.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(name, 1);
    column->addLayout(top);
    auto* buttons = new QHBoxLayout;
    // The edit handler runs long after this call, when the list `d` refers into may have been
    // replaced, so it captures its own copy.
    const RepairDeviceModel copy = d;
    auto* edit = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                   .onTap =
                                       [copy] {
                                           AddDevicesController* f = deviceForm();
                                           // The device must be in the form before it opens;
                                           // `addDevice` alone is what the add button calls.
                                           f->setEditData(copy);
                                           f->addDevice();
                                       },
                                   .title = QStringLiteral("Edit"),
                                   .icon = IconKind::edit,
                                   .gap = 4});
    edit->setObjectName(QStringLiteral("editDevice"));
    buttons->addWidget(edit);
    buttons->addStretch(1);
    column->addLayout(buttons);
    card->setMinimumWidth(small ? 0 : 280);
    return card;
}

QWidget* pageLayout(bool small) {
    RepairDevicesController* c = devices();
    QPointer<RepairDevicesController> self(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Devices"));
    s.page->setObjectName(small ? QStringLiteral("RepairDevicesSmallView") : QStringLiteral("RepairDevicesLargeView"));
    auto refresh = [self] {
        if (self) {
            // The task starts at the call and runs on after `t` is dropped, so nothing waits for
            // it here.
            auto t = self->getDevicesHandler();
            Q_UNUSED(t);
        }
    };
    QWidget* refreshButton = small ? static_cast<QWidget*>(new RefreshButtonMobile(refresh, s.page))
                                   : static_cast<QWidget*>(new RefreshButton(refresh, false, s.page));
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    s.actions->addWidget(refreshButton);
    const auto addNew = [] { deviceForm()->addDevice(); };
    if (!small) repairs_kit::addNewBarButton(s, addNew, QStringLiteral("Add New Devices"));
    auto* scroll = new QScrollArea(s.page);
    scroll->setObjectName(QStringLiteral("deviceCards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    s.body->addWidget(scroll, 1);
    // Rebuilds all cards from the current items. With two per row, three devices land at (0,0),
    // (0,1) and (1,0); the small layout puts each on its own row.
    const auto show = [self, scroll, small] {
        if (!self) return;
        auto* inner = new QWidget;
        auto* grid = new QGridLayout(inner);
        grid->setSpacing(12);
        const int perRow = small ? 1 : 2;
        int i = 0;
        for (const RepairDeviceModel& d : self->items.value()) {
            grid->addWidget(card(d, small), i / perRow, i % perRow);
            ++i;
        }
        // A row past the last card takes the spare height, so a short list stays at the top: three
        // cards in two columns fill rows 0 and 1, and row 2 stretches.
        grid->setRowStretch(i / perRow + 1, 1);
        scroll->setWidget(inner);  // the old cards go with the old widget
    };
    show();
    // The call above makes the first fill from whatever is loaded already; the subscription
    // repeats it for later changes.
    c->items.subscribe(scroll, show);
    if (small) repairs_kit::addNewFabRow(s, addNew, QStringLiteral("Add New Devices"));
    return s.page;
}

}  // namespace

QPixmap deviceTypePicture(const std::optional<QString>& type, int size, qreal dpr) {
    const QString kind = repair_master_model::deviceIconName(type);
    // The pixmap holds physical pixels while the painter works in logical ones: size 44 at ratio 2
    // gives 88 by 88 pixels, still drawn with coordinates from 0 to 44. All shapes below are
    // fractions of `size`, so they scale with it.
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ThemeHelper::primaryColor();
    QColor fill = ink;
    fill.setAlphaF(0.12);
    // The outline grows with the picture but never drops below 1.5: size 44 gives 2, and sizes
    // under 33 get the minimum.
    p.setPen(QPen(ink, qMax(1.5, size / 22.0)));
    p.setBrush(fill);
    const double s = size;
    if (kind == QLatin1String("mobile")) {
        p.drawRoundedRect(QRectF(s * 0.32, s * 0.08, s * 0.36, s * 0.84), s * 0.06, s * 0.06);
        p.drawPoint(QPointF(s * 0.5, s * 0.84));
    } else if (kind == QLatin1String("tablet")) {
        p.drawRoundedRect(QRectF(s * 0.18, s * 0.12, s * 0.64, s * 0.76), s * 0.06, s * 0.06);
        p.drawPoint(QPointF(s * 0.5, s * 0.82));
    } else if (kind == QLatin1String("laptop")) {
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.22, s * 0.6, s * 0.4), s * 0.03, s * 0.03);
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.66, s * 0.84, s * 0.1), s * 0.03, s * 0.03);
    } else if (kind == QLatin1String("desktop")) {
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.14, s * 0.76, s * 0.5), s * 0.03, s * 0.03);
        p.drawLine(QPointF(s * 0.5, s * 0.64), QPointF(s * 0.5, s * 0.8));
        p.drawLine(QPointF(s * 0.32, s * 0.82), QPointF(s * 0.68, s * 0.82));
    } else if (kind == QLatin1String("printer")) {
        p.drawRect(QRectF(s * 0.28, s * 0.12, s * 0.44, s * 0.22));
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.34, s * 0.76, s * 0.34), s * 0.04, s * 0.04);
        p.drawRect(QRectF(s * 0.28, s * 0.58, s * 0.44, s * 0.28));
    } else {  // a gear: any other kind of device
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.3, s * 0.3);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.1, s * 0.1);
        for (int i = 0; i < 8; ++i) {
            // Each tooth starts from the unrotated state; without save and restore the shifts and
            // angles would add up, and the teeth would leave the ring they stand on.
            p.save();
            p.translate(s * 0.5, s * 0.5);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -s * 0.3), QPointF(0, -s * 0.42));
            p.restore();
        }
    }
    return pm;
}

RepairDevicesView::RepairDevicesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairDevicesView"));
    devices();
    auto* switcher = new ResponsiveWidget([] { return pageLayout(false); }, {}, [] { return pageLayout(true); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new PermissionCheckerView({QStringLiteral("Repair Settings")}, switcher, true, this));
}

}  // namespace kemora::repair_devices
