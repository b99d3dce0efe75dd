/*
 * Connects the purchase form's controller to the small-window product search and builds the
 * confirm sheet shown before a line is added. The search page gets callbacks that ask the
 * controller for a product's line, open the sheet, or reopen an existing line. The sheet's fields
 * are bound to the controller's entry-row texts, so typing changes the same state that confirming
 * later reads. Choosing the product must come first, since it decides whether the sheet opens at
 * all. The callbacks hold the controller through a QPointer, because they can run after it is
 * gone.
 */
#include "app/modules/purchases/add_purchase/views/purchase_search_sheet.h"

#include "app/helpers/form_helper.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/kit/views/line_form_search_page.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_purchase {

using namespace purchases_kit;

ProductSearchPageOptions purchaseSearchPage(AddPurchaseController* c) {
    ProductSearchPageOptions o = lineFormSearchPage<AddPurchaseController>(
        c, c->productLines, c->refreshTick,
        [](const AddPurchaseController& f, double total) { return f.amountText(total); });
    QPointer<AddPurchaseController> g(c);
    // With the controller gone the answer is -1, the same index this file passes for a product
    // that has no line yet.
    o.lineOf = [g](const QString& id) { return g ? g->lineOfProduct(id) : -1; };
    o.add = [g](const ProductModel& p) {
        if (g) openPurchaseConfirmSheet(g, p, -1);
    };
    // Reopening works on the line already in the list: its subtotal is worked out first, then the
    // confirm runs with false, so the entry row is not added as a new line.
    o.reopen = [g](const ProductModel&, int line) {
        if (!g) return;
        g->subTotalAmountHandler(false, line);
        fire(g->confirmAddProductHandler(false, line));
    };
    return o;
}

// Does nothing when the controller is null or refuses the product, so the sheet never opens over
// an entry row that was not filled for it.
void openPurchaseConfirmSheet(AddPurchaseController* c, const ProductModel& product, int index) {
    if (!c || !c->selectProductHandler(product)) return;
    QPointer<AddPurchaseController> guard(c);
    customBottomSheetMobile([guard, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!guard) return out;
        AddPurchaseController* c = guard;
        QList<QLineEdit*> chain;
        // Captures by reference, which holds because it is called only while the sheet is being
        // built; the signal handlers inside take copies instead. Calls append to the output, so
        // their order is the order of the fields on the sheet.
        auto field = [&](const QString& title, PurchaseLineText key, const QString& hint) {
            auto* box = new QWidget;
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(2);
            auto* label = new QLabel(title + ':');
            label->setStyleSheet(QStringLiteral("font-weight: 600;"));
            v->addWidget(label);
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("confirm_%1").arg(purchaseLineKey(key)));
            e->setPlaceholderText(hint);
            bindLineEdit(e, &c->entryText(key));
            v->addWidget(e);
            // textEdited fires for the user's typing and not for setText, so writing back the
            // trimmed text does not call this handler again.
            QObject::connect(e, &QLineEdit::textEdited, e, [e, guard, key](const QString& text) {
                const QString kept = leadingDecimalText(text);
                if (kept != text) e->setText(kept);
                // An emptied field works nothing out.
                if (!guard || kept.isEmpty()) return;
                // A cost typed with tax goes through the conversion handler; the other fields go
                // straight to the subtotal. The -1 addresses the entry row rather than a listed
                // line.
                if (key == PurchaseLineText::unitCostIncTax)
                    guard->convertIncExcAmountHandler(true, -1);
                else
                    guard->subTotalAmountHandler(true, -1);
            });
            out << box;
            return e;
        };
        QLineEdit* qty = field(QStringLiteral("Qty"), PurchaseLineText::quantity, QStringLiteral("1"));
        QLineEdit* cost =
            field(QStringLiteral("Unit Cost (Before Tax)"), PurchaseLineText::unitCostBeforeTax, QStringLiteral("0"));
        QLineEdit* inc =
            field(QStringLiteral("Unit Cost (Inc Tax)"), PurchaseLineText::unitCostIncTax, QStringLiteral("0"));
        QLineEdit* total = field(QStringLiteral("Line Total"), PurchaseLineText::lineTotal, QStringLiteral("0"));
        QLineEdit* mrp = field(QStringLiteral("MRP"), PurchaseLineText::unitMrp, QStringLiteral("0"));
        QLineEdit* price =
            field(QStringLiteral("Unit Selling Price (Inc Tax)"), PurchaseLineText::unitPrice, QStringLiteral("0"));
        // The total is a result, so it takes neither typing nor focus, and the Enter chain below
        // steps over it.
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        QObject::connect(total, &QLineEdit::returnPressed, total, [guard] {
            if (guard) guard->subTotalAmountHandler(true, -1);
        });
        // Enter walks quantity, cost before tax, cost with tax, MRP, then selling price.
        for (const auto& hop :
             {std::pair{qty, cost}, std::pair{cost, inc}, std::pair{inc, mrp}, std::pair{mrp, price}}) {
            QLineEdit* next = hop.second;
            QObject::connect(hop.first, &QLineEdit::returnPressed, hop.first, [next] { next->setFocus(); });
        }
        QObject::connect(price, &QLineEdit::returnPressed, price, [guard, price] {
            price->clearFocus();
            // The field is the timer's context, so if the sheet is destroyed within the delay the
            // focus request is dropped with it.
            QTimer::singleShot(timing::scaled(200), price, [guard] {
                if (guard) guard->staticProductLine.focus(QStringLiteral("productFocusNode")).requestFocus();
            });
        });
        // Waits for the event loop, because the field is not yet part of a shown sheet while this
        // builder is still running.
        QTimer::singleShot(0, qty, [qty] { qty->setFocus(); });

        auto* buttons = new QWidget;
        auto* h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 10, 0, 0);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setObjectName(QStringLiteral("confirmCancel"));
        cancel->setFixedHeight(45);
        auto* confirm = new QPushButton(QStringLiteral("Confirm"));
        confirm->setObjectName(QStringLiteral("confirmAdd"));
        confirm->setFixedHeight(45);
        QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
        QObject::connect(confirm, &QPushButton::clicked, confirm, [guard, index] {
            if (Navigator* nav = Navigator::instance()) nav->back();
            // Captures nothing and takes its values as parameters: those are copied into the
            // coroutine and survive the closing of the sheet, while captures would go with the
            // lambda.
            auto run = [](QPointer<AddPurchaseController> g, int i) -> QCoro::Task<> {
                if (!g) co_return;
                g->subTotalAmountHandler(true, -1);
                co_await g->confirmAddProductHandler(true, i);
                // The tick rises after the add has finished, so views that follow it redraw with
                // the new line. The controller is checked again because it may have gone during
                // the wait.
                if (g) g->refreshTick.set(g->refreshTick.value() + 1);
            };
            fire(run(guard, index));
        });
        h->addWidget(cancel);
        h->addWidget(confirm);
        out << buttons;
        return out;
    });
}

}  // namespace kemora::add_purchase
