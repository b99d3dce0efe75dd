/*
 * Builds the widgets that purchase-like forms share, and holds no state of its own. Most builders
 * return a widget or layout without a parent, which the caller must place in its own layout so
 * that it gets an owner. Object names are fixed or made from the caller's prefix, and a style rule
 * here depends on one of them. The payment table is rebuilt as a whole through the same clearing
 * helper that other layouts can use.
 */
#include "app/modules/add_purchase/views/purchase_form_parts.h"

#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_purchase {

QWidget* titledField(const QString& title, QWidget* child, bool required) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // An untitled field still gets a one-space caption, so its input lines up with titled
    // neighbours in the same row.
    auto* label = new QLabel(title.isEmpty() ? QStringLiteral(" ")
                             : required      ? QString(title + QStringLiteral(":<span style='color:#f08c00'>*</span>"))
                                             : QString(title + ':'));
    label->setStyleSheet("font-weight: 600;");
    v->addWidget(label);
    v->addWidget(child);
    return box;
}

QPushButton* formBackArrow() {
    auto* back = new QPushButton(QStringLiteral("←"));
    back->setObjectName("backButton");
    // Without focus the arrow stays out of the Tab order, and a click leaves the keyboard focus
    // where it was.
    back->setFocusPolicy(Qt::NoFocus);
    back->setFixedWidth(36);
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    return back;
}

QString formCurrencySymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

void clearLayout(QLayout* layout) {
    // Each pass takes the first item out, so the loop ends when the layout is empty. A taken item
    // belongs to the caller, hence the delete. The widget goes later because the clearing may run
    // inside a click of one of these very widgets.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
}

void focusNextControl(QWidget* from) {
    // The focus chain is a ring, so coming back to the start means that no other control qualifies
    // and the focus stays put.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        // The bit test accepts a strong focus policy, which includes Tab, and passes over
        // click-only controls. Hidden or disabled ones are skipped too.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QHBoxLayout* mobileSearchStrip(QWidget* owner, const QString& prefix, const std::function<void()>& openSearch) {
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(6, 6, 6, 6);
    auto* search = new QPushButton(QStringLiteral("⌕  Search product.."));
    search->setObjectName(prefix + "SearchBar");
    search->setStyleSheet("text-align: left; color: grey; padding: 10px; border: 1px solid palette(mid); border-radius: 8px;");
    // With the owner as context, the connection ends when the owner is destroyed, so the callback
    // can't run after it.
    QObject::connect(search, &QPushButton::clicked, owner, openSearch);
    searchRow->addWidget(search, 1);
    auto* plus = new QPushButton(QStringLiteral("+"));
    plus->setObjectName(prefix + "AddProduct");
    plus->setFixedSize(40, 40);
    plus->setStyleSheet("background: #1f6feb; color: white; font-size: 20px; border: none; border-radius: 20px;");
    QObject::connect(plus, &QPushButton::clicked, owner, openSearch);
    searchRow->addWidget(plus);
    return searchRow;
}

QScrollArea* mobileTileList(const QString& prefix, QVBoxLayout** tiles) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    list->setObjectName(prefix + "Tiles");
    *tiles = new QVBoxLayout(list);
    (*tiles)->setContentsMargins(0, 0, 0, 0);
    (*tiles)->setSpacing(0);
    // The list must have its layout before it is handed over; a layout added afterwards would
    // leave the list invisible.
    scroll->setWidget(list);
    return scroll;
}

MobileFoot mobileFoot(const QString& prefix) {
    MobileFoot foot;
    foot.bar = new QWidget;
    foot.bar->setFixedHeight(56);
    auto* b = new QHBoxLayout(foot.bar);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    auto* totals = new QWidget;
    const QString name = prefix + "MobileTotal";
    totals->setObjectName(name);
    totals->setAttribute(Qt::WA_StyledBackground);
    // The name selector keeps the background and border on this box; a bare rule would also draw
    // them around the labels inside.
    totals->setStyleSheet('#' + name + " { background: palette(alternate-base); border-top: 1px solid palette(mid); }");
    auto* tv = new QVBoxLayout(totals);
    tv->setContentsMargins(12, 4, 12, 4);
    tv->setSpacing(0);
    tv->addWidget(new QLabel(QStringLiteral("Total: ")));
    foot.total = new QLabel;
    foot.total->setObjectName("grandTotal");
    foot.total->setStyleSheet("font-size: 18px; font-weight: 700;");
    tv->addWidget(foot.total);
    // The widths are shared 3 to 2 with the save button: 360 pixels give 216 for the total and 144
    // for the button.
    b->addWidget(totals, 3);
    foot.save = new QPushButton(QStringLiteral("Save"));
    foot.save->setObjectName("saveButton");
    foot.save->setMinimumHeight(56);
    foot.save->setStyleSheet("background: #1f6feb; color: white; font-size: 16px; border: none;");
    b->addWidget(foot.save, 2);
    return foot;
}

// Call this again after every change to the payment lines, because the rows are a snapshot. The
// look's amount formatter must be set whenever there are lines, since calling an empty function
// throws.
void fillPaymentTable(QGridLayout* table, QObject* context, const QList<TransactionModel>& lines,
                      const PaymentTableLook& look, const std::function<void(int)>& onRemove) {
    clearLayout(table);
    const QStringList heads{"S/n", "Account", "Amount", look.removeHead};
    for (int col = 0; col < heads.size(); ++col) {
        auto* h = new QLabel(heads[col]);
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet(col == 3 && look.orangeRemoveHead
                             ? "color: #f08c00; background: palette(alternate-base); padding: 6px; font-weight: 600;"
                             : "background: palette(alternate-base); padding: 6px; font-weight: 600;");
        table->addWidget(h, 0, col);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const TransactionModel& line = lines.at(i);
        auto* n = new QLabel(QString::number(i + 1));
        n->setAlignment(Qt::AlignCenter);
        auto* name = new QLabel(line.name.value_or(QString()));
        name->setObjectName(QStringLiteral("paymentLineName_%1").arg(i));
        auto* amount = new QLabel(look.amountText(line.amount.value_or(0.0)));
        amount->setAlignment(Qt::AlignCenter);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removePaymentLine_%1").arg(i));
        remove->setText(look.removeGlyph);
        remove->setStyleSheet("color: #f08c00;");
        // The button keeps the index it was built with. With three lines, removing index 1 moves
        // the last line to index 1 while its old button still says 2, until the table is refilled.
        QObject::connect(remove, &QToolButton::clicked, context, [onRemove, i] { onRemove(i); });
        table->addWidget(n, i + 1, 0);
        table->addWidget(name, i + 1, 1);
        table->addWidget(amount, i + 1, 2);
        table->addWidget(remove, i + 1, 3, Qt::AlignCenter);
    }
}

}  // namespace kemora::add_purchase
