/*
 * Builds the widgets both label screens use: the lines table, the totals text, the buttons, the
 * printer sheet and the preview page. The widgets read the controller's lines and send edits back
 * to it by row index, and its notifiers trigger the redraws. Rows are created on demand and hold
 * their index fixed, so a change in the number of lines rebuilds the table. wireLabelViews gives
 * the controller its sheet and preview, and has to run before the controller is asked to show
 * either.
 */
#include "app/modules/labels/kit/widgets/label_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/labels/kit/controllers/label_lines_controller.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/file_share.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QEasingCurve>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::labels_kit {

namespace {

// An unset price reads as zero: none gives "0.00", 1234.5 gives "1234.50".
QString money(const std::optional<double>& v) {
    return QString::number(v.value_or(0.0), 'f', 2);
}

// Adds a long press to a button by watching its mouse events. A left press starts a 500 ms timer:
// released at 300 ms, the timer stops and the button clicks as usual; held past 500 ms, the action
// runs and the release is swallowed. The button owns the object, so the two go away together.
class LongPress : public QObject {
public:
    LongPress(QAbstractButton* button, std::function<void()> action)
        : QObject(button), m_button(button), m_action(std::move(action)) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(500);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_fired = true;
            if (m_action) m_action();
        });
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // A context menu request, such as a right click, runs the same action at once. It leaves
        // m_fired alone, so the next release is not swallowed on its account.
        QObject::connect(button, &QWidget::customContextMenuRequested, this, [this] {
            if (m_action) m_action();
        });
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Clears what an earlier long press may have left behind, so that this press starts as
            // a plain click.
            m_fired = false;
            m_timer.start();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_timer.stop();
            // A press held long enough is the long press alone, not also a click.
            if (m_fired) {
                m_fired = false;
                // The button never sees the swallowed release, so it has to be raised by hand or
                // it would stay drawn as pressed.
                m_button->setDown(false);
                return true;
            }
        }
        return false;
    }

private:
    QAbstractButton* m_button;
    std::function<void()> m_action;
    QTimer m_timer;
    bool m_fired = false;
};

QLabel* headerCell(const QString& text) {
    auto* l = new QLabel(text);
    l->setFont(appFont(11, 600));
    return l;
}

QLineEdit* field(const QString& objectName, const QString& hint, bool readOnly, QWidget* parent = nullptr) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setPlaceholderText(hint);
    e->setReadOnly(readOnly);
    e->setMinimumHeight(34);
    return e;
}

// The share of the width each column takes: item, count, MRP, sale price, remove.
constexpr int kColumnStretch[] = {6, 3, 3, 3, 3};
// Equal to the minimum height that field() gives its inputs; the two numbers have to change
// together.
constexpr int kLineHeight = 34;

// Shared by the header and the lines: the same side margins and spacing, with the same stretches,
// keep the titles over their columns.
QHBoxLayout* columnsBox(QWidget* row) {
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(8, 0, 8, 0);
    box->setSpacing(8);
    return box;
}

QWidget* headerRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("labelLinesHeader"));
    QHBoxLayout* box = columnsBox(row);
    box->setContentsMargins(8, 4, 8, 4);
    const QString titles[] = {QStringLiteral("Item"), QStringLiteral(" No of Labels"), QStringLiteral("MRP"),
                              QStringLiteral("Sale Price")};
    // Four titles only; the fifth column takes the bin icon below, with the last stretch.
    for (int col = 0; col < 4; ++col) box->addWidget(headerCell(titles[col]), kColumnStretch[col]);
    auto* bin = new QLabel;
    bin->setPixmap(iconPixmap(IconKind::remove, ThemeHelper::primaryColor(), 18));
    bin->setAlignment(Qt::AlignCenter);
    box->addWidget(bin, kColumnStretch[4]);
    return row;
}

