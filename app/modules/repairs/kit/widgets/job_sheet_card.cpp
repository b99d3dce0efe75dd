#include "app/modules/repairs/kit/widgets/job_sheet_card.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/helpers/status_color.h"
#include "app/modules/repairs/kit/views/add_spares_view.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/rounded_ground.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

template <class T>
QString nameOf(const Box<T>& box) {
    return box.has_value() ? (*box).name.value_or(QString()) : QString();
}

QString dateText(const std::optional<QDateTime>& d, const QString& format) {
    return d ? d->toLocalTime().toString(format) : QString();
}

QToolButton* actionButton(QWidget* bar, const QString& tip, IconKind icon, const char* name,
                          std::function<void()> onTap) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(makeIcon(icon, Qt::white, 20));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QToolButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

}  // namespace

QLabel* cardLabel(const QString& text, int size, int weight, const QColor& color, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setWeight(QFont::Weight(weight));
    l->setFont(f);
    // The colour in the palette, not a style sheet of its own: a card holds many such texts, and
    // each sheet would be parsed and matched again for every card built.
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    l->setWordWrap(true);
    return l;
}

QWidget* jobSheetCard(RepairsController* c, const JobSheetModel& js, bool isMobile, int width, QWidget* parent) {
    // The card's delete question, print preview and spares form, on the session's desk controller
    // (unless a test put its own in).
    if (!c->confirmDelete) c->confirmDelete = deleteQuestion();
    if (!c->openPdfPreview) c->openPdfPreview = openPrintJobSheet;
    if (!c->openSparesForm) c->openSparesForm = openAddSparesForm;
    const bool wide = width >= 1366;
    const QString missing = wide ? QString() : QStringLiteral("N/A");
    const auto or_ = [&](const QString& v) { return v.isEmpty() ? missing : v; };
    const bool invoiced = js.isInvoiced.value_or(false);
    const QString status = js.status.value_or(QString());
    const QColor statusColor = repair_helpers::getIndicatorColor(status);
    const QColor muted = getThemeStatus() ? QColor(0, 0, 0, 138) : QColor(255, 255, 255, 153);

    // The card's and its action strip's rounded grounds painted by the frames themselves: a style sheet
    // there would put every part (a score of texts, the strip's buttons) under the sheet's style,
    // matched against its rules card after card as a list scrolls.
    auto* card = new RoundedGroundFrame(getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2),
                                        kCardRadius, parent);
    card->setObjectName(wide ? QStringLiteral("jobSheetCardLarge") : QStringLiteral("jobSheetCardSmall"));
    card->setProperty("jobSheetId", js.id.value_or(QString()));
    card->setCursor(Qt::PointingHandCursor);

    const QString id = js.id.value_or(QString());
    QList<std::tuple<QString, QString>> facts = {
        {QStringLiteral("Customer:"), or_(nameOf(js.customer))},
        {QStringLiteral("Date:"),
         dateText(js.createdAt ? js.createdAt : std::optional<QDateTime>(QDateTime::currentDateTime()),
                  QStringLiteral("dd-MM-yyyy"))},
        {QStringLiteral("Brand:"), or_(js.deviceModel.has_value() ? nameOf((*js.deviceModel).brand) : QString())},
        {QStringLiteral("Servicer:"), or_(nameOf(js.servicer))},
        {QStringLiteral("Model:"), or_(nameOf(js.deviceModel))},
        invoiced ? std::tuple<QString, QString>{QStringLiteral("Delivered On:"),
                                                or_(dateText(js.deliveryDate, QStringLiteral("dd-MM-yyyy hh:mm AP")))}
                 : std::tuple<QString, QString>{QStringLiteral("Ex.Delivery:"),
                                                or_(dateText(js.expectedDeliveryDate, QStringLiteral("dd-MM-yyyy")))},
        {QStringLiteral("Device:"), or_(nameOf(js.device))},
        {QStringLiteral("Advisor:"), or_(nameOf(js.advisor))},
    };
    if (!wide)
        facts << std::tuple<QString, QString>{QStringLiteral("PRBC:"),
                                              or_(js.problemReportedByTheCustomer.value_or(QString()))};

    // The actions: status and servicer changes through the desk's action dialogs, delete on the
    // narrow card.
    QPointer<RepairsController> guard(c);
    const auto reload = [guard] {
        if (guard) {
            auto task = guard->getJobsheetsHandler();
            Q_UNUSED(task);
        }
    };
    // Every part is made on its parent: moved there later, its style would be resolved again.
    auto* bar =
        new RoundedGroundFrame(QColor(ThemeHelper::primaryColor().rgb()), kCardRadius, card);  // opaque, as ever
    bar->setObjectName(QStringLiteral("cardActions"));
    QList<QToolButton*> actions;
    if (wide)
        actions << actionButton(bar, QStringLiteral("Preview"), IconKind::eye, "previewAction", [guard, js] {
            if (guard) guard->showPdfPreviewHandler(js);
        });
    QToolButton* print = actionButton(bar, QStringLiteral("Print"), IconKind::none, "printAction",
                                      [js] { documents_kit::printJobCardPdfHandler(js); });
    // One icon for every card: a QIcon made from the file reads and draws the picture again for
    // each new icon, and a list scrolled through builds hundreds of cards.
    static const QIcon printer(QStringLiteral(":/assets/svg/printer.svg"));
    print->setIcon(printer);
    print->setIconSize(QSize(20, 20));
    actions << print;
    actions << actionButton(bar, QStringLiteral("Edit"), IconKind::edit, "editAction", [guard, js] {
        if (guard) guard->editJobSheetHandler(js);
    });
    QPointer<QFrame> cardGuard(card);
    actions << actionButton(bar, QStringLiteral("Spares"), IconKind::wrench, "sparesAction",
                            [guard, cardGuard, js, wide] {
                                if (!guard) return;
                                // The narrow card opens the form as a bottom sheet on a narrow window; the wide card
                                // never.
                                const bool sheet = !wide && cardGuard && cardGuard->window()->width() < 768;
                                auto task = guard->addSparesHandler(sheet, js.id.value_or(QString()));
                                Q_UNUSED(task);
                            });
    // Invoiced: its invoice; else the sale of its spares at a point of sale ("/pos-v2" from the
    // small list's card, "/pos" from the wider lists').
    if (invoiced)
        actions << actionButton(bar, QStringLiteral("Open Invoice"), IconKind::document, "openInvoiceAction",
                                [guard, js] {
                                    if (guard) guard->openInvoiceHandler(js);
                                });
    else
        actions << actionButton(bar, QStringLiteral("Make Invoice"), IconKind::cartCheckout, "makeInvoiceAction",
                                [guard, js, isMobile, wide] {
                                    if (guard) guard->createInvoiceButtonHandler(js, isMobile && !wide);
                                });
    actions << actionButton(bar, QStringLiteral("Change Status"), IconKind::swap, "changeStatusAction",
                            [js, reload] { changeStatusDialog(js, reload); });
    actions << actionButton(bar, QStringLiteral("Change Servicer"), IconKind::user, "changeServicerAction",
                            [js, reload] { changeStaffAssign(js, reload); });
    if (!wide)
        actions << actionButton(bar, QStringLiteral("Delete"), IconKind::remove, "deleteAction", [guard, js] {
            if (!guard) return;
            auto task = guard->deleteJobSheetHandler(js);
            Q_UNUSED(task);
        });

    auto* header = new QWidget(card);
    auto* headerBox = isMobile && !wide ? static_cast<QBoxLayout*>(new QVBoxLayout(header)) : new QHBoxLayout(header);
    headerBox->setContentsMargins(0, 0, 0, 0);
    headerBox->setSpacing(4);
    QLabel* number = cardLabel(QStringLiteral("Job No: ") + js.jobSheetNo.value_or(QString()) + QStringLiteral(" "),
                               wide ? 18 : 15, 600, {}, header);
    number->setObjectName(QStringLiteral("jobSheetNo"));
    QLabel* statusLabel =
        cardLabel(QStringLiteral("(") + status + QStringLiteral(")"), wide ? 18 : 15, 600, statusColor, header);
    statusLabel->setObjectName(QStringLiteral("jobSheetStatus"));
    headerBox->addWidget(number);
    headerBox->addWidget(statusLabel);
    headerBox->addStretch();

    auto* factsBox = new QGridLayout;
    factsBox->setHorizontalSpacing(10);
    factsBox->setVerticalSpacing(5);
    for (int i = 0; i < facts.size(); ++i) {
        const auto& [caption, value] = facts[i];
        QLabel* captionLabel = cardLabel(caption, wide ? 16 : 12, 400, muted, card);
        QLabel* v = cardLabel(value, wide ? 16 : 14, 400, {}, card);
        v->setObjectName(QStringLiteral("fact ") + caption);
        if (wide) {
            factsBox->addWidget(captionLabel, i / 2, (i % 2) * 2);
            factsBox->addWidget(v, i / 2, (i % 2) * 2 + 1);
        } else {
            auto* cell = new QVBoxLayout;
            cell->setSpacing(1);
            cell->addWidget(captionLabel);
            cell->addWidget(v);
            factsBox->addLayout(cell, i / 2, i % 2, 1, caption == QLatin1String("PRBC:") ? 2 : 1);
        }
    }
    for (int col = 0; col < factsBox->columnCount(); ++col) factsBox->setColumnStretch(col, 1);

    if (wide) {
        auto* strip = new QVBoxLayout(bar);
        strip->setContentsMargins(5, 10, 5, 10);
        strip->setSpacing(15);
        for (QToolButton* a : actions) strip->addWidget(a, 0, Qt::AlignHCenter);
        strip->addStretch();
        bar->setFixedWidth(50);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(20, 10, 0, 0);
        auto* left = new QVBoxLayout;
        left->setContentsMargins(0, 0, 20, 10);
        left->addWidget(header);
        left->addLayout(factsBox);
        row->addLayout(left, 1);
        row->addWidget(bar);
    } else {
        auto* strip = new QHBoxLayout(bar);
        strip->setContentsMargins(10, 2, 10, 2);
        for (QToolButton* a : actions) {
            strip->addStretch();
            strip->addWidget(a);
        }
        strip->addStretch();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(5);
        column->addWidget(header);
        auto* line = new QFrame(card);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        column->addLayout(factsBox);
        column->addSpacing(10);
        column->addWidget(bar);
    }
    bar->raise();  // made first, stacked last, as its place in the card
    // A tap outside the actions opens the job sheet's details.
    auto* open = new QPushButton(card);
    open->setObjectName(QStringLiteral("openJobSheet"));
    open->setFlat(true);
    open->setAccessibleName(QStringLiteral("Open ") + js.jobSheetNo.value_or(QString()));
    open->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    open->lower();
    QObject::connect(open, &QPushButton::clicked, open, [id] {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->pushNamed(QStringLiteral("/repair-details"), QVariantList{id});
            Q_UNUSED(task);
        }
    });
    card->installEventFilter(open);
    struct Fit : QObject {
        QPushButton* button;
        explicit Fit(QPushButton* b) : QObject(b), button(b) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) button->setGeometry(static_cast<QWidget*>(o)->rect());
            return false;
        }
    };
    card->installEventFilter(new Fit(open));
    // The texts and gaps let a tap through to the open button beneath; only the actions keep theirs.
    for (QWidget* w : card->findChildren<QWidget*>())
        if (w != open && w != bar && !bar->isAncestorOf(w)) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return card;
}

}  // namespace kemora::repairs_kit
