// What the job sheet forms (one job sheet, a bundle) open over themselves: the customer search, the
// quick-add forms of a device and of a model behind a field's "+" button.
#pragma once

#include "app/data/models/account_model.h"
#include "app/platform/rx.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
enum class IconKind;
}

namespace kemora::repairs_kit {

// A box whose content is made again whenever one of the watched fields changes.
class RebuildBox : public QWidget {
public:
    explicit RebuildBox(std::function<void(QVBoxLayout*, RebuildBox*)> fill, QWidget* parent = nullptr);
    template <class R>
    void watch(const R& rx) {
        rx.subscribe(this, [this] { rebuild(); });
    }
    void rebuild();

private:
    std::function<void(QVBoxLayout*, RebuildBox*)> m_fill;
    QVBoxLayout* m_column;
};

// The customer search over a form: `owner`'s `results`, `search` run on opening (with "") and with
// each typed text; `picked` gets the tapped account. `adaptive`: a full-window sheet on a small
// window, else a dialog of the full width; otherwise a dialog half the window wide.
void showCustomerSearchDialog(QWidget* context, QObject* owner, RxList<AccountModel>* results,
                              std::function<void(const QString&)> search,
                              std::function<void(const AccountModel&)> picked, bool adaptive = false);
// A field with an icon button at its end (the pickers' quick-add "+").
QWidget* besideButton(QWidget* field, IconKind icon, const char* name, const QString& tip, std::function<void()> onTap);
// The complaint ("complaints") or condition ("conditions") suggestions of the repair masters in a
// dialog with a search; each tapped title goes to `onPick`, the dialog staying open. A third of the
// window each way; 80 % of the width and 60 % of the height under 768.
void showSuggestionPicker(const QString& kind, QWidget* context, std::function<void(const QString& title)> onPick);
// The masters' quick-add forms of a device and of a device model.
void openAddDevice();
void openAddModel();

}  // namespace kemora::repairs_kit