// Built on the grid's canvas, each part on the row: put there later, the row's style and fonts would
// be resolved again for every part, row after row as the table scrolls.
QWidget* lineRow(LabelLinesController* c, LinesTableOptions options, int i, QWidget* canvas) {
    // The list can shrink before the deferred rebuild has run, so an index that was good when the
    // grid was filled may be past the end now.
    if (i < 0 || i >= c->labelItems.size()) return nullptr;
    const BarcodeItemModel& item = c->labelItems.at(i);
    auto* row = new QWidget(canvas);
    row->setObjectName(QStringLiteral("labelLine"));
    QHBoxLayout* box = columnsBox(row);
    QPointer<LabelLinesController> guard(c);
    // The name is passed as the placeholder of a read-only field, not as its text.
    box->addWidget(field(QStringLiteral("labelItemName"), item.itemName.value_or(QString()), true, row),
                   kColumnStretch[0]);
    QLineEdit* count = field(QStringLiteral("labelCount"), QStringLiteral("Qty"), false, row);
    count->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The typed text lives in the controller's count field, not in the row, so it is still there
    // when the row is built anew.
    if (size_t(i) < c->countFields.size()) bindLineEdit(count, c->countFields[size_t(i)].get());
    if (options.countsUpdateLines)
        QObject::connect(count, &QLineEdit::textEdited, count, [guard, i](const QString& t) {
            // Without countsUpdateLines this connection is not made, and a typed count reaches the
            // line only when the controller reads the counts back.
            if (guard) guard->countEdited(i, t);
        });
    box->addWidget(count, kColumnStretch[1]);
    for (const bool mrp : {true, false}) {
        // The current price is shown as the placeholder, so the field starts empty and typing does
        // not have to replace old digits.
        QLineEdit* price = field(mrp ? QStringLiteral("labelMrp") : QStringLiteral("labelSalePrice"),
                                 money(mrp ? item.mrp : item.salePrice), !options.editablePrices, row);
        if (options.editablePrices) {
            // Lets through digits with at most one point, so a minus sign or an exponent cannot be
            // typed. A lone "." still passes; it does not read as a number, and the line keeps its
            // price.
            price->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), price));
            QObject::connect(price, &QLineEdit::textEdited, price, [guard, i, mrp](const QString& t) {
                if (guard) guard->priceEdited(i, mrp, t);
            });
        }
        box->addWidget(price, kColumnStretch[mrp ? 2 : 3]);
    }
    auto* remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("removeLabelLine"));
    remove->setIcon(makeIcon(IconKind::close, Qt::white, 14));
    remove->setFixedSize(28, 28);
    remove->setStyleSheet(QStringLiteral("QToolButton{background:#E53935;border-radius:14px;}"));
    QObject::connect(remove, &QToolButton::clicked, remove, [guard, i] {
        // The table is rebuilt by the removal: leave the click first.
        QTimer::singleShot(0, guard.data(), [guard, i] {
            if (guard) guard->removeProductHandler(i);
        });
    });
    box->addWidget(remove, kColumnStretch[4], Qt::AlignCenter);
    return row;
}

// The factory is called for rows as they are needed, possibly after the controller is gone, so it
// holds a guarded pointer and then gives no row. The number of cards is fixed at this call, hence
// a new call after each insertion or removal.
void fillLines(LazyCardGrid* grid, LabelLinesController* c, LinesTableOptions options) {
    QPointer<LabelLinesController> guard(c);
    grid->setCards(int(c->labelItems.size()),
                   LazyCardGrid::CanvasFactory([guard, options](int i, QWidget* canvas) -> QWidget* {
                       return guard ? lineRow(guard.data(), options, i, canvas) : nullptr;
                   }));
}

}  // namespace

QWidget* labelLinesTable(LabelLinesController* c, LinesTableOptions options) {
    auto* table = new QWidget;
    auto* column = new QVBoxLayout(table);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    QWidget* header = headerRow();
    column->addWidget(header);
    // A purchase may bring thousands of lines: only the rows in view are built.
    auto* area = new LazyCardGrid(1, kLineHeight, 6);
    area->setObjectName(QStringLiteral("labelLinesTable"));
    column->addWidget(area, 1);
    // The titles stay over their columns while the rows' scroll bar takes its width.
    QScrollBar* rowsBar = area->verticalScrollBar();
    QObject::connect(rowsBar, &QScrollBar::rangeChanged, header, [header, rowsBar](int, int max) {
        // A maximum above zero means the rows overflow and the bar is showing. With a bar 14 wide
        // the right margin goes from 8 to 22, and back to 8 once all rows fit.
        header->layout()->setContentsMargins(8, 4, 8 + (max > 0 ? rowsBar->sizeHint().width() : 0), 4);
    });
    fillLines(area, c, options);
    QPointer<LazyCardGrid> a(area);
    // Shared, because each connection below gets its own copy of the lambda; a flag held by value
    // would let each of them queue its own rebuild.
    auto pending = std::make_shared<bool>(false);
    const auto rebuild = [a, c, options, pending] {
        if (*pending) return;
        *pending = true;
        // Waits for the next turn of the event loop, so a purchase that appends 3000 lines in one
        // go causes one rebuild, not 3000. The flag is cleared before the refill, so a change made
        // from then on can queue another.
        QTimer::singleShot(0, a.data(), [a, c, options, pending] {
            *pending = false;
            if (a) fillLines(a, c, options);
        });
    };
    const RxNotifier* n = c->labelItems.notifier();
    QObject::connect(n, &RxNotifier::inserted, area, rebuild);
    QObject::connect(n, &RxNotifier::removed, area, rebuild);
    QObject::connect(n, &RxNotifier::reset, area, rebuild);
    c->tableScroll.subscribe(area, [a] {
        // After the rebuild that shows the new line.
        QTimer::singleShot(20, a.data(), [a] {
            if (!a) return;
            QScrollBar* bar = a->verticalScrollBar();
            // No start value is set, so the bar moves from wherever it stands when the animation
            // starts.
            auto* anim = new QPropertyAnimation(bar, "value", bar);
            anim->setDuration(100);
            anim->setEasingCurve(QEasingCurve::OutCubic);
            anim->setEndValue(bar->maximum());
            anim->start(QAbstractAnimation::DeleteWhenStopped);
        });
    });
    return table;
}

