#include "app/data/pdf_studio.h"

#include <initializer_list>

namespace kemora {
namespace {

// The parts one after the other.
QList<TemplateValueModel> joined(std::initializer_list<QList<TemplateValueModel>> parts) {
    QList<TemplateValueModel> out;
    for (const QList<TemplateValueModel>& part : parts) out.append(part);
    return out;
}

// The blocks several lists hold alike, each at its own place of the list.

// The business's name, location and address lines.
QList<TemplateValueModel> businessAddress() {
    return {
        {QStringLiteral("$businessName"), QStringLiteral("Business Name"), QStringLiteral("....")},
        {QStringLiteral("$locationName"), QStringLiteral("Location Name"), QStringLiteral("....")},
        {QStringLiteral("$buildingNo"), QStringLiteral("Building Number"), QStringLiteral("....")},
        {QStringLiteral("$address1"), QStringLiteral("Address 1"), QStringLiteral("....")},
        {QStringLiteral("$address2"), QStringLiteral("Address 2"), QStringLiteral("....")},
        {QStringLiteral("$landmark"), QStringLiteral("Landmark"), QStringLiteral("....")},
    };
}

// The business's PIN code, GSTIN and state.
QList<TemplateValueModel> businessRegistration() {
    return {
        {QStringLiteral("$pinCode"), QStringLiteral("PinCode"), QStringLiteral("....")},
        {QStringLiteral("$gstInUin"), QStringLiteral("GSTIN/UIN"), QStringLiteral("....")},
        {QStringLiteral("$stateName"), QStringLiteral("State Name"), QStringLiteral("....")},
        {QStringLiteral("$stateCode"), QStringLiteral("State Code"), QStringLiteral("....")},
    };
}

// The business block shared by most document lists.
QList<TemplateValueModel> businessBlock() {
    return joined({
        businessAddress(),
        {{QStringLiteral("$phoneNumber"), QStringLiteral("Phone Number"), QStringLiteral("Business Phone Number ")}},
        businessRegistration(),
    });
}

// The customer's GSTIN and state.
QList<TemplateValueModel> customerRegistration() {
    return {
        {QStringLiteral("$customerGstInUin"), QStringLiteral("Customer GSTIN/UIN"), QStringLiteral("....")},
        {QStringLiteral("$customerStateName"), QStringLiteral("Customer State Name"), QStringLiteral("....")},
        {QStringLiteral("$customerStateCode"), QStringLiteral("Customer State Code"), QStringLiteral(".....")},
    };
}

// The document's date and time.
QList<TemplateValueModel> documentDates() {
    return {
        {QStringLiteral("$invoiceDate"), QStringLiteral("Invoice Date"), QStringLiteral("Generate Invoice Date")},
        {QStringLiteral("$invoiceNeram"), QStringLiteral("Invoice Date & Time"),
         QStringLiteral("Generate Invoice Date and Time")},
        {QStringLiteral("$invoiceTime"), QStringLiteral("Invoice Time"), QStringLiteral("Generate Invoice Time")},
        {QStringLiteral("$dueAllTime"), QStringLiteral("Due All Time"), QStringLiteral("Due All Time Bill")},
    };
}

// The amounts in words and the tax total.
QList<TemplateValueModel> amountsInWords() {
    return {
        {QStringLiteral("$amountInWords"), QStringLiteral("Amount In Words"), QStringLiteral(".....")},
        {QStringLiteral("$taxAmountInWords"), QStringLiteral("Tax Amount In Words"), QStringLiteral(".....")},
        {QStringLiteral("$totalTaxAmount"), QStringLiteral("Total  Tax Amount "), QStringLiteral(".....")},
    };
}

}  // namespace

const QList<TemplateValueModel>& invoiceValueList() {
    static const QList<TemplateValueModel> list = joined({
        {
            {QStringLiteral("$invoiceNumber"), QStringLiteral("Invoice Number"),
             QStringLiteral("Generate Invoice Number")},
            {QStringLiteral("$invoiceTitle"), QStringLiteral("Invoice Title"),
             QStringLiteral("Generate Invoice Title")},
            {QStringLiteral("$invoiceTaxTreatment"), QStringLiteral("Invoice Tax Treatment"),
             QStringLiteral("LGST / IGST")},
            {QStringLiteral("$invoiceCustomerTaxTreatment"), QStringLiteral("Customer Tax Treatment"),
             QStringLiteral("B2B / B2C")},
            {QStringLiteral("$eWayBillNumber"), QStringLiteral("E Way Bill Number"),
             QStringLiteral("Invoice E Way Bill Number")},
        },
        documentDates(),
        {
            {QStringLiteral("$printType"), QStringLiteral("Print Type"),
             QStringLiteral("Invoice Print Type (original for recipient, duplicate etc..)")},
            {QStringLiteral("$paymentMethod"), QStringLiteral("Payment Method"), QStringLiteral("....")},
            {QStringLiteral("$paymentStatus"), QStringLiteral("Payment Status"), QStringLiteral("....")},
        },
        businessAddress(),
        {
            {QStringLiteral("$website"), QStringLiteral("Website"), QStringLiteral("....")},
            {QStringLiteral("$mail"), QStringLiteral("Mail"), QStringLiteral("....")},
            {QStringLiteral("$currencySymbol"), QStringLiteral("Currency Symbol"), QStringLiteral("....")},
            {QStringLiteral("$phoneNumber"), QStringLiteral("Phone Number"), QStringLiteral("Business Phone Number ")},
            {QStringLiteral("$locationPhoneNumber"), QStringLiteral("Location Phone Number"),
             QStringLiteral("Location Phone Number ")},
        },
        businessRegistration(),
        {
            {QStringLiteral("$customerName"), QStringLiteral("Customer Name"),
             QStringLiteral("Bill in order to customer name")},
            {QStringLiteral("$customerPhoneNumber"), QStringLiteral("Customer Phone Number"),
             QStringLiteral("Bill in order to customer phone number")},
            {QStringLiteral("$customerAddress"), QStringLiteral("Customer Address"), QStringLiteral("....")},
            {QStringLiteral("$customerAddress2"), QStringLiteral("Customer Address 2"), QStringLiteral("....")},
        },
        customerRegistration(),
        {
            {QStringLiteral("$customerCountryName"), QStringLiteral("Customer Country Name"), QStringLiteral(".....")},
            {QStringLiteral("$customerPincode"), QStringLiteral("Customer Pin Code"), QStringLiteral(".....")},
            {QStringLiteral("$customerUid"), QStringLiteral("Customer Unique Id"), QStringLiteral(".....")},
            {QStringLiteral("$customerCustomUid"), QStringLiteral("Customer Custom Unique Id"),
             QStringLiteral(".....")},
            {QStringLiteral("$staffName"), QStringLiteral("Staff Name"), QStringLiteral("Added by Staff name")},
            {QStringLiteral("$orderTable"), QStringLiteral("Order Table  Name"), QStringLiteral("Table name")},
            {QStringLiteral("$kotNumber"), QStringLiteral("KOT Number"), QStringLiteral(".....")},
            {QStringLiteral("$orderMode"), QStringLiteral("Order Type"), QStringLiteral(".....")},
            {QStringLiteral("$refNo"), QStringLiteral("Reference NO"), QStringLiteral(".....")},
            {QStringLiteral("$jobSheetNo"), QStringLiteral("Job Sheet NO"), QStringLiteral("Repair Job Sheet Number")},
        },
        amountsInWords(),
        {
            {QStringLiteral("$totalDiscountAmount"), QStringLiteral("Total Discount Amount"), QStringLiteral(".....")},
            {QStringLiteral("$billDiscountAmount"), QStringLiteral("Bill Discount Amount"), QStringLiteral(".....")},
            {QStringLiteral("$currencyShortName"), QStringLiteral("Currency Short Name"), QStringLiteral(".....")},
            {QStringLiteral("$totalRoundOff"), QStringLiteral("Total Round Off"), QStringLiteral(".....")},
            {QStringLiteral("$totalQty"), QStringLiteral("Total Quantity"), QStringLiteral(".....")},
            {QStringLiteral("$totalAmount"), QStringLiteral("Total Amount"), QStringLiteral(".....")},
            {QStringLiteral("$billDueAmount"), QStringLiteral("Due Amount"), QStringLiteral(".....")},
            {QStringLiteral("$receivedAmount"), QStringLiteral("Received Amount"), QStringLiteral(".....")},
            {QStringLiteral("$changeAmount"), QStringLiteral("Change Amount"), QStringLiteral("Paid beyond the total")},
            {QStringLiteral("$subTotal"), QStringLiteral("Sub Total Amount"), QStringLiteral(".....")},
            {QStringLiteral("$savedAmount"), QStringLiteral("Saved On This Bill"), QStringLiteral(".....")},
            {QStringLiteral("$staffSellNote"), QStringLiteral("Staff Sell Note"), QStringLiteral(".....")},
            {QStringLiteral("$hiddenItems"), QStringLiteral("Hidden Items"), QStringLiteral(".....")},
            {QStringLiteral("$paymentLink"), QStringLiteral("Payment Link"), QStringLiteral(".....")},
            {QStringLiteral("$freightCharge"), QStringLiteral("Get Freight Charges"),
             QStringLiteral("Get Total Freight Charge Amount For An Invoice")},
            {QStringLiteral("$shippingAddress1"), QStringLiteral("Shipping Address 1"),
             QStringLiteral("Shipping Address Street")},
            {QStringLiteral("$shippingAddress2"), QStringLiteral("Shipping Address 2"),
             QStringLiteral("Shipping Address Landmark")},
            {QStringLiteral("$shippingCity"), QStringLiteral("Shipping City"), QStringLiteral("Shipping Address City")},
            {QStringLiteral("$shippingPincode"), QStringLiteral("Shipping Pincode"),
             QStringLiteral("Shipping Address PinCode / PostBox Code")},
            {QStringLiteral("$shippingCountry"), QStringLiteral("Shipping Country"),
             QStringLiteral("Shipping Address Country")},
            {QStringLiteral("$shippingState"), QStringLiteral("Shipping State"),
             QStringLiteral("Shipping Address State")},
            {QStringLiteral("$shippingStateCode"), QStringLiteral("Shipping State Code"),
             QStringLiteral("Shipping Address State Code")},
            {QStringLiteral("$purchaseOrderNumber"), QStringLiteral("Purchase Order Number"), QStringLiteral(".....")},
            {QStringLiteral("$purchaseOrderDate"), QStringLiteral("Purchase Order Date"), QStringLiteral(".....")},
            {QStringLiteral("$deliveryNoteNumber"), QStringLiteral("Delivery Note Number"), QStringLiteral(".....")},
            {QStringLiteral("$deliveryNoteDate"), QStringLiteral("Delivery Note Date"), QStringLiteral(".....")},
            {QStringLiteral("$jobSheetBrand"), QStringLiteral("Job Sheet Product Brand"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetDevice"), QStringLiteral("Job Sheet Product / Device / Type"),
             QStringLiteral("...")},
            {QStringLiteral("$jobSheetModel"), QStringLiteral("Job Sheet Product Model Name"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetSerialNumber"), QStringLiteral("Job Sheet Product Serial Number"),
             QStringLiteral("...")},
            {QStringLiteral("$jobSheetPassword"), QStringLiteral("Job Sheet Product Password"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetNo2"), QStringLiteral("Job Sheet Number 2"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetServiceType"), QStringLiteral("Job Sheet Service Type"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetServicer"), QStringLiteral("Job Sheet Responsible Servicer"),
             QStringLiteral("...")},
            {QStringLiteral("$jobSheetAccessoriesAttached"), QStringLiteral("Job Sheet Accessories Attached"),
             QStringLiteral("...")},
            {QStringLiteral("$jobSheetAccessoriesAttachedLinesSeparated"),
             QStringLiteral("Job Sheet Accessories Attached In Separate Lines"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetProblemReportedByTheCustomerLinesSeparated"),
             QStringLiteral("Job Sheet Problem Reported By Customer In Separate Lines"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetProblemReportedByTheCustomer"),
             QStringLiteral("Job Sheet Problem Reported By Customer"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetStatus"), QStringLiteral("Job Sheet Service Status"),
             QStringLiteral("JobSheet Status")},
            {QStringLiteral("$jobSheetAddedBy"), QStringLiteral("Job Sheet Added By User Name"),
             QStringLiteral("The Person Who Entered The JobSheet")},
            {QStringLiteral("$jobSheetRemarks"), QStringLiteral("Job Sheet Remarks"),
             QStringLiteral("JobSheet Remarks")},
            {QStringLiteral("$jobSheetAdvisor"), QStringLiteral("Job Sheet Advisor"),
             QStringLiteral("JobSheet Advisor")},
            {QStringLiteral("$jobSheetEDD"), QStringLiteral("Job Sheet Expected Delivery Date"),
             QStringLiteral("JobSheet Delivery Date")},
        },
    });
    return list;
}

const QList<TemplateValueModel>& jobsheetValueList() {
    static const QList<TemplateValueModel> list = joined({
        businessBlock(),
        {
            {QStringLiteral("$customerName"), QStringLiteral("Customer Name"),
             QStringLiteral("Bill in order to customer name")},
            {QStringLiteral("$customerAddress"), QStringLiteral("Customer Address"), QStringLiteral("....")},
            {QStringLiteral("$customerAddress2"), QStringLiteral("Customer Address 2"), QStringLiteral("....")},
        },
        customerRegistration(),
        {
            {QStringLiteral("$customerCountryName"), QStringLiteral("Customer Country Name"), QStringLiteral("....")},
            {QStringLiteral("$customerUid"), QStringLiteral("Customer Uid"), QStringLiteral("....")},
            {QStringLiteral("$customerCustomId"), QStringLiteral("Customer Custom Id"), QStringLiteral("....")},
            {QStringLiteral("$customerPinCode"), QStringLiteral("Customer Pincode"), QStringLiteral("....")},
            {QStringLiteral("$customerPhoneNumber"), QStringLiteral("Customer Phone Number"), QStringLiteral(".....")},
            {QStringLiteral("$brand"), QStringLiteral("Product Brand"), QStringLiteral("...")},
            {QStringLiteral("$invoiceNumber"), QStringLiteral("Invoice Number"), QStringLiteral("...")},
            {QStringLiteral("$device"), QStringLiteral("Product / Device / Type"), QStringLiteral("...")},
            {QStringLiteral("$model"), QStringLiteral("Product Model Name"), QStringLiteral("...")},
            {QStringLiteral("$serialNumber"), QStringLiteral("Product Serial Number"), QStringLiteral("...")},
            {QStringLiteral("$password"), QStringLiteral("Product Password"), QStringLiteral("...")},
            {QStringLiteral("$date"), QStringLiteral("Date"), QStringLiteral("...")},
            {QStringLiteral("$jobSheetNo"), QStringLiteral("Job Sheet Number"), QStringLiteral("...")},
            {QStringLiteral("$serviceType"), QStringLiteral("Service Type"), QStringLiteral("...")},
            {QStringLiteral("$expDate"), QStringLiteral("Expected Delivery Date"), QStringLiteral("...")},
            {QStringLiteral("$estCost"), QStringLiteral("Estimated Cost"), QStringLiteral("...")},
            {QStringLiteral("$servicer"), QStringLiteral("Responsible Servicer"), QStringLiteral("...")},
            {QStringLiteral("$checkList"), QStringLiteral("Check List"), QStringLiteral("...")},
            {QStringLiteral("$partsUsed"), QStringLiteral("Parts Used"), QStringLiteral("...")},
            {QStringLiteral("$accessoriesAttached"), QStringLiteral("Accessories Attached"), QStringLiteral("...")},
            {QStringLiteral("$accessoriesAttachedLinesSeparated"),
             QStringLiteral("Accessories Attached In Separate Lines"), QStringLiteral("...")},
            {QStringLiteral("$problemReportedByTheCustomer"), QStringLiteral("Problem Reported By Customer"),
             QStringLiteral("...")},
            {QStringLiteral("$problemReportedByTheCustomerLinesSeparated"),
             QStringLiteral("Problem Reported By Customer In Separate Lines"), QStringLiteral("...")},
            {QStringLiteral("$conditionOfTheProduct"), QStringLiteral("Condition of the Product"),
             QStringLiteral("...")},
            {QStringLiteral("$commentByTechnician"), QStringLiteral("Comment By Technician"),
             QStringLiteral("Comment Added By Technician Internal Use")},
            {QStringLiteral("$status"), QStringLiteral("Service Status"), QStringLiteral("JobSheet Status")},
            {QStringLiteral("$addedBy"), QStringLiteral("Added By User Name"),
             QStringLiteral("The Person Who Entered The Data")},
            {QStringLiteral("$remarks"), QStringLiteral("Remarks"), QStringLiteral("JobSheet Remarks")},
            {QStringLiteral("$advisor"), QStringLiteral("Advisor"), QStringLiteral("JobSheet Advisor")},
            {QStringLiteral("$adviseGiven"), QStringLiteral("Advise Given"), QStringLiteral("JobSheet Advise Given")},
        },
    });
    return list;
}

const QList<TemplateValueModel>& purchaseValueList() {
    static const QList<TemplateValueModel> list = joined({
        businessBlock(),
        {
            {QStringLiteral("$supplierName"), QStringLiteral("Supplier Name"), QString()},
            {QStringLiteral("$supplierAddress"), QStringLiteral("Supplier Address"), QStringLiteral("....")},
            {QStringLiteral("$supplierGstInUin"), QStringLiteral("Supplier GSTIN/UIN"), QStringLiteral("....")},
            {QStringLiteral("$supplierStateName"), QStringLiteral("Supplier State Name"), QStringLiteral("....")},
            {QStringLiteral("$supplierStateCode"), QStringLiteral("Supplier State Code"), QStringLiteral(".....")},
            {QStringLiteral("$supplierPhoneNumber"), QStringLiteral("Supplier Phone Number"), QStringLiteral(".....")},
            {QStringLiteral("$getTitle"), QStringLiteral("Get Title"), QStringLiteral("Tax Invoice/Debit Note")},
            {QStringLiteral("$invoiceNumber"), QStringLiteral("Invoice Number"),
             QStringLiteral("Generate Invoice Number")},
            {QStringLiteral("$paymentMethod"), QStringLiteral("Payment Method"), QStringLiteral("....")},
            {QStringLiteral("$paymentStatus"), QStringLiteral("Payment Status"), QStringLiteral("....")},
            {QStringLiteral("$totalQty"), QStringLiteral("Total Quantity"), QStringLiteral(".....")},
            {QStringLiteral("$refNo"), QStringLiteral("Reference NO"), QStringLiteral(".....")},
            {QStringLiteral("$refDate"), QStringLiteral("Reference Date"), QStringLiteral(".....")},
            {QStringLiteral("$currencyShortName"), QStringLiteral("Currency Short Name"), QStringLiteral(".....")},
            {QStringLiteral("$totalRoundOff"), QStringLiteral("Total Round Off"), QStringLiteral(".....")},
            {QStringLiteral("$totalAmount"), QStringLiteral("Total Amount"), QStringLiteral(".....")},
            {QStringLiteral("$subTotal"), QStringLiteral("Sub Total Amount"), QStringLiteral(".....")},
            {QStringLiteral("$totalPaidAmount"), QStringLiteral("Get Total Amount Paid"), QStringLiteral(".....")},
            {QStringLiteral("$freightAmount"), QStringLiteral("Get Freight Amount / Delivery Charge"),
             QStringLiteral(".....")},
            {QStringLiteral("$totalDiscountAmount"), QStringLiteral("Get Total Discount Amount"),
             QStringLiteral(".....")},
        },
        documentDates(),
        amountsInWords(),
    });
    return list;
}

const QList<TemplateValueModel>& kotValueList() {
    static const QList<TemplateValueModel> list = joined({
        businessBlock(),
        {
            {QStringLiteral("$kotNumber"), QStringLiteral("KOT NO"), QStringLiteral("....")},
            {QStringLiteral("$orderStatus"), QStringLiteral("Order Status"), QStringLiteral("....")},
            {QStringLiteral("$kotDateTime"), QStringLiteral("Kot Date & Time"), QStringLiteral(".....")},
            {QStringLiteral("$kotDate"), QStringLiteral("Kot Date"), QStringLiteral(".....")},
            {QStringLiteral("$kotTime"), QStringLiteral("Kot Time"), QStringLiteral(".....")},
            {QStringLiteral("$customerName"), QStringLiteral("Customer Name"),
             QStringLiteral("Bill in order to customer name")},
            {QStringLiteral("$customerAddress"), QStringLiteral("Customer Address"), QStringLiteral("....")},
        },
        customerRegistration(),
        {
            {QStringLiteral("$customerPhoneNumber"), QStringLiteral("Customer Phone Number"), QStringLiteral(".....")},
            {QStringLiteral("$orderType"), QStringLiteral("Order Type"), QStringLiteral(".....")},
            {QStringLiteral("$orderNO"), QStringLiteral("Order NO"), QStringLiteral(".....")},
            {QStringLiteral("$table"), QStringLiteral("Table"), QStringLiteral(".....")},
            {QStringLiteral("$totalQty"), QStringLiteral("Total Qty"), QStringLiteral(".....")},
            {QStringLiteral("$staffName"), QStringLiteral("Waiter Name"), QStringLiteral(".....")},
        },
    });
    return list;
}

const QList<TemplateValueModel>& barcodeValueList() {
    static const QList<TemplateValueModel> list = joined({
        {
            {QStringLiteral("$itemName"), QStringLiteral("Item Name"), QString()},
            {QStringLiteral("$itemSecondName"), QStringLiteral("Item Name Second"), QString()},
            {QStringLiteral("$purchasePrice"), QStringLiteral("Purchase Price"), QString()},
            {QStringLiteral("$salePrice"), QStringLiteral("Sale Price"), QString()},
            {QStringLiteral("$mrpPrice"), QStringLiteral("MRP Price"), QString()},
            {QStringLiteral("$sku"), QStringLiteral("SKU"), QString()},
            {QStringLiteral("$subSku"), QStringLiteral("SUB SKU"), QString()},
            {QStringLiteral("$variation1Key"), QStringLiteral("Variation1 Name"), QString()},
            {QStringLiteral("$variation2Key"), QStringLiteral("Variation2 Name"), QString()},
            {QStringLiteral("$variation3Key"), QStringLiteral("Variation3 Name"), QString()},
            {QStringLiteral("$variation1Value"), QStringLiteral("Variation1 Data"), QString()},
            {QStringLiteral("$variation2Value"), QStringLiteral("Variation2 Data"), QString()},
            {QStringLiteral("$variation3Value"), QStringLiteral("Variation3 Data"), QString()},
        },
        businessBlock(),
    });
    return list;
}

const QList<TemplateValueModel>& voucherValueList() {
    static const QList<TemplateValueModel> list = joined({
        businessBlock(),
        {
            {QStringLiteral("$voucherNumber"), QStringLiteral("Voucher Number"), QStringLiteral(".....")},
            {QStringLiteral("$description"), QStringLiteral("Description"), QStringLiteral(".....")},
            {QStringLiteral("$title"), QStringLiteral("Title"), QStringLiteral(".....")},
            {QStringLiteral("$dateTime"), QStringLiteral("Date & Time"), QStringLiteral(".....")},
            {QStringLiteral("$date"), QStringLiteral("Date"), QStringLiteral(".....")},
            {QStringLiteral("$time"), QStringLiteral("Time"), QStringLiteral(".....")},
            {QStringLiteral("$total"), QStringLiteral("Final Total"), QStringLiteral(".....")},
            {QStringLiteral("$gstType"), QStringLiteral("GST Type"), QStringLiteral(".....")},
            {QStringLiteral("$createdBy"), QStringLiteral("Created Staff Name"), QStringLiteral(".....")},
            {QStringLiteral("$amountInWords"), QStringLiteral("Final Amount In Words"), QStringLiteral(".....")},
            {QStringLiteral("$payeeAccount"), QStringLiteral("Payee Account"), QStringLiteral(".....")},
        },
    });
    return list;
}

const QList<TemplateValueModel>& tableValueList() {
    static const QList<TemplateValueModel> list = QList<TemplateValueModel>{
        {QStringLiteral("$sNo"), QStringLiteral("S.NO"), QStringLiteral("...")},
        {QStringLiteral("$itemName"), QStringLiteral("Product Name"), QStringLiteral("...")},
        {QStringLiteral("$hsnSac"), QStringLiteral("HSN/SAC"), QStringLiteral("...")},
        {QStringLiteral("$itemSku"), QStringLiteral("Product SKU"), QStringLiteral("...")},
        {QStringLiteral("$itemSubSku"), QStringLiteral("Product Sub SKU"), QStringLiteral("...")},
        {QStringLiteral("$quantity"), QStringLiteral("Quantity"), QStringLiteral("...")},
        {QStringLiteral("$unitPrice"), QStringLiteral("Unit Price"), QStringLiteral("...")},
        {QStringLiteral("$unitShortName"), QStringLiteral("Unit Name"), QStringLiteral("...")},
        {QStringLiteral("$discountAmount"), QStringLiteral("Discount Amount"), QStringLiteral("...")},
        {QStringLiteral("$discountAmountPerUnit"), QStringLiteral("Discount Amount Per Unit"), QStringLiteral("...")},
        {QStringLiteral("$totalAmount"), QStringLiteral("Total Amount"), QStringLiteral("...")},
        {QStringLiteral("$unitMrp"), QStringLiteral("Unit Mrp"), QStringLiteral("...")},
        {QStringLiteral("$sGst"), QStringLiteral("SGST Amount With Percentage"), QStringLiteral("...")},
        {QStringLiteral("$cGst"), QStringLiteral("CGST Amount With Percentage"), QStringLiteral("...")},
        {QStringLiteral("$taxAmount"), QStringLiteral("Tax Amount"), QStringLiteral("...")},
        {QStringLiteral("$taxPercentage"), QStringLiteral("Tax Percentage"), QStringLiteral("...")},
        {QStringLiteral("$totalAmount_exc"), QStringLiteral("Total Amount Exc"), QStringLiteral("...")},
        {QStringLiteral("$unitPrice_exc"), QStringLiteral("Unit Price Exc "), QStringLiteral("...")},
        {QStringLiteral("$unitPrice_inc_wo_footer"), QStringLiteral("Unit Price Without Footer "),
         QStringLiteral("...")},
        {QStringLiteral("$unitPriceBeforeDiscount"), QStringLiteral("Unit Price Before Discount "),
         QStringLiteral("...")},
    };
    return list;
}

const QList<TemplateValueModel>& voucherTableValueList() {
    static const QList<TemplateValueModel> list = QList<TemplateValueModel>{
        {QStringLiteral("$sNo"), QStringLiteral("S.NO"), QStringLiteral("...")},
        {QStringLiteral("$payee"), QStringLiteral("Payee"), QStringLiteral("Only Used in Voucher")},
        {QStringLiteral("$debitAmount"), QStringLiteral("Debit Amount"), QStringLiteral("Only Used in Voucher")},
        {QStringLiteral("$creditAmount"), QStringLiteral("Credit Amount"), QStringLiteral("Only Used in Voucher")},
        {QStringLiteral("$narration"), QStringLiteral("Narration"), QStringLiteral("Only Used in Voucher")},
    };
    return list;
}

const QList<TemplateValueModel>& kotTableList() {
    static const QList<TemplateValueModel> list = QList<TemplateValueModel>{
        {QStringLiteral("$sNo"), QStringLiteral("S.NO"), QStringLiteral("...")},
        {QStringLiteral("$itemName"), QStringLiteral("Item Name"), QStringLiteral(".....")},
        {QStringLiteral("$qty"), QStringLiteral("Quantity"), QStringLiteral(".....")},
    };
    return list;
}

const QList<PrintTypeModel>& printTypeList() {
    static const QList<PrintTypeModel> list = QList<PrintTypeModel>{
        {QStringLiteral("Customer"), QStringLiteral("Original for recipient")},
        {QStringLiteral("Duplicate"), QStringLiteral("Duplicate")},
    };
    return list;
}

const QList<PrintTypeModel>& challanTypes() {
    static const QList<PrintTypeModel> list = QList<PrintTypeModel>{
        {QStringLiteral("Customer"), QStringLiteral("Original for recipient")},
        {QStringLiteral("Transport"), QStringLiteral("Transport Copy")},
        {QStringLiteral("Supplier"), QStringLiteral("Supplier Copy")},
        {QStringLiteral("Delivery Challan"), QStringLiteral("Delivery Challan")},
        {QStringLiteral("As Report"), QStringLiteral("Stock Journal")},
    };
    return list;
}

const QList<TemplateValueModel>& documentValueList(const QString& type, TemplateDesigner designer) {
    if (type == QLatin1String("JobSheet")) return jobsheetValueList();
    if (type == QLatin1String("JobSheetLabel"))
        return designer == TemplateDesigner::designStudio ? jobsheetValueList() : invoiceValueList();
    if (type == QLatin1String("Barcode")) return barcodeValueList();
    if (type == QLatin1String("PurchaseVoucher")) return purchaseValueList();
    if (type == QLatin1String("Voucher")) return voucherValueList();
    if (type == QLatin1String("KOT") || type == QLatin1String("KotPos")) return kotValueList();
    return invoiceValueList();  // "Invoice", "InvoicePos" and any other type
}

const QList<TemplateValueModel>& tableColumnList(const QString& type, TemplateDesigner designer) {
    if (type == QLatin1String("KOT") || type == QLatin1String("KotPos")) return kotTableList();
    if (type == QLatin1String("Voucher") && designer == TemplateDesigner::designStudio) return voucherTableValueList();
    return tableValueList();
}

QList<TemplateValueModel> filterValueList(const QList<TemplateValueModel>& list, const QString& typed) {
    QList<TemplateValueModel> out;
    if (typed.isEmpty()) return out;
    const QString needle = typed.toLower();
    for (const TemplateValueModel& entry : list)
        if (entry.title.toLower().contains(needle)) out.append(entry);
    return out;
}

}  // namespace kemora
