// "Features & Options": the business's default job sheet status, the optional job sheet features,
// the field captions and the spare-part approval switch, edited on a private copy of the session's
// repair module settings and sent back in one request.
#pragma once

#include "app/data/models/business_settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>
#include <map>

namespace kemora {

class RepairFormSettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding: closes the page after a save.
    std::function<void()> closePage;

    struct LabelField {
        const char* key;
        std::optional<QString> business_settings_model::RepairLabels::*member;
        const char* fallback;
    };
    // The 17 captions edited and sent, in the order sent.
    static const QList<LabelField>& labelFields();
    // The features shown: key and caption, in screen order.
    static const QList<std::pair<const char*, const char*>>& featureRows();

    Rx<business_settings_model::RepairModuleSettings> settings;
    Rx<bool> isSaving{false};
    TextController statusController;
    FocusNode statusFocus;
    std::map<QString, TextController> labels;  // by key

    void onInit() override;
    void initLabelData();
    void handleDefaultStatus(const QString& name);
    bool isFeatureEnabledChecker(const QString& key) const;
    void statusChangeHandler(const QString& key, bool value);
    void setApprovalRequired(bool value);
    QJsonObject body() const;
    QCoro::Task<bool> saveSettings();
};

}  // namespace kemora