QWidget* totalsText(LabelLinesController* c) {
    auto* label = new QLabel(c->totalsText());
    label->setObjectName(QStringLiteral("labelTotals"));
    label->setFont(appFont(12, 500));
    QPointer<QLabel> l(label);
    const auto update = [l, c] {
        if (l) l->setText(c->totalsText());
    };
    // Two sources are needed: the trigger covers edited counts, the list covers lines added or
    // removed, and the text shows both numbers.
    c->totalsTrigger.subscribe(label, update);
    c->labelItems.subscribe(label, update);
    return label;
}

void onLongPress(QAbstractButton* button, std::function<void()> action) {
    // Not kept in a variable: the object makes itself a child of the button, which deletes it.
    new LongPress(button, std::move(action));
}

QLabel* labelHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QStringLiteral("labelHeading"));
    l->setFont(appFont(15, 600));
    return l;
}

QAbstractButton* labelButton(const QString& text, const QString& objectName, bool accent, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setMinimumHeight(40);
    b->setMinimumWidth(120);
    b->setFont(appFont(12, 500));
    b->setCursor(Qt::PointingHandCursor);
    const QColor colour = accent ? QColor(0xFF, 0x98, 0x00) : ThemeHelper::primaryColor();
    b->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:8px;padding:0 18px;}"
                       "QPushButton:pressed{background:%2;}")
            .arg(colour.name(), colour.darker(120).name()));
    return b;
}

namespace {

void showPrinterSheet(const QList<printing::SystemPrinter>& printers, std::function<void(const QString&)> choose) {
    customBottomSheetMobile([printers, choose] {
        QList<QWidget*> rows;
        if (printers.isEmpty()) {
            auto* none = new QLabel(QStringLiteral("No printers found"));
            none->setObjectName(QStringLiteral("noPrinters"));
            rows << none;
        }
        for (const printing::SystemPrinter& p : printers) {
            auto* row = new QPushButton(makeIcon(IconKind::print, ThemeHelper::primaryColor(), 20),
                                        QStringLiteral("  ") + p.url);
            row->setObjectName(QStringLiteral("printerRow"));
            row->setProperty("printerUrl", p.url);
            row->setFlat(true);
            row->setMinimumHeight(44);
            row->setStyleSheet(QStringLiteral("text-align:left;"));
            // Copied for the click handler, which runs long after the loop's reference `p` has
            // gone.
            const QString url = p.url;
            QObject::connect(row, &QPushButton::clicked, row, [choose, url] {
                // The sheet is closed before the choice is passed on; the other way round, a page
                // opened by `choose` would be the one that gets closed.
                navigatorBack();
                if (choose) choose(url);
            });
            rows << row;
        }
        return rows;
    });
}

QToolButton* barButton(IconKind icon, const QString& objectName, const QString& tip) {
    auto* b = new QToolButton;
    b->setObjectName(objectName);
    b->setToolTip(tip);
    b->setIcon(makeIcon(icon, Qt::white, 24));
    b->setIconSize({24, 24});
    b->setAutoRaise(true);
    b->setFixedSize(48, 40);
    return b;
}

}  // namespace

