// What the purchase-like forms (the purchase, the purchase return and the expense purchase) share:
// the header fields they all have, the line kit (an entry row, and the lines' texts index for index
// with the form's own list of lines) and the handlers that work a line's figures out of its texts.
// Each form keeps its own list, number format and redraw signal, reached through the hooks below.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

class QDate;
class QDateTime;

namespace kemora {

// The texts of a purchase-side line (and of the entry row), named so that a misspelt one does not
// compile; `purchaseLineKey` gives each one's key in the line kit, which is also its cell's object name.
enum class PurchaseLineText {
    sku,
    quantity,
    unitCostBeforeTax,
    unitCostIncTax,
    lineTotal,
    unitMrp,
    unitPrice,
    unitPriceIncTax,
    productName,
    itemTax,
};
QString purchaseLineKey(PurchaseLineText text);
// Every text of a line, in the order the line kit holds them.
inline constexpr PurchaseLineText kPurchaseLineTexts[] = {PurchaseLineText::sku,
                                                          PurchaseLineText::quantity,
                                                          PurchaseLineText::unitCostBeforeTax,
                                                          PurchaseLineText::unitCostIncTax,
                                                          PurchaseLineText::lineTotal,
                                                          PurchaseLineText::unitMrp,
                                                          PurchaseLineText::unitPrice,
                                                          PurchaseLineText::unitPriceIncTax,
                                                          PurchaseLineText::productName,
                                                          PurchaseLineText::itemTax};

class PurchaseLineForm : public Controller {
public:
    Rx<bool> isLoading{false};
    Rx<QString> gstType;
    Rx<AccountModel> selectedSupplier;
    PurchaseModel purchaseData;
    Rx<bool> isEdit{false};
    Rx<LocationModel> selectedLocation;
    TextController refNoController;
    TextController freightChargesController;
    TextController discountController;

    // The entry row, its chosen product and batch; the lines' texts.
    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    document_lines::EntryRow staticProductLine;
    std::optional<ProductModel> staticProduct;
    std::optional<ProductVariationModel> staticVariation;
    document_lines::LineFields productDependencies;
    // One text of the entry row, or of line `index`, by name.
    TextController& entryText(PurchaseLineText t) { return staticProductLine.text(purchaseLineKey(t)); }
    QString entryValue(PurchaseLineText t) const { return staticProductLine.value(purchaseLineKey(t)); }
    TextController& lineText(PurchaseLineText t, int index) {
        return productDependencies.text(purchaseLineKey(t), index);
    }
    QString lineValue(PurchaseLineText t, int index) const {
        return productDependencies.value(purchaseLineKey(t), index);
    }
    // The entry row's text when `isStaticLine`, else line `index`'s.
    TextController& rowText(bool isStaticLine, int index, PurchaseLineText t) {
        return isStaticLine ? entryText(t) : lineText(t, index);
    }
    QString rowValue(bool isStaticLine, int index, PurchaseLineText t) const {
        return isStaticLine ? entryValue(t) : lineValue(t, index);
    }

    // The route's arguments ([ route, edit flag, document, closing action ]); read from the navigator
    // at onInit unless set before.
    std::optional<QVariant> openingArguments;

    // A saved line back into the form: its figures through the entry row, then a line of its own.
    void addProductHandlerForEdit(const ProductModel& product, const QList<ProductVariationModel>& variations,
                                  double unitMrp, double unitPrice, double unitCostBeforeTax, double quantity,
                                  double unitTax);
    // The entry row's texts, priced afresh, become a line's texts.
    virtual void productDependencyAddHandler();
    virtual void resetStaticProductLine() = 0;
    // Line total, item tax and cost with tax from the quantity and the cost before tax (the entry row
    // when `isStaticLine`, else line `index`); a lone "." is no number: the line keeps its last figures
    // and the save names the field.
    void subTotalAmountHandler(bool isStaticLine, int index);
    // The cost before tax from the cost with tax.
    void convertIncExcAmountHandler(bool isStaticLine, int index);
    // Another product on line `index` drops the line's batches; the same product changes nothing.
    void editProduct(const ProductModel& product, int index);

    // The discount and the freight charges as typed (an empty or unreadable text counts 0).
    double totalDiscount() const;
    double totalFreightCharges() const;

    // One line's figures as the form prices it (the entry row when `isStaticLine`): its quantity (the
    // purchase counts one unit for none), its cost before tax, the rate its treatment and the session's
    // tax switches give, and the tax and total they make. The line's cells, the totals and the body
    // sent all come from here, so no key that skips a recalculation can leave them apart. Nothing when
    // the quantity or the cost is no number.
    struct LinePrice {
        double quantity = 0, cost = 0, ratePercent = 0, unitTax = 0, lineTax = 0, lineTotal = 0;
    };
    std::optional<LinePrice> linePrice(bool isStaticLine, int index) const;
    // The lines' sums through `linePrice`: before tax, tax, with tax (a line that is no number counts 0),
    // added up line after line from the first. The sums of the lines already added are kept while none
    // of their figures, products or the tax type changed, so a line appended (an import of a thousand)
    // adds its own figures only; the order of the additions, and so every total, stays the same.
    struct LineSums {
        double taxable = 0, tax = 0, total = 0;
    };
    LineSums lineSums() const;
    // The lines before tax, discount and freight: the "Taxable Value" every purchase-side form shows
    // and sends (what a print's "Sub Total (Exc. Tax)" reads).
    double taxableValue() const { return lineSums().taxable; }

