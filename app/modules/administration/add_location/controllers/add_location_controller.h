// The location editor's state. It edits a copy of the location it was opened with ([true, location,
// close callback]): every field is checked before anything is written, and the copy replaces the
// record only after the server took it, so a refused or wrong save leaves the listed location whole.
#pragma once

#include "app/data/models/location_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <optional>

namespace kemora {

class AddLocationController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // The form's fields in the order of the large layout.
    enum Field {
        name,
        buildingNo,
        address1,
        address2,
        landmark,
        phone,
        mailId,
        taxNo,
        country,
        state,
        stateCode,
        pincode,
        skuSeq,
        invoiceNoSeq,
        rInvoiceNoSeq,
        purchaseNoSeq,
        rPurchaseNoSeq,
        transactionNoSeq,
        paymentNoSeq,
        receiptNoSeq,
        journalNoSeq,
        jobSheetSeq,
        fieldCount
    };
    struct FieldInfo {
        QString title;
        QString hint;
        QString key;     // the record's JSON key
        bool inAddress;  // the key lies in "address"
    };
    static const FieldInfo& fieldInfo(Field field);

    Rx<bool> isEdit{false};
    Rx<LocationModel> location;
    Rx<bool> isIndiaFlag{false};
    Rx<bool> isSaving{false};
    TextController fields[fieldCount];
    FocusNode countryFocus;
    FocusNode stateFocus;
    RouteCallback callBack;

    TextController& text(Field field) { return fields[field]; }
    bool isIndia() const { return isIndiaFlag.value(); }

    void onInit() override;
    void onClose() override;
    void setArguments(const QVariant& arguments);
    // A country taken from the picker's list: "India" shows the India-only rows, another hides them.
    void chooseCountry(const QString& name);

    // The record the form would send, or the message that stops it.
    struct Checked {
        std::optional<LocationModel> record;
        QString error;
    };
    Checked checkedRecord() const;
    // Checks the form, sends the record once (a press while it is on its way does nothing), and on
    // success closes the page and then tells "Updated succesfully".
    QCoro::Task<bool> saveHandler();

private:
    void fillForm(const LocationModel& record);
};

}  // namespace kemora
