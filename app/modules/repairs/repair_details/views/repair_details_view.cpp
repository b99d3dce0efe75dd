/*
 * Builds the job sheet detail page: its frame, three layouts chosen by window width, their top bar
 * actions and the cards of the body. repairDetailsView() finds the controller, and the layout() it
 * hands out subscribes to that controller's jobSheet and isLoading, so each finished load makes
 * the cards anew through fillBody(). Taps go the other way, to desk handlers and dialogs, many of
 * them given a reload callback that brings an edit back as fresh data. Callbacks hold the
 * controller by QPointer and must check it. The gallery and direct printing stand apart and work
 * from their arguments and shared services.
 */
#include "app/modules/repairs/repair_details/views/repair_details_view.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/kit/controllers/repair_hooks.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"
#include "app/modules/repairs/kit/views/add_spares_view.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repairs/repair_details/views/jobsheet_note_dialog.h"
#include "app/modules/repairs/repair_details/views/repair_detail_panels.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/followup_log_widget.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/record_cards.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/status_change_log_widget.h"
#include "app/widgets/steppers.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::repair_details {

namespace {

// The kind is passed down to the cards, not only used to pick a layout: it decides the order of
// the cards, the form of the quick actions, some messages and the small flag given to dialogs.
// Only large gets two columns and the Send Notification chip; only small gets a menu in place of
// the action buttons.
enum class Kind { large, medium, small };

// The session's desk controller, with the spares form this page opens (unless a test put its own in).
RepairsController* heldDesk() {
    Registry& r = Registry::instance();
    // Registered before the lookup, so the page finds a desk controller even when nothing else has
    // asked for one in this session. Callers still test the result for null before using it.
    r.lazyPutIfMissing<RepairsController>(Scope::Session);
    RepairsController* desk = r.find<RepairsController>();
    // Only an empty slot is filled: a form opener that is already set stays, and calling this
    // again changes nothing.
    if (desk && !desk->openSparesForm) desk->openSparesForm = repairs_kit::openAddSparesForm;
    return desk;
}

// Starts the reload without waiting for it; a controller that is already gone makes this a no-op.
void reloadOf(QPointer<RepairDetailsController> c) {
    if (c) fire(c->reload());
}

// The callback keeps a QPointer and not the raw pointer, because a dialog or a pushed page may
// call it after this page and its controller are gone. A null controller gives a callback that
// does nothing, which is what lets the log cards pass their guard on untested.
std::function<void()> reloader(RepairDetailsController* c) {
    QPointer<RepairDetailsController> guard(c);
    return [guard] { reloadOf(guard); };
}

QLabel* viewText(const QString& t, double size = 13, int weight = 400, const QString& name = {}) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    l->setWordWrap(true);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// ---- actions ------------------------------------------------------------------------------------

void editJobSheet(RepairDetailsController* c) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The variable is typed RouteCallback on purpose: QVariant remembers the exact type put into
    // it, so the bare lambda type would not be found by a reader asking for a RouteCallback.
    const RouteCallback reload = reloader(c);
    // The arguments go by position: the route name, a true flag, the job sheet's id (empty when it
    // has none) and the callback that reloads this page. Changing their order or number has to be
    // matched where the route reads them.
    auto task = nav->pushNamed(QStringLiteral("/add-job-sheet"),
                               QVariantList{QStringLiteral("/add-job-sheet"), true,
                                            c->jobSheet.value().id.value_or(QString()), QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

void addSpares(RepairDetailsController* c, bool small) {
    if (RepairsController* d = heldDesk()) fire(d->addSparesHandler(small, c->jobSheet.value(), reloader(c)));
}

void generateInvoice(RepairDetailsController* c, bool small) {
    if (RepairsController* d = heldDesk()) d->createInvoiceButtonHandler(c->jobSheet.value(), small);
}

void viewInvoice(RepairDetailsController* c) {
    if (RepairsController* d = heldDesk()) d->openInvoiceHandler(c->jobSheet.value());
}

void addNote(RepairDetailsController* c) {
    // A new note carries only the id of its job sheet, and the dialog gets false as its first
    // argument; the edit button of an existing note passes true and the full note instead.
    CrmNoteModel note;
    note.parentJob = c->jobSheet.value().id.value_or(QString());
    showJobsheetNoteDialog(false, reloader(c), note);
}

void changeStatus(RepairDetailsController* c) {
    repairs_kit::changeStatusDialog(c->jobSheet.value(), reloader(c));
}

// A bar button; without its caption (`captioned` false) the caption is its tip.
QWidget* barButton(const QString& title, IconKind icon, std::function<void()> tap, bool grey, const QString& name,
                   bool captioned) {
    // Grey changes the ink alone. The button still takes taps and runs its handler, so whatever
    // should happen for an invoiced or not yet invoicable job sheet is up to the desk's handler
    // and not to this button.
    const QColor ink = grey ? QColor(Qt::gray) : inkColor();
    auto* b = new IconButtonV2({.bgColor = Qt::transparent,
                                .titleColor = ink,
                                .iconColor = ink,
                                .onTap = std::move(tap),
                                .title = captioned ? title : QString(),
                                .icon = icon,
                                .gap = captioned ? 5 : 0,
                                .horizontalPadding = captioned ? 7.0 : 8.0,
                                .showBorder = true});
    b->setObjectName(name);
    // Tip and accessible name are set in both forms, because the icon-only form has an empty title
    // and nothing else there tells a user or a screen reader what the button does.
    b->setToolTip(title);
    b->setAccessibleName(title);
    return b;
}

// The action bar of the large and medium layouts, rebuilt with the job sheet.
void fillActionBar(QHBoxLayout* bar, RepairDetailsController* c, bool captioned) {
    // The old buttons go first: the bar is filled again at each change of the job sheet, and
    // without this step every change would add another full set behind the previous one.
    vouchers_kit::retireLayoutItems(bar);
    QPointer<RepairDetailsController> g(c);
    // This copy decides which buttons are drawn and in what ink. The tap handlers don't use it but
    // read jobSheet again through the guard, so they act on the job sheet as it is at the time of
    // the tap.
    const JobSheetModel js = c->jobSheet.value();
    // An unset flag counts as not invoiced. The invoicable flag below is treated differently:
    // unset leaves Generate Invoice in the normal ink, and only an explicit false greys it.
    const bool invoiced = js.isInvoiced.value_or(false);
    auto* refresh = new RefreshButton([g] { reloadOf(g); }, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(barButton(
        QStringLiteral("Label"), IconKind::qrCode,
        [g] {
            if (g) documents_kit::printJobSheetLabelHandler(g->jobSheet.value());
        },
        false, QStringLiteral("labelAction"), captioned));
    bar->addWidget(barButton(
        QStringLiteral("Print"), IconKind::print,
        [g] {
            if (g) documents_kit::printJobCardPdfHandler(g->jobSheet.value());
        },
        false, QStringLiteral("printAction"), captioned));
    bar->addWidget(barButton(
        QStringLiteral("Edit"), IconKind::edit,
        [g] {
            if (g) editJobSheet(g);
        },
        false, QStringLiteral("editAction"), captioned));
    bar->addWidget(barButton(
        QStringLiteral("Add Spares"), IconKind::box,
        [g] {
            if (g) addSpares(g, false);
        },
        invoiced, QStringLiteral("addSparesAction"), captioned));
    // One slot, two buttons: an invoiced job sheet can be viewed, any other can be invoiced. With
    // Estimate left out as well, the bar holds six buttons once invoiced (refresh, label, print,
    // edit, spares, view) and seven before.
    if (invoiced)
        bar->addWidget(barButton(
            QStringLiteral("View Invoice"), IconKind::document,
            [g] {
                if (g) viewInvoice(g);
            },
            false, QStringLiteral("viewInvoiceAction"), captioned));
    else
        bar->addWidget(barButton(
            QStringLiteral("Generate Invoice"), IconKind::document,
            [g] {
                if (g) generateInvoice(g, false);
            },
            js.isInvoicable.has_value() && !*js.isInvoicable, QStringLiteral("generateInvoiceAction"), captioned));
    if (!invoiced)
        bar->addWidget(barButton(
            QStringLiteral("Estimate"), IconKind::chart,
            [g] {
                if (RepairsController* d = heldDesk(); d && g) d->createEstimateButtonHandler(g->jobSheet.value());
            },
            false, QStringLiteral("estimateAction"), captioned));
}

// The action bar in the page's top bar: the captioned buttons where they fit beside the title, the
// same buttons by their icons alone (the captions as tips) where they do not, as at the narrow end of
// the medium layout.
class DetailActionBar : public QWidget {
public:
    explicit DetailActionBar(RepairDetailsController* c)
        : m_c(c), m_wide(new QWidget(this)), m_narrow(new QWidget(this)) {
        setObjectName(QStringLiteral("detailActions"));
        m_wideRow = new QHBoxLayout(m_wide);
        m_narrowRow = new QHBoxLayout(m_narrow);
        for (QHBoxLayout* row : {m_wideRow, m_narrowRow}) {
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(6);
        }
        m_wide->setObjectName(QStringLiteral("detailActionsCaptioned"));
        m_narrow->setObjectName(QStringLiteral("detailActionsIcons"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        fill();
    }
    void fill() {
        // The controller can go before the bar does; the bar then keeps the buttons it has, whose
        // handlers check their own guard.
        if (!m_c) return;
        fillActionBar(m_wideRow, m_c, true);
        fillActionBar(m_narrowRow, m_c, false);
        // Shown now, so both rows measure their new buttons at once.
        for (QHBoxLayout* row : {m_wideRow, m_narrowRow})
            for (int i = 0; i < row->count(); ++i)
                if (QWidget* w = row->itemAt(i)->widget()) w->show();
        updateGeometry();
        // Called directly because new buttons may change the width of a row while the bar itself
        // keeps its size, in which case no resize event would come to place them.
        place();
    }
    // The captioned width is what the bar asks for and the icon width is the least it accepts. A
    // top bar short of room can therefore squeeze it below the captioned width, and that is the
    // moment place() changes over to the icons.
    QSize sizeHint() const override { return m_wide->sizeHint(); }
    QSize minimumSizeHint() const override { return m_narrow->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place() {
        // Captions need their whole width. If the captioned row wants 700 and the bar gets 650,
        // the icon row is shown; with a width of 240 it starts at x = 650 - 240 = 410, so it ends
        // flush with the right edge. At exactly 700 the captions are shown.
        const bool captions = width() >= m_wide->sizeHint().width();
        QWidget* shown = captions ? m_wide : m_narrow;
        QWidget* other = captions ? m_narrow : m_wide;
        other->hide();
        const QSize s = shown->sizeHint();
        shown->setGeometry(width() - s.width(), (height() - s.height()) / 2, s.width(), s.height());
        shown->show();
    }

    QPointer<RepairDetailsController> m_c;
    QWidget* m_wide;
    QWidget* m_narrow;
    QHBoxLayout* m_wideRow;
    QHBoxLayout* m_narrowRow;
};

// A row of the small layout's menu: a tap anywhere on it runs the row.
class SheetMenuRow : public QWidget {
public:
    explicit SheetMenuRow(std::function<void()> onTap) : m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The row runs on release and only while the pointer is still inside it, so a press can be
        // called off by dragging away. Other mouse buttons and an empty callback do nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

void openSmallMenu(RepairDetailsController* c) {
    QPointer<RepairDetailsController> g(c);
    // The rows are made when the sheet calls this builder, not when the menu button is tapped, so
    // the guard is tested inside it; without a controller the sheet gets an empty list.
    customBottomSheetMobile([g]() -> QList<QWidget*> {
        QList<QWidget*> rows;
        if (!g) return rows;
        const bool invoiced = g->jobSheet.value().isInvoiced.value_or(false);
        // The helper holds the list by reference and may be used only within this builder. What it
        // puts into the widgets is held by value, since those callbacks run long after the builder
        // has returned.
        const auto row = [&rows](const QString& title, IconKind icon, std::function<void()> run, const QString& name) {
            // The order matters: going back after the action would close the page or dialog the
            // action had just opened, and leave the menu standing. The same closure is given to
            // the row, the icon and the title, so all of them close the menu first.
            const auto tap = [run] {
                navigatorBack();  // the menu closes first
                run();
            };
            // The row: a round icon button, the title at the start, an arrow; the icon and the row both run it.
            auto* line = new SheetMenuRow(tap);
            line->setObjectName(name + QStringLiteral("Row"));
            auto* h = new QHBoxLayout(line);
            h->setContentsMargins(12, 0, 12, 0);
            auto* mark = new RoundedIconButton(icon, {.iconColor = ThemeHelper::primaryColor(),
                                                      .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                      .onTap = tap});
            mark->setObjectName(name + QStringLiteral("Icon"));
            h->addWidget(mark);
            auto* b = new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap = tap,
                                        .title = title,
                                        .size = 14,
                                        .horizontalPadding = 4,
                                        .verticalPadding = 12});
            b->setObjectName(name);
            h->addWidget(b);
            h->addStretch(1);
            auto* arrow = new QLabel;
            arrow->setObjectName(name + QStringLiteral("Arrow"));
            arrow->setPixmap(iconPixmap(IconKind::chevronRight, inkColor(), 18, arrow->devicePixelRatioF()));
            h->addWidget(arrow);
            rows << line;
        };
        row(
            QStringLiteral("Preview PDF"), IconKind::eye,
            [g] {
                if (g) repairs_kit::openPrintJobSheet(g->jobSheet.value());
            },
            QStringLiteral("menuPreview"));
        row(
            QStringLiteral("Print"), IconKind::print,
            [g] {
                if (g) fire(printJobSheetDirect(g->jobSheet.value()));
            },
            QStringLiteral("menuPrint"));
        row(
            QStringLiteral("Edit"), IconKind::edit,
            [g] {
                if (g) editJobSheet(g);
            },
            QStringLiteral("menuEdit"));
        row(
            QStringLiteral("Add Spares"), IconKind::box,
            [g] {
                // The flag is true here and false in the action bar, as this menu belongs to the
                // small layout alone. Generate Invoice below differs from its bar button in the
                // same way.
                if (g) addSpares(g, true);
            },
            QStringLiteral("menuAddSpares"));
        if (invoiced)
            row(
                QStringLiteral("View Invoice"), IconKind::document,
                [g] {
                    if (g) viewInvoice(g);
                },
                QStringLiteral("menuViewInvoice"));
        else
            row(
                QStringLiteral("Generate Invoice"), IconKind::document,
                [g] {
                    if (g) generateInvoice(g, true);
                },
                QStringLiteral("menuGenerateInvoice"));
        return rows;
    });
}

// A chip of the quick-action card: a bordered, rounded chip with the icon on a tinted circle at its
// start and the title after it. The icon's colour and the circle's tint are two draws of the avatar
// colours, made again each time the chip is drawn; hover and focus tint the chip with the primary
// colour.
class QuickActionButton : public QAbstractButton {
public:
    QuickActionButton(const QString& title, IconKind icon, std::function<void()> onTap) : m_icon(icon) {
        setText(title);
        setFont(appFont(13, 500));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The callback is moved into the connection and lives as long as the button. Mouse clicks
        // and the Return key both arrive here through the clicked signal.
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
            if (onTap) onTap();
        });
    }
    QSize sizeHint() const override {
        // The width is 28 for the circle, 24 and 12 for the spaces, and the text: a caption of 80
        // gives 144. paintEvent() starts the text at x = 45 and leaves it the width less 51, here
        // 93, so the caption fits with 13 to spare. The height is 28 + 12 = 40. Change these
        // together with the painting.
        return {kCircle + 24 + fontMetrics().horizontalAdvance(text()) + 12, kCircle + 12};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The tint the chip shows now: the primary colour at 20 % with the focus, 10 % under the pointer.
    QColor chipTint() const {
        // Focus is tested first, so a chip that has both the focus and the pointer over it shows
        // the stronger 20 % tint.
        if (hasFocus()) return withOpacity(ThemeHelper::primaryColor(), 0.2);
        if (underMouse()) return withOpacity(ThemeHelper::primaryColor(), 0.1);
        return Qt::transparent;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the centre of the one pixel border in the middle of a pixel
        // row, which keeps the line sharp under antialiasing and inside the widget.
        paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, chipTint(), withOpacity(inkColor(), 0.18), 1);
        if (isDown()) paintRounded(p, rect(), 8, withOpacity(ThemeHelper::primaryColor(), 0.2), Qt::transparent, 0);
        const QColor ink = AvatharHelper::getRandomColor();
        const QRect circle(8, (height() - kCircle) / 2, kCircle, kCircle);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(AvatharHelper::getRandomColor(), 0.1));
        p.drawEllipse(circle);
        const int s = 16;
        // The added 1 makes up for QRect::center() rounding down on an even size. The circle
        // covers x 8 to 35, its centre comes out as 21, and 21 - 8 + 1 = 14 leaves 6 on both sides
        // of the 16 wide icon.
        p.drawPixmap(circle.center().x() - s / 2 + 1, circle.center().y() - s / 2 + 1,
                     iconPixmap(m_icon, ink, s, devicePixelRatioF()));
        p.setPen(inkColor());
        p.setFont(font());
        p.drawText(QRect(circle.right() + 10, 0, width() - circle.right() - 16, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Return and Enter click the chip as well; the other keys, Space among them, keep the
        // handling of the base class.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(e);
    }

private:
    static constexpr int kCircle = 28;
    IconKind m_icon;
};

QWidget* quickAction(const QString& title, IconKind icon, std::function<void()> tap, const QString& name) {
    auto* b = new QuickActionButton(title, icon, std::move(tap));
    b->setObjectName(name);
    return b;
}

QWidget* quickActionCard(RepairDetailsController* c, Kind kind) {
    // Every chip checks this guard and reads the job sheet when it is tapped, so a chip that
    // outlives the controller does nothing.
    QPointer<RepairDetailsController> g(c);
    QList<QWidget*> chips;
    chips << quickAction(
        QStringLiteral("Servicer Assign"), IconKind::user,
        [g] {
            if (g) repairs_kit::changeStaffAssign(g->jobSheet.value(), reloader(g));
        },
        QStringLiteral("quickServicer"));
    chips << quickAction(
        QStringLiteral("Change Status"), IconKind::swap,
        [g] {
            if (g) changeStatus(g);
        },
        QStringLiteral("quickStatus"));
    chips << quickAction(
        QStringLiteral("Call Log"), IconKind::phone,
        [g] {
            if (g) repairs_kit::showAddCallLogDialog(g->jobSheet.value(), std::nullopt, reloader(g));
        },
        QStringLiteral("quickCallLog"));
    chips << quickAction(
        QStringLiteral("Add Spares"), IconKind::box,
        [g, kind] {
            if (g) addSpares(g, kind == Kind::small);
        },
        QStringLiteral("quickAddSpares"));
    chips << quickAction(
        QStringLiteral("Add Note"), IconKind::document,
        [g] {
            if (g) addNote(g);
        },
        QStringLiteral("quickAddNote"));
    // Added last, so that the five chips shared by the layouts keep the same positions in each.
    // Large then has six chips, which fill three rows of two.
    if (kind == Kind::large)
        chips << quickAction(
            QStringLiteral("Send Notification"), IconKind::send,
            [g] {
                if (g) fire(repairs_kit::repair_helpers::sendLocalWhatsAppMessageAddJobSheet(g->jobSheet.value()));
            },
            QStringLiteral("quickNotify"));
    auto* body = new QWidget;
    if (kind == Kind::medium) {
        // Flowing in rows across the card.
        auto* flow = new FlowLayout(body, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (QWidget* chip : chips) flow->addWidget(chip);
    } else {
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        // Two chips per row, filled from left to right: the chip at index 3 goes to row 1, column
        // 1. With the five chips of the small layout the last one stands alone in row 2.
        for (int i = 0; i < chips.size(); ++i) grid->addWidget(chips[i], i / 2, i % 2);
    }
    return detailCard(QString(), body, nullptr, QStringLiteral("quickActions"));
}

// ---- cards --------------------------------------------------------------------------------------

QWidget* checkBadge(const std::optional<bool>& value) {
    // Three states, not two: an unset value is shown as N/A on grey, apart from a No on red, so an
    // item nobody answered can't be taken for a failed one. The text and the fill below must test
    // in the same order.
    auto* badge = new QLabel(!value ? QStringLiteral("N/A") : *value ? QStringLiteral("Yes") : QStringLiteral("No"));
    badge->setObjectName(QStringLiteral("checkListStatus"));
    const QRgb fill = !value ? 0xFF4B5563 : *value ? 0xFF3BCF88 : 0xFFEB6363;
    badge->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border-radius: 4px; padding: 2px 8px; }")
            .arg(QColor::fromRgba(fill).name()));
    badge->setFont(appFont(11, 500));
    return badge;
}

QWidget* checkTiles(const QList<job_sheet_model::CheckList>& items) {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < items.size(); ++i) {
        auto* tile = new QWidget;
        tile->setObjectName(QStringLiteral("checkTile"));
        auto* row = new QHBoxLayout(tile);
        row->addWidget(viewText(items[i].title.value_or(QString()), 13, 400, QStringLiteral("checkTitle")), 1);
        row->addWidget(checkBadge(items[i].value));
        // Two tiles per row: the item at index 4 goes to row 2, column 0. The title's stretch of 1
        // pushes the badge to the tile's right end.
        grid->addWidget(tile, i / 2, i % 2);
    }
    return body;
}

QWidget* emptyState(const QString& picture, const QString& message, const QString& name) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(emptyPicture(picture), 0, Qt::AlignHCenter);
    // Centred by its own text, not by the layout: a layout's alignment sizes a wrapped label by its
    // one-line height and cuts its second line.
    QLabel* text = viewText(message, 13, 400, name);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(text);
    return body;
}

QWidget* headerStrip(const QString& t) {
    QLabel* strip = viewText(t, 13, 600, QStringLiteral("infoStrip"));
    // The colour is written with its alpha, as the header colour may be translucent; the plain
    // name() would drop the alpha and paint it solid. Qt style sheets read the eight digits as
    // alpha first.
    strip->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 6px 10px; }")
                             .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
    return strip;
}

QWidget* checkListCard(RepairDetailsController* c) {
    // The caption can be the desk's own label, so the empty message and the strip are put together
    // from it and not written out as fixed texts.
    const QString caption = checkListCaption();
    const QList<job_sheet_model::CheckList> items =
        c->jobSheet.value().checkList.value_or(QList<job_sheet_model::CheckList>{});
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (items.isEmpty()) {
        column->addWidget(emptyState(QStringLiteral("assets/svg/no_checkList.svg"),
                                     QStringLiteral("No ") + caption + QStringLiteral(" Data Found"),
                                     QStringLiteral("noCheckList")));
    } else {
        column->addWidget(headerStrip(caption + QStringLiteral(" Information")));
        column->addWidget(checkTiles(items));
    }
    return detailCard(caption, body, nullptr, QStringLiteral("checkListCard"));
}

QWidget* qualityCheckCard(RepairDetailsController* c, Kind kind) {
    const QString caption = qualityCheckCaption();
    const JobSheetModel js = c->jobSheet.value();
    QPointer<RepairDetailsController> g(c);
    const bool small = kind == Kind::small;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* trailing = nullptr;
    // The list decides the whole card. An empty one gets the picture and an Add Report button in
    // the body; a filled one gets the tiles and a pencil in the title row. The second argument of
    // the hook tells the two apart: false to add, true to edit.
    if (js.qualityCheckList.isEmpty()) {
        column->addWidget(emptyState(QStringLiteral("assets/svg/no_quality_check.svg"),
                                     caption + QStringLiteral(" Not Performed Yet"), QStringLiteral("noQualityCheck")));
        // The hook is looked up at each tap, not when the card is built, so one installed later
        // still works. As long as none is installed, the button and the pencil do nothing.
        auto* add = new SaveButton(QStringLiteral("Add Report"),
                                   [g, small] {
                                       if (g && RepairHooks::installed.addQualityCheck)
                                           RepairHooks::installed.addQualityCheck(small, false, g->jobSheet.value(),
                                                                                  reloader(g));
                                   },
                                   {160, 40});
        add->setObjectName(QStringLiteral("addReportButton"));
        column->addWidget(add, 0, Qt::AlignHCenter);
    } else {
        auto* edit = new RoundedIconButton(
            IconKind::edit,
            {.iconColor = inkColor(), .circleColor = Qt::transparent, .rippleColor = inkColor(), .onTap = [g, small] {
                 if (g && RepairHooks::installed.addQualityCheck)
                     RepairHooks::installed.addQualityCheck(small, true, g->jobSheet.value(), reloader(g));
             }});
        edit->setObjectName(QStringLiteral("editQualityCheck"));
        trailing = edit;
        column->addWidget(headerStrip(caption + QStringLiteral(" Information")));
        column->addWidget(checkTiles(js.qualityCheckList));
    }
    return detailCard(caption, body, trailing, QStringLiteral("qualityCheckCard"));
}

QWidget* jobSheetLogsCard(RepairDetailsController* c, QWidget* page) {
    const JobSheetModel js = c->jobSheet.value();
    QPointer<RepairDetailsController> g(c);
    // The callback is handed the job sheet and the entry by the log widget, and opens the status
    // dialog on that one entry, where the quick action opens it without one.
    auto* logs = new StatusChangeLogWidget(
        js.logs.value_or(QList<job_sheet_model::RepairLogModel>{}), js,
        [g](const JobSheetModel& sheet, const job_sheet_model::RepairLogModel& entry) {
            repairs_kit::changeStatusDialog(sheet, reloader(g), entry);
        },
        page);
    // Undoes any parent the constructor set from the page, so the widget's place in the tree comes
    // only from the card it is put into. The follow-up log does the same.
    logs->setParent(nullptr);
    return detailCard(jobSheetCaption() + QStringLiteral(" Logs"), logs, nullptr, QStringLiteral("jobSheetLogsCard"));
}

QWidget* followUpLogsCard(RepairDetailsController* c, QWidget* page) {
    const JobSheetModel js = c->jobSheet.value();
    QPointer<RepairDetailsController> g(c);
    auto* logs = new FollowupLogWidget(
        js.followUpLogs.value_or(QList<CrmFollowUpLogModel>{}), js,
        [g](const JobSheetModel& sheet, const CrmFollowUpLogModel& log) {
            repairs_kit::showAddCallLogDialog(sheet, log, reloader(g));
        },
        page);
    logs->setParent(nullptr);
    return detailCard(QStringLiteral("Follow-Up Logs"), logs, nullptr, QStringLiteral("followUpLogsCard"));
}

QWidget* statusLogsCard(RepairDetailsController* c) {
    // The stepper gets a pointer to the controller's own list and not a copy, so the controller
    // has to stay alive for as long as the stepper uses it.
    auto* stepper = new CustomStepperWidget(QStringLiteral("Status Logs"), &c->statusLogData);
    return detailCard(QString(), stepper, nullptr, QStringLiteral("statusLogsCard"));
}

QWidget* noteCard(const CrmNoteModel& note, bool small, std::function<void()> onEdit) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("noteCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background to the card. A bare rule would pass to every child and
    // paint a box behind each label and icon as well.
    card->setStyleSheet(
        QStringLiteral("#noteCard { background: %1; border-radius: 8px; }")
            .arg((getThemeStatus() ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(2)).name()));
    auto* column = new QVBoxLayout(card);
    auto* head = new QHBoxLayout;
    // A note without an author, an author without a name and an empty name all end in the same
    // N/A, which also feeds the avatar, so neither ever gets an empty text.
    const QString author = note.addedBy && note.addedBy->name && !note.addedBy->name->isEmpty() ? *note.addedBy->name
                                                                                                : QStringLiteral("N/A");
    head->addWidget(getAvatharCustomSize(author, 36, 13));
    auto* who = new QVBoxLayout;
    who->addWidget(viewText(author, 13, 600, QStringLiteral("noteAuthor")));
    // Shown in the viewer's local time. The English locale is named so that month names and AM or
    // PM don't change with the system language; five past two in the afternoon reads 2:05 PM.
    const QString when =
        note.date ? QLocale(QLocale::English).toString(note.date->toLocalTime(), QStringLiteral("dd MMM yyyy, h:mm AP"))
                  : QStringLiteral("N/A");
    auto* whenRow = new QHBoxLayout;
    QLabel* date = viewText(when, 11, 400, QStringLiteral("noteDate"));
    whenRow->addWidget(date);
    // An unset flag counts as public and gets the globe. Both the icon and the object name follow
    // from this one value.
    const bool secret = note.isPrivate.value_or(false);
    auto* mark = new QLabel;
    mark->setObjectName(secret ? QStringLiteral("notePrivate") : QStringLiteral("notePublic"));
    mark->setPixmap(iconPixmap(secret ? IconKind::lock : IconKind::globe, Qt::gray, 14, mark->devicePixelRatioF()));
    whenRow->addWidget(mark);
    whenRow->addStretch(1);
    who->addLayout(whenRow);
    head->addLayout(who, 1);
    auto* edit = new RoundedIconButton(IconKind::edit, {.iconColor = inkColor(),
                                                        .circleColor = Qt::transparent,
                                                        .rippleColor = inkColor(),
                                                        .onTap = std::move(onEdit)});
    edit->setObjectName(QStringLiteral("editNote"));
    head->addWidget(edit, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(dividerLine());
    column->addWidget(viewText(note.title.value_or(QString()), 14, 600, QStringLiteral("noteTitle")));
    column->addWidget(viewText(note.description.value_or(QString()), 12, 400, QStringLiteral("noteDescription")));
    if (!note.attachments.isEmpty()) {
        auto* media = new QGridLayout;
        // One attachment per row in the small layout, three per row in the others: the fourth one
        // (i = 3) goes to row 3 there, and here to row 1, column 0.
        for (int i = 0; i < note.attachments.size(); ++i)
            media->addWidget(new CustomMediaWidget(note.attachments[i], small), small ? i : i / 3, small ? 0 : i % 3);
        column->addLayout(media);
    }
    return card;
}

QWidget* notesWidget(RepairDetailsController* c, Kind kind) {
    const JobSheetModel js = c->jobSheet.value();
    QPointer<RepairDetailsController> g(c);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("jobsheetNotesWidget"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (js.notes.isEmpty()) {
        column->addWidget(emptyState(QStringLiteral("assets/svg/no_activity.svg"),
                                     QStringLiteral("You Can Add Notes Here for Future Reference"),
                                     QStringLiteral("noNotes")));
    }
    // The note is captured by value, because the list it comes from is a local copy that is gone
    // when this function returns, long before the edit button is tapped.
    for (const CrmNoteModel& note : js.notes)
        column->addWidget(noteCard(note, kind == Kind::small, [g, note] {
            if (g) showJobsheetNoteDialog(true, reloader(g), note);
        }));
    auto* add = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                  .onTap =
                                      [g] {
                                          if (g) addNote(g);
                                      },
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 4});
    add->setObjectName(QStringLiteral("newNoteButton"));
    return detailCard(QStringLiteral("Notes"), body, add, QStringLiteral("notesCard"));
}

QWidget* attachmentsCard(RepairDetailsController* c, Kind kind) {
    const QString caption = attachmentsCaption();
    const QStringList files = c->jobSheet.value().attachments;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (files.isEmpty()) {
        const QString message = kind == Kind::large
                                    ? QStringLiteral("No Files or ") + caption + QStringLiteral(" Available")
                                    : QStringLiteral("No ") + caption + QStringLiteral(" Found");
        column->addWidget(
            emptyState(QStringLiteral("assets/svg/no_attachment.svg"), message, QStringLiteral("noAttachments")));
    } else {
        // Square thumbnails flowing in rows.
        auto* thumbs = new QWidget;
        auto* flow = new FlowLayout(thumbs, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        // Each thumbnail keeps the whole list and its own index, so the gallery opens on the
        // tapped picture and can move on to its neighbours.
        for (int i = 0; i < files.size(); ++i) {
            auto* thumb = new NetworkImage(files[i], QSize(90, 90), &paintImagePlaceholder);
            thumb->setObjectName(QStringLiteral("attachmentThumb"));
            thumb->setRadius(8);
            thumb->setCursor(Qt::PointingHandCursor);
            auto* tap =
                new IconButtonV2({.bgColor = Qt::transparent, .onTap = [files, i] { showGalleryView(files, i); }});
            tap->setObjectName(QStringLiteral("attachmentOpen"));
            auto* cell = new QWidget;
            auto* stack = new QGridLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            // Thumbnail and button share one grid cell. The button is added second and so lies on
            // top, transparent, and takes the tap; in the other order the picture would cover it.
            stack->addWidget(thumb, 0, 0);
            stack->addWidget(tap, 0, 0);
            // The same 90 by 90 as the thumbnail, so that the whole picture can be tapped and not
            // just the small area an empty button would ask for.
            tap->setFixedSize(90, 90);
            flow->addWidget(cell);
        }
        column->addWidget(thumbs);
    }
    return detailCard(caption, body, nullptr, QStringLiteral("attachmentsCard"));
}

QWidget* customerCard(RepairDetailsController* c) {
    const JobSheetModel js = c->jobSheet.value();
    // Null means no card. add() and pair() both skip it, so the layouts need no test of their own.
    if (!js.customer) return nullptr;
    return new CustomerDetailsCard(*js.customer);
}

QWidget* pair(QWidget* a, QWidget* b, int sa = 1, int sb = 1) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    // The two share the row by their stretch alone: long entries in one never squeeze the other.
    for (QWidget* w : {a, b})
        if (w && a && b) {
            QSizePolicy p = w->sizePolicy();
            p.setHorizontalPolicy(QSizePolicy::Ignored);
            w->setSizePolicy(p);
        }
    if (a) h->addWidget(a, sa);
    if (b) h->addWidget(b, sb);
    return row;
}

// Cards that may be missing, such as the custom fields, return nullptr; skipping them here lets
// the layouts below read as plain lists.
void add(QVBoxLayout* column, QWidget* w) {
    if (w) column->addWidget(w);
}

// ---- layouts ------------------------------------------------------------------------------------

void fillBody(QVBoxLayout* column, RepairDetailsController* c, Kind kind, QWidget* page) {
    // The switches are read at every rebuild, so a changed feature setting shows up with the next
    // one and needs no new page.
    const bool pre = c->isFeatureEnabledChecker(QStringLiteral("preRepairCheckList"));
    const bool post = c->isFeatureEnabledChecker(QStringLiteral("postRepairCheckList"));
    const bool files = c->isFeatureEnabledChecker(QStringLiteral("attachments"));
    const bool small = kind == Kind::small;
    if (kind == Kind::large) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        h->addLayout(left, 2);
        h->addLayout(right, 1);
        add(left, pair(jobSheetInfoWidget(c, false), deviceInfoWidget(c)));
        add(left, customFieldWidgetInfo(c, false));
        add(left, pair(complaintInfoWidget(c, false), invoiceInfoWidget(c), 2, 1));
        add(left, partsUsedTable(c, false));
        // The outer test is needed because pair() returns a row even for two nulls, and that empty
        // row would leave a gap in the column. With one of the two enabled, its card takes the
        // full width.
        if (pre || post) add(left, pair(pre ? checkListCard(c) : nullptr, post ? qualityCheckCard(c, kind) : nullptr));
        add(left, pair(jobSheetLogsCard(c, page), followUpLogsCard(c, page)));
        // The columns are rarely of equal height; the stretch at the end of each takes up the
        // difference, so the cards stay at the top and are not pulled apart.
        left->addStretch(1);
        add(right, quickActionCard(c, kind));
        add(right, customerCard(c));
        add(right, statusLogsCard(c));
        add(right, notesWidget(c, kind));
        if (files) add(right, attachmentsCard(c, kind));
        right->addStretch(1);
        column->addWidget(row);
        return;
    }
    if (kind == Kind::medium) {
        add(column, pair(jobSheetInfoWidget(c, false), deviceInfoWidget(c)));
        add(column, quickActionCard(c, kind));
        add(column, customFieldWidgetInfo(c, false));
        add(column, complaintInfoWidget(c, false));
        add(column, pair(customerCard(c), invoiceInfoWidget(c)));
        add(column, partsUsedTable(c, false));
        if (pre) add(column, checkListCard(c));
        if (post) add(column, qualityCheckCard(c, kind));
        add(column, notesWidget(c, kind));
        add(column, pair(jobSheetLogsCard(c, page), followUpLogsCard(c, page)));
        add(column, pair(statusLogsCard(c), files ? attachmentsCard(c, kind) : nullptr));
        return;
    }
    // From here on the kind is small. Cards stand one below the other, and the job sheet panel
    // gets true for its mobile form.
    add(column, jobSheetInfoWidget(c, true));
    add(column, quickActionCard(c, kind));
    add(column, deviceInfoWidget(c));
    add(column, customerCard(c));
    add(column, customFieldWidgetInfo(c, small));
    add(column, complaintInfoWidget(c, small));
    add(column, invoiceInfoWidget(c));
    add(column, statusLogsCard(c));
    add(column, partsUsedTable(c, small));
    add(column, notesWidget(c, kind));
    if (pre) add(column, checkListCard(c));
    if (post) add(column, qualityCheckCard(c, kind));
    add(column, jobSheetLogsCard(c, page));
    add(column, followUpLogsCard(c, page));
    if (files) add(column, attachmentsCard(c, kind));
}

