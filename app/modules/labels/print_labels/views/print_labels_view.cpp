/*
 * Builds the label screen in a large and a small layout, and the two dialogs its controller opens
 * through callbacks. newPrintLabelsController creates the controller and fills those callbacks;
 * printLabelsView then finds it in the registry, so the binding has to run before the page is
 * built. On the large layout Print opens a dialogue where a template is chosen and the print
 * confirmed, while the small one prints directly and previews on a long press. Click handlers and
 * dialog builders hold the controller through a QPointer, because they can run after it is gone.
 */
#include "app/modules/labels/print_labels/views/print_labels_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/labels/kit/widgets/label_widgets.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace kemora::print_labels {

namespace {

// The wide page, stacked from the search row, the lines table and the button row. Here a typed
// count updates its line at once and the prices can be edited; smallLayout turns both off.
QWidget* largeLayout(PrintLabelsController* c, bool inShell) {
    PageScaffold frame = makePageScaffold(QStringLiteral("Print Labels"), nullptr, false, !inShell);
    frame.page->setObjectName(QStringLiteral("printLabelsLarge"));
    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 8, 16, 8);
    top->addWidget(labels_kit::labelHeading(QStringLiteral("Add Products To Generate Labels")));
    top->addStretch();
    QWidget* search = labels_kit::labelProductSearch(c);
    search->setFixedWidth(450);
    top->addWidget(search);
    frame.body->addLayout(top);
    // The stretch of 1 gives the table the height left over by the rows above and below it.
    frame.body->addWidget(labels_kit::labelLinesTable(c, {.countsUpdateLines = true, .editablePrices = true}), 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 12);
    // The plain pointer serves while the page is being built; whatever runs later goes through
    // this guard.
    QPointer<PrintLabelsController> guard(c);
    QAbstractButton* config =
        labels_kit::labelButton(QStringLiteral("Printer Config"), QStringLiteral("printerConfig"), true);
    // The button is also the connection's context, so the handler goes away with the button. A
    // click handler cannot await, which is why the result of getPrinters is handed to fire.
    QObject::connect(config, &QAbstractButton::clicked, config, [guard] {
        if (guard) fire(guard->getPrinters());
    });
    bottom->addWidget(config);
    // Equal stretches on both sides of the totals share out the free width between the two
    // buttons.
    bottom->addStretch();
    bottom->addWidget(labels_kit::totalsText(c));
    bottom->addStretch();
    QAbstractButton* print = labels_kit::labelButton(QStringLiteral("Print"), QStringLiteral("labelPrint"), false);
    QObject::connect(print, &QAbstractButton::clicked, print, [guard] {
        if (guard) guard->showPrintDialogue();
    });
    bottom->addWidget(print);
    frame.body->addLayout(bottom);
    return frame.page;
}

// The narrow page. It has no room for the printer button in its bottom row, so that moves to a
// sheet behind the settings icon, and Print skips the dialogue: it uses the template id the
// controller already holds.
QWidget* smallLayout(PrintLabelsController* c, bool inShell) {
    PageScaffold frame = makePageScaffold(QStringLiteral("Print Labels"), nullptr, false, !inShell);
    frame.page->setObjectName(QStringLiteral("printLabelsSmall"));
    QPointer<PrintLabelsController> guard(c);
    auto* settings = new QToolButton;
    settings->setObjectName(QStringLiteral("labelSettings"));
    settings->setIcon(makeIcon(IconKind::settings, ThemeHelper::primaryColor(), 22));
    settings->setAutoRaise(true);
    QObject::connect(settings, &QToolButton::clicked, settings, [guard] {
        // The sheet's buttons are made anew each time the builder runs, so no widget is kept
        // between two openings.
        customBottomSheetMobile([guard] {
            QAbstractButton* config =
                labels_kit::labelButton(QStringLiteral("Printer Config"), QStringLiteral("printerConfig"), true);
            QObject::connect(config, &QAbstractButton::clicked, config, [guard] {
                // The sheet closes before the printers are asked for, so that what getPrinters
                // shows does not compete with it. It closes even when the controller is gone.
                navigatorBack();
                if (guard) fire(guard->getPrinters());
            });
            QAbstractButton* done =
                labels_kit::labelButton(QStringLiteral("Done"), QStringLiteral("labelSettingsDone"), false);
            QObject::connect(done, &QAbstractButton::clicked, done, [] { navigatorBack(); });
            return QList<QWidget*>{config, done};
        });
    });
    frame.actions->addWidget(settings);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 8, 12, 8);
    column->addWidget(labels_kit::labelHeading(QStringLiteral("Add products to generate Labels")));
    column->addWidget(labels_kit::labelProductSearch(c));
    frame.body->addLayout(column);
    frame.body->addWidget(labels_kit::labelLinesTable(c, {.countsUpdateLines = false, .editablePrices = false}), 1);
    QAbstractButton* print = labels_kit::labelButton(QStringLiteral("Print"), QStringLiteral("labelPrint"), false);
    QObject::connect(print, &QAbstractButton::clicked, print, [guard] {
        if (guard) fire(guard->printHandler());
    });
    // Runs in place of the click, so holding the button does not start a print as well.
    labels_kit::onLongPress(print, [guard] {
        if (guard) guard->startPrint2();
    });
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 8, 12, 12);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addStretch();
    frame.body->addLayout(bottom);
    return frame.page;
}