// Returns at once with a spinner, while a coroutine builds the document and then swaps in the PDF
// or an error text. The controller's counts have to be read back beforehand, as startPrint2 does,
// because nothing here does it.
QWidget* labelPreviewPage(LabelLinesController* c) {
    PageScaffold frame = makePageScaffold(QString());
    frame.page->setObjectName(QStringLiteral("labelPreviewPage"));
    auto* holder = new QWidget;
    auto* stack = new QStackedLayout(holder);
    auto* loading = new QWidget;
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new Spinner(36, 3), 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    // The first widget added to a stacked layout is the current one, so the spinner shows until
    // the build is done.
    stack->addWidget(loading);
    auto* failure = new QLabel;
    failure->setObjectName(QStringLiteral("labelPreviewError"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    stack->addWidget(failure);
    frame.body->addWidget(holder, 1);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("labelPreviewBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#labelPreviewBar{background:#1F2937;}"));
    auto* row = new QHBoxLayout(bar);
    QToolButton* share = barButton(IconKind::send, QStringLiteral("labelPreviewShare"), QStringLiteral("Share"));
    QToolButton* print = barButton(IconKind::print, QStringLiteral("labelPreviewPrint"), QStringLiteral("Print"));
    QToolButton* saveFile = barButton(IconKind::download, QStringLiteral("labelPreviewSave"), QStringLiteral("Save"));
    QToolButton* close = barButton(IconKind::close, QStringLiteral("labelPreviewClose"), QStringLiteral("Close"));
    for (QToolButton* b : {share, saveFile, print, close}) {
        row->addStretch();
        row->addWidget(b);
        // Only Close works from the start; the other three need the bytes and are enabled when the
        // build succeeds.
        b->setEnabled(b == close);
    }
    row->addStretch();
    frame.body->addWidget(bar);

    // One buffer shared by the build, which fills it, and the button handlers, which read it. The
    // handlers are connected while it is still empty, so they hold the pointer and not a copy of
    // the bytes.
    auto bytes = std::make_shared<QByteArray>();
    QPointer<QWidget> page(frame.page);
    QPointer<LabelLinesController> guard(c);
    QObject::connect(close, &QToolButton::clicked, close, [] { navigatorBack(); });
    QObject::connect(share, &QToolButton::clicked, share, [bytes, guard] {
        const QString path = writePrivateTempFile(QStringLiteral("document.pdf"), *bytes);
        // An empty path means that no file was written, so there is nothing to share and
        // afterShare is not called.
        if (path.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Something went wrong (ST2)"));
            return;
        }
        FileShare::current()->shareFile(path, QStringLiteral("document.pdf"), QString());
        if (guard) guard->afterShare();
    });
    // Saved where the user chooses: the labels need no printer to be kept.
    QObject::connect(saveFile, &QToolButton::clicked, saveFile, [bytes, page] {
        if (page) FileShare::current()->saveAs(page, *bytes, QStringLiteral("document.pdf"));
    });
    QObject::connect(print, &QToolButton::clicked, print, [bytes, page] {
        printing::printPdfWithDialog(page, *bytes, QStringLiteral("Document"), printing::directPrintLayout(),
                                     [page](bool accepted) {
                                         // Leaves the preview only when the dialog was accepted;
                                         // after a cancel the page stays, so the user can still
                                         // save or share.
                                         if (accepted && page) navigatorBack();
                                     });
    });
    // Captures nothing on purpose: the lambda object dies when labelPreviewPage returns, and its
    // captures with it, while parameters are copied into the coroutine's own frame and last across
    // the co_await.
    const auto build = [](LabelLinesController* c, QPointer<QWidget> page, QStackedLayout* stack, QLabel* failure,
                          QList<QToolButton*> ready, std::shared_ptr<QByteArray> bytes) -> QCoro::Task<> {
        QPointer<LabelLinesController> guard(c);
        const LabelDocument document = co_await c->buildDocument();
        // The page may have been closed during the build. The layout, the label and the buttons
        // belong to it, so this one check covers all the raw pointers used below.
        if (!page) co_return;
        if (!document.ok()) {
            // The page shows whatever error text the build gave, and the general message only when
            // there is none. The three buttons stay disabled, which leaves Close.
            failure->setText(document.error.isEmpty() ? QStringLiteral("Something went wrong (ST2)") : document.error);
            stack->setCurrentWidget(failure);
            co_return;
        }
        *bytes = document.bytes;
        auto* preview = new PdfPreviewCommon(document.bytes, QStringLiteral("Document"), false);
        preview->setObjectName(QStringLiteral("labelPreviewPdf"));
        stack->addWidget(preview);
        stack->setCurrentWidget(preview);
        // Done after the shared buffer is filled, so no handler can send out an empty document.
        for (QToolButton* b : ready) b->setEnabled(true);
    };
    // Started without being awaited, so the page can be returned and shown while the document is
    // still being built.
    fire(build(c, page, stack, failure, {share, saveFile, print}, bytes));
    return frame.page;
}

void wireLabelViews(LabelLinesController* controller) {
    controller->showPrinterSheet = showPrinterSheet;
    // Takes the controller as an argument instead of capturing it, so the stored function holds no
    // pointer to its own owner. Without a navigator nothing opens.
    controller->openPreview = [](LabelLinesController* c) {
        if (Navigator* nav = Navigator::instance()) fire(nav->push([c] { return labelPreviewPage(c); }));
    };
}

}  // namespace kemora::labels_kit
