// The second label screen: picked products (first batch only) or a purchase's lines, printed on the
// screen's own A4 sheet with the settings of its options panel, kept in the preferences. Printer
// kept under "labelPrinterUrlV2".
#pragma once

#include "app/modules/labels/kit/controllers/label_lines_controller.h"
#include "app/modules/labels/print_labels_v2/controllers/label_sheet_v2.h"

namespace kemora {

class PrintLabelsV2Controller : public LabelLinesController {
    Q_OBJECT
public:
    using LabelLinesController::LabelLinesController;

    // The sheet's settings; every field but the text size is stored as typed.
    TextController fontSizeField;
    TextController maxLinesField;
    TextController labelHeightField;
    TextController labelWidthField;
    TextController barcodeHeightField;
    TextController itemPerPageField;
    TextController itemPerRowField;
    TextController horizontalPaddingField;
    TextController verticalPaddingField;
    Rx<bool> showMoreOptions{false};
    Rx<bool> showMrp{true};
    Rx<bool> showPriceTitle{true};
    Rx<bool> showSalePrice{true};

    void onInit() override;

    // A picked product: its first batch, one label, no variations.
    void selectProductHandler(const ProductModel& product);
    // A field typed in the options panel: stored under its key at once.
    void settingEdited(TextController& field, const QString& text);
    void setShowMrp(bool on);
    void setShowPriceTitle(bool on);
    void setShowSalePrice(bool on);

    int numberOfItemPerPage() const;
    int numberOfItemPerRow() const;

    print_labels_v2::SheetSettings sheetSettings() const;
    print_labels_v2::SheetSession sheetSession() const;
    QCoro::Task<print_labels_v2::SheetResult> generatePdf();
    QCoro::Task<LabelDocument> buildDocument() override;
    // After a share the preview gives way to the point of sale, opened through its route.
    void afterShare() override;

    // The preference key of a field; empty for the text size, which is not stored.
    QString keyOf(const TextController& field) const;

protected:
    QString printerKey() const override { return QStringLiteral("labelPrinterUrlV2"); }
    QString jobName() const override { return QStringLiteral("Document"); }

private:
    void readSettings();
};

}  // namespace kemora