// Lets the user pick one batch of a product that has several. The controller's
// selectProductHandler calls it through the showBatchDialog callback, and the choice goes back
// through addBatchFromDialog.
void showBatchDialog(PrintLabelsController* c, const ProductModel& product) {
    Navigator* nav = Navigator::instance();
    QWidget* host = nav ? nav->host() : nullptr;
    // The dialog follows the size of its host: 1000 by 800 gives 800 by 720. Without a navigator
    // or host it falls back to 800 by 600.
    const int width = host ? int(host->width() * 0.8) : 800;
    const int height = host ? int(host->height() * 0.9) : 600;
    QPointer<PrintLabelsController> guard(c);
    // The product is captured by copy, so neither the builder nor a later click depends on the
    // caller's reference.
    CustomDialogue::showDialogue(
        host,
        [guard, product] {
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("labelBatchDialog"));
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(16, 16, 16, 16);
            auto* title = new QLabel(QStringLiteral("Select From Batch Items For ") + product.name.value_or(QString()));
            title->setObjectName(QStringLiteral("labelBatchTitle"));
            title->setFont(appFont(14, 600));
            column->addWidget(title);
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            column->addWidget(line);
            // A product may have thousands of batches: only the tiles in view are built.
            const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
            // The tile builder is called as tiles come into view, long after this block has ended.
            // The shared pointer keeps the batches alive for it, and copies of the builder share
            // one list instead of copying thousands of entries.
            const auto batches = std::make_shared<const QList<ProductVariationModel>>(
                product.variationLines.value_or(QList<ProductVariationModel>()));
            auto* list = new LazyCardGrid(1, 0, 6);
            list->setObjectName(QStringLiteral("labelBatchList"));
            list->setCards(int(batches->size()), [guard, product, batches, unit](int index) -> QWidget* {
                // The reference is good for building the tile; the click handler below takes its
                // own copy of the batch.
                const ProductVariationModel& batch = batches->at(index);
                auto* tile = new QPushButton;
                tile->setObjectName(QStringLiteral("labelBatchTile"));
                // The tiles share one object name, so this index tells them apart.
                tile->setProperty("batchIndex", index);
                tile->setFlat(true);
                tile->setCursor(Qt::PointingHandCursor);
                auto* row = new QHBoxLayout(tile);
                auto* texts = new QVBoxLayout;
                auto* sub = new QLabel(batch.subSku.value_or(QString()));
                sub->setFont(appFont(12, 600));
                texts->addWidget(sub);
                // Pointers avoid copying the three optionals. A variation gets a line when both
                // its id record and its value are present, such as "Size: M"; the others leave no
                // gap.
                for (const auto* v : {&batch.variation1, &batch.variation2, &batch.variation3})
                    if (*v && (*v)->id && (*v)->value)
                        texts->addWidget(
                            new QLabel((*v)->id->name.value_or(QString()) + QStringLiteral(": ") + *(*v)->value));
                row->addLayout(texts, 1);
                // A missing stock reads as 0. The space is added together with the unit, so 12
                // shows as "12 pcs" with a unit and as "12" without one.
                row->addWidget(new QLabel(QString::number(batch.inStock.value_or(0.0)) +
                                          (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit)));
                // Room for the lines of text: the sub-SKU alone gives 24 + 18 = 42, and with three
                // variations it is 24 + 72 = 96. It has to come after the loop, once the labels
                // are counted.
                tile->setMinimumHeight(24 + 18 * texts->count());
                // The click does not close the dialog itself, so more batches can be added from
                // the same list.
                QObject::connect(tile, &QPushButton::clicked, tile, [guard, product, batch] {
                    if (guard) guard->addBatchFromDialog(product, batch);
                });
                return tile;
            });
            column->addWidget(list, 1);
            return box;
        },
        {}, width, height, true);
}

