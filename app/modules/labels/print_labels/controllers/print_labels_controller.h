// The first label screen: lines laid out through one of the business's barcode templates (either
// generation), chosen in the print dialogue; printer kept under "labelPrinterUrl". While the screen
// is open the printer dispatch prints its sheet on a barcode printer of PDF kind.
#pragma once

#include "app/data/models/template_model.h"
#include "app/modules/labels/kit/controllers/label_lines_controller.h"

namespace kemora {

class PrintLabelsController : public LabelLinesController {
    Q_OBJECT
public:
    using LabelLinesController::LabelLinesController;
    ~PrintLabelsController() override;

    // The "_id" of the chosen barcode template: the session's default one at start.
    QString selectedTemplateId;

    void onInit() override;
    void onClose() override;

    // A picked product: one batch is added at once, several open the batch dialog, none is refused.
    void selectProductHandler(const ProductModel& product);
    // One batch with `count` labels (0: one).
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch, qint64 count);
    // The batch dialog's tap: as many labels as the batch has in stock (whole part of its size).
    void addBatchFromDialog(const ProductModel& product, const ProductVariationModel& batch);

    void showPrintDialogue();
    // The PDF of the lines through the chosen template.
    QCoro::Task<LabelDocument> getTemplateData();
    QCoro::Task<LabelDocument> buildDocument() override { return getTemplateData(); }

    // The session's barcode templates (the print dialogue's entries).
    QList<TemplateModel> barcodeTemplates() const;

    // The batch dialog and the print dialogue: set by the screen's binding
    // (print_labels::newPrintLabelsController).
    std::function<void(PrintLabelsController* c, const ProductModel& product)> showBatchDialog;
    std::function<void(PrintLabelsController* c)> openPrintDialogue;

protected:
    QString printerKey() const override { return QStringLiteral("labelPrinterUrl"); }
    QString jobName() const override { return QStringLiteral("Kemora Labels"); }
};

// Which engine lays a barcode template out: templates of version 2 or more the second generation.
enum class LabelEngine { firstGeneration, secondGeneration };
LabelEngine labelEngineFor(const TemplateModel& templ);

}  // namespace kemora
