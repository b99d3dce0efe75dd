/*
 * Keeps the label lines and their count fields in step, takes the edits made in the table, and
 * carries a print through to the printer. Lines enter through appendLine; typed counts reach them
 * at once through countEdited or at print time through readBackCounts. printHandler and
 * startPrint2 read the counts back before going on, while startPrint does not. labelItems and
 * countFields share one index, so an insertion or removal has to touch both.
 */
#include "app/modules/labels/kit/controllers/label_lines_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

namespace {

const QString kSt1 = QStringLiteral("Something went wrong (ST1)");
const QString kSt2 = QStringLiteral("Something went wrong (ST2)");

}  // namespace

void LabelLinesController::appendLine(BarcodeItemModel item) {
    // The field is added before the line, so whoever is told of the new line already finds its
    // count field at the same index.
    auto field = std::make_shared<TextController>();
    field->setText(QString::number(item.labelCount.value_or(0)));
    countFields.push_back(field);
    labelItems.append(std::move(item));
}

void LabelLinesController::selectProductHandlerForPurchase(const purchase_model::ItemLine& line) {
    const QList<BarcodeItemModel> lines = label_lines::purchaseLineLabels(line);
    // An empty result ends this line only, not the caller's loop: a purchase whose lines have 2, 0
    // and 3 batches gives five label lines and one message.
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Variations details not found"));
        return;
    }
    for (const BarcodeItemModel& item : lines) appendLine(item);
    labelItems.refresh();
}

void LabelLinesController::removeProductHandler(int index) {
    if (index < 0 || index >= labelItems.size()) return;
    // Both lists drop the same index; dropping it from one alone would pair every later line with
    // a neighbour's count field.
    countFields.erase(countFields.begin() + index);
    labelItems.removeAt(index);
    totalsTrigger.refresh();
}

qint64 LabelLinesController::totalLabels() const {
    qint64 sum = 0;
    for (const BarcodeItemModel& item : labelItems) sum += item.labelCount.value_or(0);
    return sum;
}

QString LabelLinesController::totalsText() const {
    return QStringLiteral("%1 Labels from %2 items").arg(totalLabels()).arg(labelItems.size());
}

void LabelLinesController::countEdited(int index, const QString& text) {
    if (index < 0 || index >= labelItems.size()) return;
    const std::optional<qint64> n = label_lines::typedCount(text);
    // A cleared field stops here and the line keeps its old count while a new number is typed; if
    // it is still empty at print time, readBackCounts makes it 1.
    if (!n) return;
    BarcodeItemModel item = labelItems.at(index);
    item.labelCount = *n;
    labelItems.replace(index, std::move(item));
    totalsTrigger.refresh();
}

void LabelLinesController::priceEdited(int index, bool mrp, const QString& text) {
    if (index < 0 || index >= labelItems.size()) return;
    const std::optional<double> value = label_lines::typedPrice(text);
    if (!value) return;
    BarcodeItemModel item = labelItems.at(index);
    (mrp ? item.mrp : item.salePrice) = *value;
    labelItems.replace(index, std::move(item));
}

void LabelLinesController::readPrinter() {
    // With nothing stored, printerUrl stays as it was. printerKey() is pure virtual here, so this
    // must not be called from this class's constructor.
    if (const std::optional<QString> url = SharedPref::readString(printerKey())) printerUrl = *url;
}

QCoro::Task<> LabelLinesController::getPrinters() {
    QPointer<LabelLinesController> self(this);
    const QList<printing::SystemPrinter> printers = co_await printing::SystemPrintService::current()->listPrinters();
    // The printer query can outlast the screen, and a controller deleted or closed meanwhile must
    // not open a sheet.
    if (!self || isClosed()) co_return;
    Q_ASSERT(showPrinterSheet);
    if (!showPrinterSheet) co_return;
    showPrinterSheet(printers, [self](const QString& url) {
        if (self) self->setPrinter(url);
    });
}

void LabelLinesController::setPrinter(const QString& url) {
    SharedPref::writeString(printerKey(), url);
    printerUrl = url;
    snackbarV2(AlertType::success, QStringLiteral("Printer ") + url + QStringLiteral(" has been cofigured!"));
}

bool LabelLinesController::readBackCounts() {
    for (int i = 0; i < labelItems.size() && i < int(countFields.size()); ++i) {
        // The loop stops at the first text that does not read: lines before it already have their
        // new counts, lines after it keep the old ones.
        const std::optional<qint64> n = readCountText(countFields[size_t(i)]->text.value());
        if (!n) {
            snackbarV2(AlertType::error, kSt1);
            return false;
        }
        BarcodeItemModel item = labelItems.at(i);
        item.labelCount = *n;
        labelItems.replace(i, std::move(item));
    }
    totalsTrigger.refresh();
    return true;
}

QCoro::Task<> LabelLinesController::printHandler() {
    if (printerUrl.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Printer is not available/configured"));
        co_return;
    }
    if (!readBackCounts()) co_return;
    QPointer<LabelLinesController> self(this);
    // The url is all that is kept of the chosen printer, so it serves as the name too.
    const printing::TransportResult result =
        co_await startPrint({.url = printerUrl, .name = printerUrl, .isDefault = false, .isAvailable = true});
    // "Success" only once the printer has taken the job; a failure has told its own message.
    if (self && result.ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
}

QCoro::Task<printing::TransportResult> LabelLinesController::startPrint(printing::SystemPrinter printer) {
    QPointer<LabelLinesController> self(this);
    // Taken before the first suspension. Once the build has returned, nothing below reads a
    // member, so the job can still be sent if the controller is gone by then.
    const QString job = jobName();
    const LabelDocument document = co_await buildDocument();
    if (!document.ok()) {
        if (!document.error.isEmpty()) qWarning().noquote() << "Label document:" << document.error;
        snackbarV2(AlertType::error, document.errorForUser ? document.error : kSt2);
        // A build can fail with empty bytes and no error text; the generic message then fills in,
        // so the returned failure has a reason.
        co_return printing::TransportResult::failure(document.error.isEmpty() ? kSt2 : document.error);
    }
    const printing::TransportResult result =
        co_await printing::SystemPrintService::current()->printPdf(printer.url, document.bytes, job);
    if (!result.ok) {
        qWarning().noquote() << "Label print:" << result.error;
        snackbarV2(AlertType::error, kSt2);
    }
    Q_UNUSED(self);
    co_return result;
}

void LabelLinesController::startPrint2() {
    if (!readBackCounts()) return;
    Q_ASSERT(openPreview);
    if (openPreview) openPreview(this);
}

void LabelLinesController::takePurchaseArgument(const QVariant& argument) {
    const std::optional<purchase_model::PurchaseModel> purchase = label_lines::purchaseOfArgument(argument);
    if (!purchase) return;
    for (const purchase_model::ItemLine& line : purchase->itemLines.value_or(QList<purchase_model::ItemLine>()))
        selectProductHandlerForPurchase(line);
    labelItems.refresh();
    totalsTrigger.refresh();
}

}  // namespace kemora
