// The card of one sale or draft in the card lists: invoice number and date, customer, badges, the
// amount line and the controls (view, print, edit, delete, more). The large card keeps its controls
// in a column at the right edge, the small one in a bar along the bottom.
#pragma once

#include "app/data/models/sale_model.h"

#include <QList>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
template <class T>
class RxList;
class LazyCardGrid;
}  // namespace kemora

namespace kemora::sales_kit {

// " ₹123.40" for a paid sale; " ₹18.00 of  ₹118.00" otherwise (two blanks after "of").
QString saleAmountText(const SaleModel& sale, const QString& symbol);
// "Paid" or "Due".
QString saleAmountStatus(const SaleModel& sale);
// The badge row: GST type in capitals, "ORDER", "REPAIR", "PROJECT", "RETURN", the customer
// treatment (sale cards only), then always the location's name.
QStringList saleCardBadges(const SaleModel& sale, bool withTreatment);

// A card's badge (`name`): the text in the primary colour on its tint, at least 60 wide.
QWidget* cardBadge(const QString& text, const QString& name, QWidget* parent);

// The frame the sale and quotation cards share: a rounded card, white (or the dark theme's) with a
// faint edge, its lines in a column and its controls beside them (wide) or under them.
class ListCardFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Lays the card out and returns the column its lines go in.
    QVBoxLayout* cardBody(bool wide);
    // The controls after the body: wide, a column from the top; else a row at the right.
    void addCardControls(bool wide, const QList<QWidget*>& controls);
    // A row of badges ("name") under the lines so far.
    void addCardBadges(QVBoxLayout* body, const QStringList& texts, const QString& name);
};

struct SaleCardActions {
    std::function<void()> view;  // none: drawn dimmed, does nothing
    std::function<void()> print, printLong;
    std::function<void()> edit, editLong;
    std::function<void()> remove;
    std::function<void(QWidget* anchor)> more;
};

// A return's card leaves out the customer treatment, and shows its number under the date at both sizes.
enum class SaleCardKind { saleLarge, saleMobile, draftLarge, draftMobile, returnLarge, returnMobile };

class SaleCard : public ListCardFrame {
    Q_OBJECT
public:
    static constexpr int kLargeHeight = 156;
    static constexpr int kMobileHeight = 200;
    SaleCard(const SaleModel& sale, SaleCardKind kind, SaleCardActions actions, QWidget* parent = nullptr);
    static int heightOf(SaleCardKind kind);
};

// Fills `cards` with the cards of `sales`, of one kind, built as they come into view; `actions` gives
// each card its buttons. Nothing is built once `owner` (the list's controller, holding `sales`) is gone.
void setSaleCards(LazyCardGrid* cards, const QObject* owner, const RxList<SaleModel>& sales, SaleCardKind kind,
                  std::function<SaleCardActions(const SaleModel&)> actions);

}  // namespace kemora::sales_kit
