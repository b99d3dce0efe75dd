// What the two label screens share: the label lines (one per product batch, each with its count
// field), taken from a purchase or from picked products, the totals text, the printer choice kept
// under the screen's own key, the count read-back before a print, and the direct print of the
// screen's document. The document itself (a barcode template, or the screen's own A4 sheet) is each
// screen's part.
#pragma once

#include "app/modules/labels/kit/controllers/label_lines.h"
#include "app/platform/controller.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kemora {

// A label document: PDF bytes, or the reason none was made.
struct LabelDocument {
    QByteArray bytes;
    QString error;
    // The error is worded for the user (a setting to correct): shown as it is, not as "ST2".
    bool errorForUser = false;
    bool ok() const { return error.isEmpty() && !bytes.isEmpty(); }
};

class LabelLinesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Refreshed (its value never changes) to redraw the totals text.
    Rx<int> totalsTrigger{0};
    // Each bump asks the lines table to scroll to its end.
    Rx<int> tableScroll{0};
    TextController searchField;
    QString printerUrl;
    FocusNode searchFocus;
    RxList<BarcodeItemModel> labelItems;
    // One per line, same order: the typed label count of that line.
    std::vector<std::shared_ptr<TextController>> countFields;

    // The batches of one purchase line, each with its purchased quantity as count.
    void selectProductHandlerForPurchase(const purchase_model::ItemLine& line);
    void removeProductHandler(int index);
    qint64 totalLabels() const;
    // "12 Labels from 3 items".
    QString totalsText() const;
    // A count typed where the screen updates the line at once: a text that is not an integer keeps
    // the line's count.
    void countEdited(int index, const QString& text);
    // A price typed on the first screen's large layout (`mrp` or the sale price): a text that is not a
    // finite number keeps the line's price.
    void priceEdited(int index, bool mrp, const QString& text);

    // The printer choice: the system's printers in a sheet (filled by the views), then setPrinter.
    QCoro::Task<> getPrinters();
    void setPrinter(const QString& url);
    // Direct print of the document on the chosen printer; "Success" once the printer took it.
    QCoro::Task<> printHandler();
    // The document printed on `printer` without a dialog. A failure, of the build or of the printer,
    // shows "Something went wrong (ST2)".
    QCoro::Task<printing::TransportResult> startPrint(printing::SystemPrinter printer);
    // The preview page, after the count read-back. It needs no printer: the labels are seen, saved
    // or shared as a PDF, and printed from there.
    void startPrint2();

    // After the preview's share.
    virtual void afterShare() {}

    // The document of the screen, built from the lines as they are now.
    virtual QCoro::Task<LabelDocument> buildDocument() = 0;

    // The printer sheet (a tap calls `choose`) and the preview page: set by the screen's binding
    // (labels_kit::wireLabelViews).
    std::function<void(const QList<printing::SystemPrinter>& printers, std::function<void(const QString& url)> choose)>
        showPrinterSheet;
    std::function<void(LabelLinesController* controller)> openPreview;

    // Counts typed into the fields copied back into the lines: empty is 1, otherwise a decimal
    // integer (a sign allowed). False at the first text that is not one ("Something went wrong (ST1)").
    bool readBackCounts();
    // The lines of a purchase handed over as the route's argument (a purchase record or its JSON).
    void takePurchaseArgument(const QVariant& argument);

protected:
    virtual QString printerKey() const = 0;
    virtual QString jobName() const = 0;
    // Reads the stored printer.
    void readPrinter();
    void appendLine(BarcodeItemModel item);
};

}  // namespace kemora