// Shows the dialogue at once, with whatever templates the session has by now. `c` is used right
// away and must not be null; the builder and the buttons use the guard. `notice` is the reason to
// show if the list turns out empty.
void showPrintDialogueNow(PrintLabelsController* c, const QString& notice) {
    Navigator* nav = Navigator::instance();
    QPointer<PrintLabelsController> guard(c);
    // Templates fetched just now: the business's default is the one chosen, as at the screen's start.
    if (c->selectedTemplateId.isEmpty())
        if (const SessionState* s = SessionState::current())
            c->selectedTemplateId = s->defaultBarcodeTemplate.value().id.value_or(QString());
    CustomDialogue::showDialogue(
        nav ? nav->host() : nullptr,
        [guard, notice] {
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("labelPrintDialogue"));
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(20, 16, 20, 16);
            column->setSpacing(12);
            auto* title = new QLabel(QStringLiteral("Alert"));
            title->setFont(appFont(16, 600));
            title->setStyleSheet(QStringLiteral("color:#FF9800;"));
            column->addWidget(title);
            auto* ask = new QLabel(QStringLiteral("Print Barcode?"));
            ask->setFont(appFont(18, 500));
            column->addWidget(ask);
            auto* caption = new QLabel(QStringLiteral("Bacode Design"));
            column->addWidget(caption);
            auto* combo = new QComboBox;
            combo->setObjectName(QStringLiteral("labelTemplateChoice"));
            combo->setFixedWidth(250);
            combo->setPlaceholderText(QStringLiteral("Barcode Template"));
            // With the controller gone the box stays empty, and the notice below is shown.
            if (guard) {
                // The title is what the user sees, while the id travels as item data. Matching by
                // id keeps two templates with the same title apart.
                for (const TemplateModel& t : guard->barcodeTemplates())
                    combo->addItem(t.title.value_or(QString()), t.id.value_or(QString()));
                // An id that is not in the list gives -1, which selects nothing and leaves the
                // placeholder showing, so no other template passes for the chosen one.
                combo->setCurrentIndex(combo->findData(guard->selectedTemplateId));
            }
            // `activated` comes from the user's choice and not from setCurrentIndex, so filling
            // the box cannot overwrite the stored id. The id is stored straight away, and both Yes
            // and Preview then build with it.
            QObject::connect(combo, &QComboBox::activated, combo, [guard, combo](int i) {
                if (guard) guard->selectedTemplateId = combo->itemData(i).toString();
            });
            column->addWidget(combo);
            // Nothing to choose from: why.
            if (combo->count() == 0) {
                // A reason handed over by the template fetch goes before the general message.
                auto* why = new QLabel(notice.isEmpty() ? documents_kit::noTemplatesMessage() : notice);
                why->setObjectName(QStringLiteral("labelTemplateNotice"));
                why->setWordWrap(true);
                column->addWidget(why);
            }
            auto* answers = new QHBoxLayout;
            auto* no = new QPushButton(QStringLiteral("No"));
            no->setObjectName(QStringLiteral("labelPrintNo"));
            no->setStyleSheet(
                QStringLiteral("QPushButton{background:#E0E0E0;border:none;border-radius:6px;padding:8px 24px;}"));
            auto* yes = new QPushButton(QStringLiteral("Yes"));
            yes->setObjectName(QStringLiteral("labelPrintYes"));
            yes->setStyleSheet(QStringLiteral(
                "QPushButton{background:#E53935;color:white;border:none;border-radius:6px;padding:8px 24px;}"));
            QObject::connect(no, &QPushButton::clicked, no, [] { navigatorBack(); });
            QObject::connect(yes, &QPushButton::clicked, yes, [guard] {
                if (guard) fire(guard->printHandler());
            });
            answers->addWidget(no);
            answers->addWidget(yes);
            column->addLayout(answers);
            QAbstractButton* preview =
                labels_kit::labelButton(QStringLiteral("Preview"), QStringLiteral("labelPrintPreview"), false);
            QObject::connect(preview, &QAbstractButton::clicked, preview, [guard] {
                // The dialogue goes first, so that the preview is not opened while it is still up.
                navigatorBack();
                if (guard) guard->startPrint2();
            });
            column->addWidget(preview);
            column->addStretch();
            return box;
        },
        {}, 380, 290, false);
}

// The dialogue offers the barcode templates stored on this machine; with none stored yet they are
// fetched first (as every print dialog does).
void showPrintDialogue(PrintLabelsController* c) {
    // The callback may come after a fetch, by which time the screen may be closed. The check just
    // before the call gives showPrintDialogueNow the live pointer it needs.
    QPointer<PrintLabelsController> guard(c);
    documents_kit::openWhenTemplatesReady(TemplateTypes::Barcode, [guard](QString notice) {
        if (guard) showPrintDialogueNow(guard, notice);
    });
}

}  // namespace

// Needs the controller to be registered already; without one the page is a plain title instead of
// a crash on a null pointer. The permission view wraps either content.
QWidget* printLabelsView(bool inShell) {
    auto* c = Registry::instance().find<PrintLabelsController>();
    QWidget* content = nullptr;
    if (!c) {
        content = new QLabel(QStringLiteral("Print Labels"));
    } else {
        // Two of the three size builders are the same large layout, so just the last one differs.
        // They hold `c` as a plain pointer, which means the controller has to live as long as the
        // view can still build a layout.
        const auto large = [c, inShell] { return largeLayout(c, inShell); };
        content = new ResponsiveWidget(large, large, [c, inShell] { return smallLayout(c, inShell); });
    }
    auto* view = new PermissionCheckerView({QStringLiteral("Print Label")}, content, true);
    view->setObjectName(QStringLiteral("PrintLabelsView"));
    return view;
}

// The one place where the dialog callbacks are set. A controller made without it would hit the
// asserts in selectProductHandler and showPrintDialogue. No parent is given here, so the object is
// the caller's to keep.
PrintLabelsController* newPrintLabelsController() {
    auto* c = new PrintLabelsController;
    labels_kit::wireLabelViews(c);
    c->showBatchDialog = showBatchDialog;
    c->openPrintDialogue = showPrintDialogue;
    return c;
}

}  // namespace kemora::print_labels
