// The editor of one numbering series: a new one (a "Sale Voucher" series, default) or an existing one
// from ["/add-voucher-series", true, series]. The server numbers documents; this only keeps settings.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class AddVoucherSeriesController : public Controller {
    Q_OBJECT
public:
    explicit AddVoucherSeriesController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<VoucherSeriesModel> series;
    Rx<bool> isSaving{false};
    TextController nameController, prefixController, suffixController, startingNumberController,
        minimumLengthController, separatorController, dateFormatController;
    FocusNode nameFocusNode, prefixFocusNode, suffixFocusNode, startingNumberFocusNode, minimumLengthFocusNode,
        separatorFocusNode, dateFormatFocusNode;
    const QStringList voucherTypes;

    // Set by the binding: closes the editor after a save.
    std::function<void()> closeEditor;
    // Set by the form: shows each required field's message under it (a save refused for them).
    std::function<void()> showFieldErrors;

    void onInit() override;
    void setArguments(const QVariant& arguments);
    void setType(const QString& type);
    void setDefault(bool on);
    void setInlineDate(bool on);
    void setPlacement(const QString& placement);
    // The required fields as the form checks them: the first empty one's title, else nothing.
    QString missingField() const;
    // The series as it would be sent now (the typed texts written in).
    VoucherSeriesModel seriesToSend() const;
    // Checks, then POST (new) or PATCH "settings/voucherSeries/update/<id>"; closes on "success".
    QCoro::Task<> saveVoucherSeriesHandler();
};

}  // namespace kemora
