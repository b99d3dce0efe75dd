/*
 * Draws the journal form and hands the user's actions to the controller, which holds the journal's
 * state. The outer view puts the large layout, or a notice in its place, behind a permission
 * check. The large layout builds its header and foot once, and its table of lines again whenever
 * the number of lines changes; changed figures refresh only the totals and the SKU cell. The table
 * ends with an entry row whose contents become a new line. The controller must be registered
 * before the view is made.
 */
#include "app/modules/stock/add_stock_journal/views/add_stock_journal_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_stock_journal {

namespace {

using stock_journal_voucher_model::kConsumed;
using stock_journal_voucher_model::kGenerated;

QList<DropDownItem> journalTypes() {
    return dropDownItems({QString(kGenerated), QString(kConsumed)});
}

// The totals have two places whatever the controller's decimals, which shape the figures of the
// lines.
QString twoPlaces(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace

QString journalTotalsText(const AddStockJournalController* c) {
    const QString pair = QStringLiteral("<span style=\"color:#f2994a\">%1 (%2)</span>");
    return QStringLiteral("Total Consumed: ") +
           pair.arg(twoPlaces(c->totalConsumedValue()), twoPlaces(c->totalConsumedQuantity())) +
           QStringLiteral("&nbsp;&nbsp;&nbsp;Total Generated: ") +
           pair.arg(twoPlaces(c->totalGeneratedValue()), twoPlaces(c->totalGeneratedQuantity()));
}

AddStockJournalView::AddStockJournalView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddStockJournalView"));
    auto* c = Registry::instance().find<AddStockJournalController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* layouts = new ResponsiveWidget([c] { return new AddStockJournalLargeScreenView(c); }, nullptr,
                                         [] { return stock_kit::desktopNotice(QStringLiteral("journalNotice")); });
    // isEdit is read once here, so the permission asked for does not follow a later change.
    layout->addWidget(
        new PermissionCheckerView(AddStockJournalController::getPermissions(c->isEdit.value()), layouts, true));
}

AddStockJournalLargeScreenView::AddStockJournalLargeScreenView(AddStockJournalController* controller, QWidget* parent)
    : LinesFormPage(parent), m_c(controller) {
    setObjectName(QStringLiteral("AddStockJournalLargeScreenView"));
    // Callbacks that can run late hold this guarded pointer and test it, since the controller may
    // be gone before the widgets are.
    QPointer<AddStockJournalController> c(m_c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* title = stock_kit::formTitle(QStringLiteral("font-size: 16pt; font-weight: 600;"));
    auto titleText = [this, title] {
        title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Stock Journal")
                                           : QStringLiteral("Add Stock Journal"));
    };
    // The subscription is tied to the label and ends with it; the call after it sets the first
    // text.
    m_c->isEdit.subscribe(title, titleText);
    titleText();
    root->addLayout(stock_kit::formTopBar(this, title));

    QVBoxLayout* bodyColumn = stock_kit::formBody(root);

    // Header: Date, Consumed Location, Generated Location, Narration (2 : 2 : 2 : 3).
    auto* header = stock_kit::formHeaderRow();
    // Each header field is given the node that follows it, so the focus runs from date to consumed
    // location, generated location and narration.
    auto* date = stock_kit::formDateField(this, QStringLiteral("journalDate"), &m_c->dateController,
                                          &m_c->dateFocusNode, m_c, &m_c->consumedLocationFocusNode);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}), 2);
    // The value is passed and captured by reference, which works because it is a member of the
    // controller and not a local. A copy would cut the list off from the form's state.
    auto location = [c](Rx<QString>& value, FocusNode* focus, FocusNode* next, const char* name) {
        auto* list = LocationIdDropDown(
            [c, &value, next](const QString& id, FocusNode*) {
                if (!c) return;
                value.set(id);
                next->requestFocus();
            },
            {.selectedId = value.value(), .focusNode = focus});
        list->setObjectName(QString::fromLatin1(name));
        // editModeHandler sets the locations after a stored journal has loaded, when this list
        // already exists, so the list has to follow the value.
        value.subscribe(list, [list, &value] { list->setValue(value.value()); });
        return list;
    };
    header->addWidget(new FormChildWithTitle(QStringLiteral("Consumed Location"),
                                             location(m_c->consumedLocation, &m_c->consumedLocationFocusNode,
                                                      &m_c->generatedLocationFocusNode, "consumedLocation"),
                                             {.isRequired = true}),
                      2);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Generated Location"),
                                             location(m_c->generatedLocation, &m_c->generatedLocationFocusNode,
                                                      &m_c->narrationFocusNode, "generatedLocation"),
                                             {.isRequired = true}),
                      2);
    auto* narration = stock_kit::formTextField(this, QStringLiteral("journalNarration"), &m_c->narrationController,
                                               &m_c->narrationFocusNode);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 3);
    bodyColumn->addLayout(header);

    m_lines = new QWidget;
    m_lines->setObjectName(QStringLiteral("journalLines"));
    bodyColumn->addWidget(stock_kit::linesScroll(m_lines), 1);
    // The table is built again when a line comes or goes; a line's new figures only redraw the totals.
    const RxNotifier* lines = m_c->itemLines.notifier();
    stock_kit::rebuildOnLineCount(this, lines, [this] { rebuildLines(); });
    // Choosing another product replaces the record twice, first without a batch and then with the
    // new one, so the SKU goes blank and is then filled. The cell is found by the object name that
    // rebuildLines gives it from the index.
    connect(lines, &RxNotifier::replaced, this, [this](qsizetype i) {
        if (i >= m_c->itemLines.size()) return;
        const auto& line = m_c->itemLines.at(i);
        if (auto* sku = m_lines->findChild<QLineEdit*>(QStringLiteral("%1_sku").arg(i)))
            sku->setText(line.variation ? line.variation->subSku.value_or(QString()) : QString());
    });
    rebuildLines();

    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(16, 8, 16, 12);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("journalTotals"));
    m_totals->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: 600;"));
    m_totals->setTextFormat(Qt::RichText);
    auto totals = [this] { m_totals->setText(journalTotalsText(m_c)); };
    // This hears replaced lines as well as added and removed ones, so the totals follow the
    // typing.
    m_c->itemLines.subscribe(m_totals, totals);
    totals();
    foot->addWidget(m_totals);
    foot->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFixedSize(200, 45);
    connect(cancel, &QPushButton::clicked, this, [] { guardedBack(); });
    foot->addWidget(cancel);
    auto* save = stock_kit::formSaveButton(QStringLiteral("Save"), QSize(200, 45), m_c->isSaving);
    connect(save, &QPushButton::clicked, this, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    foot->addWidget(save);
    root->addLayout(foot);
    // A shortcut does not pass through the button, so it is the guard in saveButtonHandler that
    // stops a second save while one is under way.
    stock_kit::addSaveShortcuts(this, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    // The overlay follows isLoading, which is set both while a journal is loaded and while one is
    // saved.
    new kemora::LoadingOverlay(m_c->isLoading, bodyColumn->parentWidget());
    // The page is not shown yet inside its constructor, so the focus request waits for the event
    // loop.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Makes one text cell of a line or of the entry row, puts it in the grid and returns it, so that
// the caller can connect the Enter key.
QLineEdit* AddStockJournalLargeScreenView::figureCell(int row, int column, bool entry, int index, JournalLineText line,
                                                      const QString& focusKey, const QString& hint, bool editable) {
    QLineEdit* edit = stock_kit::lineCell(this, m_c->entryLine, m_c->lineFields, entry, index, journalLineKey(line),
                                          focusKey, hint, editable);
    // The entry row and the lines keep their texts in different places; for the entry row the
    // index is not used.
    TextController* text = entry ? &m_c->entryText(line) : &m_c->lineText(line, index);
    // Typing a quantity or price works out the sub total again. The sub total cell is not editable
    // and so does not set off its own calculation.
    if (editable) {
        QPointer<AddStockJournalController> c(m_c);
        stock_kit::keepDecimalTyping(edit, text, m_c, [c, entry, index] { c->subTotalHandler(entry, index); });
    }
    if (entry) edit->setStyleSheet(stock_kit::entryCellStyle());
    m_grid->addWidget(edit, row, column);
    return edit;
}

void AddStockJournalLargeScreenView::focusLater(bool entry, int index) {
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddStockJournalController> c(m_c);
    // The delay lets a table built again for an added line have its new cells before one is
    // focused. With the controller as context, the timer is dropped if the controller goes first.
    QTimer::singleShot(timing::scaled(200), m_c, [c, entry, index] {
        if (!c) return;
        if (!entry && index + 1 < c->lineFields.size())
            c->lineFields.focus(QStringLiteral("typeDropDownFocusNode"), index + 1).requestFocus();
        else
            c->entryLine.focus(QStringLiteral("typeDropDownFocusNode")).requestFocus();
    });
}

void AddStockJournalLargeScreenView::rebuildLines() {
    ++m_built;
    m_grid =
        stock_kit::resetLinesGrid(m_lines, {"SKU", "G/C", "Product", "Quantity", "Unit Price", "Sub Total", QString()},
                                  {3, 2, 6, 2, 4, 4, 2}, true);
    QPointer<AddStockJournalController> c(m_c);
    const int n = int(m_c->itemLines.size());
    // The loop runs one step past the last line, and that step makes the entry row. With two
    // lines, i is 0 and 1 for the lines and 2 for the entry row, placed in grid rows 1 to 3, as
    // row 0 is left to the column titles.
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        if (entry) {
            auto* hash = new QLabel(QStringLiteral("#"));
            hash->setAlignment(Qt::AlignCenter);
            m_grid->addWidget(hash, row, 0);
        } else {
            const auto& line = m_c->itemLines.at(i);
            // The SKU comes from the batch and has no text in lineFields. It is read-only and
            // takes no focus, and it is blank for a line without a batch or with a new one.
            auto* sku = new QLineEdit(line.variation ? line.variation->subSku.value_or(QString()) : QString());
            sku->setObjectName(QStringLiteral("%1_sku").arg(i));
            sku->setReadOnly(true);
            sku->setFocusPolicy(Qt::NoFocus);
            m_grid->addWidget(sku, row, 0);
        }
        DropDownOptions o;
        const QString type = entry ? m_c->entryType.value() : m_c->lineValue(JournalLineText::type, i);
        // A stored line may have an empty or unknown type. No first choice is set then, so the
        // list does not claim a type the line lacks.
        if (type == kGenerated || type == kConsumed) o.initialvalue = type;
        o.currentFocus = entry ? &m_c->entryLine.focus(QStringLiteral("typeDropDownFocusNode"))
                               : &m_c->lineFields.focus(QStringLiteral("typeDropDownFocusNode"), i);
        // The callbacks in this row capture the index. That holds because adding or removing a
        // line builds the table again, with new callbacks for the new positions.
        auto* typeList = new CustomDropDownList(
            QStringLiteral("Type"), journalTypes(),
            [c, entry, i](const QString& value, FocusNode*) {
                if (!c) return;
                if (entry) {
                    c->entryType.set(value);
                    c->entryLine.focus(QStringLiteral("productInputFocusNode")).requestFocus();
                } else {
                    c->changeLineType(i, value);
                    c->lineFields.focus(QStringLiteral("productInputFocusNode"), i).requestFocus();
                }
            },
            o);
        typeList->setObjectName(QStringLiteral("%1_type").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(typeList, row, 1);
        const PickerBinding binding =
            stock_kit::linePicker(m_c->entryLine, m_c->lineFields, entry, i, journalLineKey(JournalLineText::product),
                                  QStringLiteral("productInputFocusNode"));
        auto* product = ProductDropDownSearch(binding, [c, entry, i](const ProductModel& p) {
            if (!c) return;
            // The values are passed as parameters and not captured. A coroutine keeps its
            // parameters in its own frame, but captures live in the lambda object, which is gone
            // once this statement ends, while the coroutine may still be waiting for the picker.
            fire([](QPointer<AddStockJournalController> c, ProductModel p, bool entry, int i) -> QCoro::Task<> {
                if (entry)
                    co_await c->selectProductHandler(p);
                else
                    co_await c->changeProductHandler(i, p);
                // The wait can outlast the form, so the pointer is tested again. The index is
                // tested below too, as the line may have been removed meanwhile.
                if (!c) co_return;
                if (entry)
                    c->entryLine.focus(QStringLiteral("quantityInputFocusNode")).requestFocus();
                else if (i < c->lineFields.size())
                    c->lineFields.focus(QStringLiteral("quantityInputFocusNode"), i).requestFocus();
            }(c, p, entry, i));
        });
        product->setObjectName(QStringLiteral("%1_product").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(product, row, 2);
        QLineEdit* qty = figureCell(row, 3, entry, i, JournalLineText::quantity,
                                    QStringLiteral("quantityInputFocusNode"), QStringLiteral("Qty"), true);
        // Enter leads from the quantity to the price in the same row.
        connect(qty, &QLineEdit::returnPressed, this, [c, entry, i] {
            if (!c) return;
            if (entry)
                c->entryLine.focus(QStringLiteral("priceInputFocusNode")).requestFocus();
            else
                c->lineFields.focus(QStringLiteral("priceInputFocusNode"), i).requestFocus();
        });
        QLineEdit* price = figureCell(row, 4, entry, i, JournalLineText::price, QStringLiteral("priceInputFocusNode"),
                                      QStringLiteral("Price"), true);
        // Enter in the price ends the row. In the entry row it first adds the line, and a refused
        // line leaves the focus here so it can be completed; in a stored line it only moves on.
        connect(price, &QLineEdit::returnPressed, this, [this, c, entry, i] {
            if (!c) return;
            if (entry && !c->addNewLinetHandler()) return;
            focusLater(entry, i);
        });
        // subTotalHandler writes this cell, so it is not editable and has no focus key.
        figureCell(row, 5, entry, i, JournalLineText::subTotal, QString(), QStringLiteral("Sub Total"), false);
        auto* action = stock_kit::lineActionButton(entry, i);
        if (entry) {
            // A line added by the button takes the focus straight to the entry row's type, ready
            // for the next one; a refused one leaves the focus alone.
            connect(action, &QPushButton::clicked, this, [c] {
                if (c && c->addNewLinetHandler())
                    c->entryLine.focus(QStringLiteral("typeDropDownFocusNode")).requestFocus();
            });
        } else {
            // Removing the line shortens itemLines, which builds the table again and numbers the
            // rows after it anew.
            connect(action, &QPushButton::clicked, this, [c, i] {
                if (c) c->removeLineHandler(i);
            });
        }
        m_grid->addWidget(action, row, 6, Qt::AlignCenter);
    }
}

}  // namespace kemora::add_stock_journal