    // A product whose price type is "Exclusive" keeps its sale price before tax; the lines show and take
    // the selling price with tax (their column says so). Kept → shown on the way in, shown → kept, at
    // the form's decimals, on the way out: an unchanged price goes back exactly as it came.
    double shownSellingPrice(const ProductModel& product, double kept) const;
    double keptSellingPrice(const ProductModel& product, double shown) const;
    // The entry row's selling price as the product keeps it, as a text (a batch-wise entry starts from it).
    QString entryRowKeptSellingPrice(const ProductModel& product) const;

protected:
    explicit PurchaseLineForm(QObject* parent = nullptr);

    // The form's lines, index for index with `productDependencies`.
    virtual RxList<purchase_model::ItemLine>& lines() = 0;
    virtual const RxList<purchase_model::ItemLine>& lines() const = 0;
    // A figure as the form writes it into a text.
    virtual QString clean(double value) const = 0;
    // Tells the totals and line cells to redraw.
    virtual void bump() = 0;

    const ProductModel* lineProduct(bool isStaticLine, int index) const;
    // `openingArguments` when set, else what the navigator holds.
    QVariant routeArguments() const;
    // The document argument: a record, a JSON object or a map.
    static PurchaseModel purchaseFromArgument(const QVariant& value);
    // The closing action argument, or none.
    static RouteCallback closingAction(const QVariant& value);
    // Every item line of a saved document, through `addProductHandlerForEdit`.
    void loadItemLines(const PurchaseModel& document);
    // The entry row from a product and one of its batches (quantity text as given).
    void fillEntryRow(const ProductModel& product, const ProductVariationModel& variation, const QString& quantity);
    // The entry row's figures as the one batch of a product kept without batches: the chosen batch's
    // id, the quantity as stock and as bought, the cost before tax, the MRP and the selling price (a
    // text that is no number reads 0).
    ProductVariationModel entryRowBatch(const ProductModel& product) const;
    // The returns' "+" on line `index`: one more of a line without batches; a batch-wise line's
    // quantity is the sum of its batches, so it says "We can't do that"; a quantity that is no number
    // stays.
    void incrementReturnLine(int index);
    // The returns' "−" on line `index`: one less, compared as a number, so at one or less the line
    // goes through `removeLine` and a quantity never steps below zero; a quantity that is no number
    // stays.
    void decrementReturnLine(int index, const std::function<void(int)>& removeLine);
    // The entry row becomes a line: its texts first (priced afresh, so a view redrawn on the list's
    // notice finds its fields), then the line of `product` with `batches`, then the row emptied.
    void appendEntryLine(ProductModel product, QList<ProductVariationModel> batches);

    // A figure as the quantity steppers and the round-off write it: the shortest decimal form that
    // reads back as the same number, whole numbers with ".0" (3.0, -0.5).
    static QString fractionText(double value);
    // The products whose SKU is `code`, looked up with the busy flag up; nothing when none matched
    // (a toast says "Product Not Found") or when the form went meanwhile.
    QCoro::Task<std::optional<QList<ProductModel>>> productsWithSku(QString code);
    // One text added up over every line (an empty or unreadable text counts 0).
    double sumOf(PurchaseLineText t) const;
    // The treatment a new document starts with when the settings put tax first: "Domestic" under VAT,
    // else "LGST" under GST.
    void applyTaxFirstTreatment();

    // What the saves share in building a body: the refusal "Enter a valid <title>" for the first header
    // field that is no number; the title of the first (key, title) text of line `index` that is no
    // number; the location sent (an edit keeps the document's); the document's own fields (the id when
    // edited, business and year, location, and the day at the time of `openedAt`).
    static std::optional<QString> invalidFieldRefusal(const QList<std::pair<QString, const TextController*>>& fields);
    std::optional<QString> invalidLineFigure(int index,
                                             const QList<std::pair<PurchaseLineText, QString>>& figures) const;
    QString sentLocation() const;
    void fillSentHeader(PurchaseModel& doc, const QString& location, const QDate& day, const QDateTime& openedAt) const;
    // A return's header: the above, the supplier, the reference and the marks every return is sent with
    // (a return, "final", "Return", "paid" and paid).
    void fillSentReturnHeader(PurchaseModel& doc, const QString& location, const QDate& day,
                              const QDateTime& openedAt) const;
    // After a save the stock figures are stale: the session's product list, when registered, loads
    // them again.
    static void reloadInventory();

    // What a save checks first: lines to send ("Can't continue with empty cart"), no work running
    // ("Please wait while loading") and a body that `build` accepts (else its message). Each refusal is
    // a toast and gives nothing; a body comes back with the busy flag set.
    std::optional<PurchaseModel> checkedSaveBody(const std::function<std::optional<PurchaseModel>(QString*)>& build);

    // The purchase form counts a quantity of zero or less as one unit when working out a line.
    bool m_quantityBelowOneIsOne = false;
    // Up while a save runs (`SaveInFlight`): a second press of Save then does nothing, so that a
    // double click sends one document and a refusal is told once.
    bool m_saveRunning = false;

private:
    TaxSwitches m_switches;  // the switches the lines were last worked out under

    // `lineSums` of the first `count` lines, and what they were worked out under.
    struct KeptSums {
        bool valid = false;
        int count = 0;
        quint64 textChanges = 0, lineChanges = 0;
        QString gstType;
        TaxSwitches switches;
        LineSums sums;
    };
    mutable KeptSums m_keptSums;
    mutable bool m_watchingLines = false;
    quint64 m_lineChanges = 0;  // the lines' products moved, replaced, removed or inserted before the end
    void watchLines() const;
};

}  // namespace kemora