QWidget* layout(RepairDetailsController* c, Kind kind, QPointer<QWidget> topBarHost, QHBoxLayout* topBar) {
    auto* page = new QWidget;
    page->setObjectName(kind == Kind::large    ? QStringLiteral("RepairDetailsLargeScreenViewV2")
                        : kind == Kind::medium ? QStringLiteral("RepairDetailsMediumScreenViewV2")
                                               : QStringLiteral("RepairDetailsSmallScreenViewV2"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kind == Kind::small ? 10 : 15, 8, kind == Kind::small ? 10 : 15, 8);
    QPointer<RepairDetailsController> g(c);
    // The layout's actions stand at the right end of the page's top bar, and go with the layout.
    QWidget* host = nullptr;
    // The lifetime of the subscriptions hangs on this child of the page: it dies with the page,
    // and with it go the callbacks that hold the raw page and swap pointers. Don't subscribe them
    // on anything that lives longer.
    auto* owner = new QObject(page);
    if (kind == Kind::small) {
        host = new QWidget;
        host->setObjectName(QStringLiteral("detailActions"));
        auto* actions = new QHBoxLayout(host);
        actions->setContentsMargins(0, 0, 0, 0);
        auto* refresh = new RefreshButtonMobile([g] { reloadOf(g); });
        refresh->setObjectName(QStringLiteral("refreshButton"));
        actions->addWidget(refresh);
        auto* menu = new AppBarButtonMobile(IconKind::menu, [g] {
            if (g) openSmallMenu(g);
        });
        menu->setObjectName(QStringLiteral("detailMenuButton"));
        actions->addWidget(menu);
    } else {
        auto* bar = new DetailActionBar(c);
        host = bar;
        QPointer<DetailActionBar> barGuard(bar);
        // The large and medium bar follows the job sheet by itself, apart from the body, so it
        // stays in the top bar and usable while the body shows its loading state. The small host
        // needs no such step, as its menu is built at each opening.
        c->jobSheet.subscribe(owner, [barGuard] {
            if (barGuard) barGuard->fill();
        });
    }
    if (topBarHost && topBar) {
        // When the window passes from one width class to another, the bar may still hold the
        // actions of the layout before. Both kinds of host carry this object name, so the sweep
        // finds either; it must run before the new host is added, or that one would be deleted
        // too.
        for (QWidget* other : topBarHost->findChildren<QWidget*>(QStringLiteral("detailActions"))) other->deleteLater();
        topBar->addWidget(host);
    }
    QPointer<QWidget> hostGuard(host);
    // The actions stand in the page's top bar and not inside the layout's widget, so deleting the
    // layout would leave them behind. The guard covers the case where the sweep above has already
    // removed the host.
    QObject::connect(page, &QObject::destroyed, host, [hostGuard] {
        if (hostGuard) hostGuard->deleteLater();
    });
    auto* slot = new QVBoxLayout;
    column->addLayout(slot, 1);
    auto* swap = new SwapBody;
    swap->place(slot);
    // The swap gets no parent here, so it is deleted by hand when the owner goes, which ties it to
    // the page as well.
    QObject::connect(owner, &QObject::destroyed, [swap] { delete swap; });
    const auto rebuild = [g, swap, kind, page] {
        if (!g) return;
        // Large and medium replace the cards with the loading state. Small returns without
        // touching them, so on its first load the body stays empty under the cover until the load
        // ends. In all three, a job sheet that changes during loading is drawn only by the later
        // change of isLoading to false.
        if (g->isLoading.value() && kind != Kind::small) {
            swap->showLoading();
            return;
        }
        if (g->isLoading.value()) return;  // the small layout keeps its body under the overlay
        // Everything is built anew in a fresh column, so cards can't keep state of their own from
        // one load to the next; what has to last belongs in the controller.
        fillBody(swap->showColumn(12), g, kind, page);
    };
    // Run once by hand, as the subscriptions below answer to changes, and the data may already be
    // there when the window changes its width class.
    rebuild();
    c->isLoading.subscribe(owner, rebuild);
    c->jobSheet.subscribe(owner, rebuild);
    // The small layout's body stays under a veil while it reloads: the program's icon in a turning ring.
    if (kind == Kind::small) busyCover(page, QStringLiteral("detailBusy"), c->isLoading);
    return page;
}

// A ring of 20 × 20 in the middle while a picture comes, filled clockwise from the top by the share
// of its bytes received (empty before the first).
void paintGalleryProgress(QPainter& p, const QRect& r, double share) {
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is 18 wide and the pen 2, half of it outside the line, which makes the full
    // 20.
    const QRect ring(r.center().x() - 9, r.center().y() - 9, 18, 18);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawEllipse(ring);
    if (share <= 0) return;
    p.setPen(QPen(ThemeHelper::primaryColor(), 2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree from three o'clock, counterclockwise. So 90 * 16
    // starts at the top and the minus sign turns clockwise: a share of 0.25 spans -1440 and ends
    // at three o'clock. The flat cap keeps the ends from reaching past the share.
    p.drawArc(ring, 90 * 16, -int(std::round(share * 360 * 16)));
}

// A gallery page: its picture fitted inside at 80 % of the page, centred.
class GalleryPage : public QWidget {
public:
    explicit GalleryPage(NetworkImage* image) : m_image(image) { image->setParent(this); }

protected:
    void resizeEvent(QResizeEvent*) override {
        // There is no layout here, so size and place are set by hand at each resize, replacing the
        // size the image was made with. A page of 1000 by 600 gives a picture of 800 by 480 at
        // (100, 60).
        const QSize inner(qRound(width() * 0.8), qRound(height() * 0.8));
        m_image->setFixedSize(inner);  // the picture is drawn contained in its widget
        m_image->move((width() - inner.width()) / 2, (height() - inner.height()) / 2);
    }

private:
    NetworkImage* m_image;
};

// The gallery: one picture per page, arrows and the arrow keys move between them.
class Gallery : public QWidget {
public:
    Gallery(const QStringList& files, int index) {
        setObjectName(QStringLiteral("attachmentGallery"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#attachmentGallery { background: #101010; }"));
        setFocusPolicy(Qt::StrongFocus);
        auto* column = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        auto* prev = new RoundedIconButton(
            IconKind::chevronLeft,
            {.iconColor = Qt::white, .circleColor = QColor(255, 255, 255, 40), .onTap = [this] { go(-1); }});
        prev->setObjectName(QStringLiteral("galleryPrevious"));
        m_pages = new QStackedWidget;
        m_pages->setObjectName(QStringLiteral("galleryPages"));
        // All pages are made when the gallery opens, one per file and in the same order, so a
        // page's index is the file's index.
        for (const QString& f : files) {
            auto* image = new NetworkImage(f, QSize(600, 450), &paintImagePlaceholder);
            image->setObjectName(QStringLiteral("galleryImage"));
            image->setProgressPlaceholder(&paintGalleryProgress);
            m_pages->addWidget(new GalleryPage(image));
        }
        auto* next = new RoundedIconButton(
            IconKind::arrowRight,
            {.iconColor = Qt::white, .circleColor = QColor(255, 255, 255, 40), .onTap = [this] { go(1); }});
        next->setObjectName(QStringLiteral("galleryNext"));
        row->addWidget(prev);
        row->addWidget(m_pages, 1);
        row->addWidget(next);
        column->addLayout(row, 1);
        auto* close = new CancelButton({}, QStringLiteral("Close"), {120, 40});
        column->addWidget(close, 0, Qt::AlignHCenter);
        // An index outside the list is brought to its nearest end: with three files, 7 opens the
        // last and -1 the first. The list must not be empty, since the upper bound would then be
        // -1, below the lower one; showGalleryView() sees to that.
        m_pages->setCurrentIndex(qBound(0, index, int(files.size()) - 1));
    }
    QStackedWidget* pages() const { return m_pages; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Left)
            go(-1);
        else if (e->key() == Qt::Key_Right)
            go(1);
        else
            QWidget::keyPressEvent(e);
    }

private:
    void go(int step) {
        // The gallery stops at its ends and does not wrap: on the last of three pages a step
        // forward gives 3, which is not below the count, and nothing changes.
        const int to = m_pages->currentIndex() + step;
        if (to >= 0 && to < m_pages->count()) m_pages->setCurrentIndex(to);
    }
    QStackedWidget* m_pages;
};

}  // namespace

void showGalleryView(const QStringList& attachments, int index) {
    Navigator* nav = Navigator::instance();
    if (!nav || attachments.isEmpty()) return;
    // The width class is taken once, at opening, and kept by the sizing function. Without a host
    // widget the width is taken as 1366.
    const bool small = ResponsiveWidget::classOf(nav->host() ? nav->host()->width() : 1366) == ScreenClass::small;
    auto task = nav->showDialog([attachments, index, small] {
        auto* g = new Gallery(attachments, index);
        // On a small screen the gallery takes all the room offered, elsewhere 90 % of it each way:
        // 1200 by 800 gives 1080 by 720.
        return makeDialogFrame(g, QColor(0x10, 0x10, 0x10), [small](QSize w) {
            return small ? w : QSize(qRound(w.width() * 0.9), qRound(w.height() * 0.9));
        });
    });
    Q_UNUSED(task);
}

QCoro::Task<bool> printJobSheetDirect(JobSheetModel jobSheet) {
    // The job sheet comes by value because this is a coroutine: a reference could dangle after the
    // first co_await. The session pointer is used only before that point, and what is needed later
    // is held in the template copy.
    const SessionState* session = SessionState::current();
    const std::optional<TemplateModel> templ =
        session ? getDefaultTemplateHelper(*session, QStringLiteral("JobSheet")) : std::nullopt;
    // A missing session and a session without a default template end the same way, with the error
    // message and false, before any document is made.
    if (!templ) {
        snackbarV2(AlertType::error, repairs_kit::PrintJobSheet::noTemplateMessage());
        co_return false;
    }
    const auto result = co_await documents_kit::getTemplateData(*templ, std::move(jobSheet));
    if (!result.ok()) co_return false;
    // When this function is set it takes the finished document and the printer controller is left
    // out altogether. All ways from here on return true, which means the document was made and
    // handed on.
    if (sendToReportPrinters) {
        sendToReportPrinters(QByteArray(), result.bytes);
        co_return true;
    }
    // A controller that is already registered is used as it is. It is asked for only after the
    // check, so printing from here doesn't register one as a side effect.
    Registry& r = Registry::instance();
    PrintInvoiceControllerV2* printer =
        r.isRegistered<PrintInvoiceControllerV2>() ? r.find<PrintInvoiceControllerV2>() : nullptr;
    if (printer) {
        co_await printer->printReports(QByteArray(), result.bytes, {});
    } else {
        auto* own = documents_kit::newPrintInvoiceController();
        co_await own->printReports(QByteArray(), result.bytes, {});
        // The controller made here belongs to this function and is let go only after printing has
        // been awaited; deleting it earlier would take it away from under the running print.
        own->deleteLater();
    }
    co_return true;
}

QWidget* repairDetailsView() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairDetailsController>();
    // The builders below run again whenever the width class changes, possibly after the controller
    // has gone, so they hold this guard and return an empty widget in that case.
    QPointer<RepairDetailsController> c(r.find<RepairDetailsController>());
    PageScaffold frame = makePageScaffold(jobSheetCaption() + QStringLiteral(" Details"));
    frame.page->setObjectName(QStringLiteral("RepairDetailsView"));
    frame.body->setContentsMargins(0, 0, 0, 0);  // the layouts keep their own margins: the window's width chooses
    // The action row is a plain pointer that is valid only as long as the page. This guard travels
    // with it, and layout() touches the row only after testing the guard.
    const QPointer<QWidget> barHost(frame.page);
    QHBoxLayout* bar = frame.actions;
    const auto build = [c, barHost, bar](Kind kind) -> QWidget* {
        return c ? layout(c, kind, barHost, bar) : new QWidget;
    };
    frame.body->addWidget(
        new ResponsiveWidget([build] { return build(Kind::large); }, [build] { return build(Kind::medium); },
                             [build] { return build(Kind::small); }),
        1);
    return frame.page;
}

}  // namespace kemora::repair_details
