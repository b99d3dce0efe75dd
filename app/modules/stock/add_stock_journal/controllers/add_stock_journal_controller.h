// The stock journal form ("/add-stock-journal"): lines of batches consumed at one location and
// generated at another (or the same), their totals, and the save. The view draws this state and calls
// these handlers; the controller opens nothing itself but through the hooks its binding sets.
#pragma once

#include "app/data/models/stock_journal_voucher_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// The texts of a journal line (and of the entry row), named so that a misspelt one does not compile;
// `journalLineKey` gives each one's key in the line kit, which names the line's cells too.
enum class JournalLineText : int { type, product, quantity, price, subTotal };
QString journalLineKey(JournalLineText text);

class AddStockJournalController : public Controller {
    Q_OBJECT
public:
    using ItemLine = stock_journal_voucher_model::ItemLine;
    static inline const QString kRoute = QStringLiteral("/add-stock-journal");

    explicit AddStockJournalController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    Rx<QString> consumedLocation;      // an id
    Rx<QString> generatedLocation;     // an id
    StockJournalVoucherModel voucher;  // the `_id` of the journal edited
    Rx<QString> voucherSeries;
    int decimals = 2;
    TextController dateController;
    TextController voucherNoController;
    TextController narrationController;
    FocusNode dateFocusNode, narrationFocusNode, consumedLocationFocusNode, generatedLocationFocusNode;

    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    // Element i of `itemLines` and of every list of `lineFields` is line i. A line's record holds its
    // type, product, batch and the figures the totals add; its fields hold the texts typed.
    RxList<ItemLine> itemLines;
    document_lines::EntryRow entryLine;
    document_lines::LineFields lineFields;
    QString lineValue(JournalLineText t, int index) const { return lineFields.value(journalLineKey(t), index); }
    TextController& lineText(JournalLineText t, int index) { return lineFields.text(journalLineKey(t), index); }
    TextController& entryText(JournalLineText t) { return entryLine.text(journalLineKey(t)); }
    Rx<QString> entryType{QString::fromLatin1(stock_journal_voucher_model::kGenerated)};
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;

    // Set by the binding to the batch picker; tests put stubs in it.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;

    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    void onInit() override;
    // ["Edit Stock Journals"] when editing, else ["Add Stock Journals"].
    static QStringList getPermissions(bool editing);

    QCoro::Task<> getData(QString id);
    void editModeHandler(const StockJournalVoucherModel& stored);

    QCoro::Task<> selectProductHandler(ProductModel product);
    // The entry row's sub total (true), or line `index`'s with its record's figures.
    void subTotalHandler(bool isEntryRow, int index = -1);
    bool addNewLinetHandler();
    void resetStaticLineHandler();
    void changeLineType(int index, const QString& type);
    QCoro::Task<> changeProductHandler(int index, ProductModel product);
    void removeLineHandler(int index);

    double totalConsumedQuantity() const;
    double totalGeneratedQuantity() const;
    double totalConsumedValue() const;
    double totalGeneratedValue() const;
    // A location's name among the business's ("" when unknown).
    static QString locationName(const QString& id);
    QString fixed(double v) const { return QString::number(v, 'f', decimals); }

    // The journal as it would be sent, or the reason it cannot be built.
    struct Built {
        std::optional<StockJournalVoucherModel> journal;
        QString error;
    };
    Built buildJournal() const;
    QCoro::Task<> saveButtonHandler();

private:
    // The batch for a line of `type`, with its price; nothing when refused (a toast says why).
    struct Batch {
        ProductVariationModel variation;
        double price = 0;
    };
    QCoro::Task<std::optional<Batch>> batchFor(QString type, ProductModel product);
    void appendLine(const QString& type, const Box<ProductModel>& product, const Box<ProductVariationModel>& variation,
                    double quantity, double price);
    void closeForm();
    quint64 m_formEntry = 0;
};

}  // namespace kemora
