/*
 * Loads, edits and saves one category. onInit puts a blank category in place, then setArguments
 * either opens the form at once or starts getData for an edit. Until saving, the switches, parent
 * and id live in category, the texts in their text controllers and the picture in imageUrl;
 * saveHandler merges them into one record. isLoading covers loading, uploading and sending, while
 * canSave stays false for an edit whose category did not arrive.
 */
#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"

#include "app/data/api/services/category_services.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <QSet>

namespace kemora {

AddCategoryController::AddCategoryController(QObject* parent) : Controller(parent) {}

void AddCategoryController::onInit() {
    CategoryModel fresh;
    if (const SessionState* s = SessionState::current()) {
        const QString business = s->business.value().id.value_or(QString());
        if (!business.isEmpty()) fresh.business = business;
    }
    // Set before the arguments are read, so a new category already carries the session's business
    // and an edit later replaces the whole record.
    category.set(fresh);
    if (Navigator* nav = Navigator::instance())
        setArguments(nav->currentArguments());
    else
        isLoading.set(false);
}

void AddCategoryController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // The first element is ignored. [x, true, "c7"] edits c7, while a shorter list, false, or an
    // empty id gives a new category.
    const bool edit = list.size() >= 3 && list.at(1).toBool() && !list.at(2).toString().isEmpty();
    isEdit.set(edit);
    if (!edit) {
        isLoading.set(false);
        return;
    }
    m_editId = list.at(2).toString();
    // The coroutine starts at once and goes on after its task handle is dropped, so nothing here
    // waits for the load.
    auto task = getData(m_editId);
    Q_UNUSED(task);
}

QCoro::Task<> AddCategoryController::getData(QString id) {
    QPointer<AddCategoryController> self(this);
    isLoading.set(true);
    // Nothing may be sent for this edit until its category is here.
    canSave.set(false);
    const std::optional<CategoryModel> loaded = co_await CategoryServices::getCategoryDetails(id);
    if (!self) co_return;
    if (loaded && loaded->id && !loaded->id->isEmpty()) {
        category.set(*loaded);
        nameController.setText(loaded->name.value_or(QString()));
        codeController.setText(loaded->uId.value_or(QString()));
        descriptionController.setText(loaded->description.value_or(QString()));
        imageUrl.set(loaded->image.value_or(QString()));
        canSave.set(true);
    } else {
        snackbarV2(AlertType::error, QStringLiteral("Category could not be loaded"));
    }
    // Lowered last, on success and failure alike: the view shows its loading state until now, so
    // the form is built with the fields and canSave already settled.
    isLoading.set(false);
}

QList<CategoryModel> AddCategoryController::parentOptions() const {
    const InventryController* inventory = Registry::instance().find<InventryController>();
    if (!inventory) return {};
    const QList<CategoryModel>& all = inventory->categories.value();
    const QString self = category.value().id.value_or(QString());
    if (self.isEmpty()) return all;
    QHash<QString, QString> parentOf;
    for (const CategoryModel& c : all)
        if (c.id && c.parentCategory && c.parentCategory->id) parentOf.insert(*c.id, *c.parentCategory->id);
    // Walks from a category up through its parents and is true when it meets the edited one. With
    // C under B under A and B being edited, C reaches B and is left out, B matches at once, and A
    // runs out of parents and stays.
    auto below = [&](const QString& id) {
        QSet<QString> seen;
        for (QString at = id; !at.isEmpty() && !seen.contains(at); at = parentOf.value(at)) {
            if (at == self) return true;
            seen.insert(at);  // a loop in the server's data ends the walk
        }
        return false;
    };
    QList<CategoryModel> out;
    for (const CategoryModel& c : all)
        if (!below(c.id.value_or(QString()))) out.append(c);
    return out;
}

void AddCategoryController::setChild(bool on) {
    CategoryModel c = category.value();
    // The category is copied, changed and set whole, so that subscribers are told. Typed texts are
    // not in it yet and are left alone.
    c.isChild = on;
    category.set(c);
}

void AddCategoryController::setDigitalMenu(bool on) {
    CategoryModel c = category.value();
    c.isDigitalMenu = on;
    category.set(c);
}

void AddCategoryController::setParentCategory(const QString& id) {
    // Looks only among the offered options, so the category's own id, a descendant's or an unknown
    // one changes nothing.
    for (const CategoryModel& option : parentOptions()) {
        if (option.id.value_or(QString()) != id) continue;
        CategoryModel c = category.value();
        c.parentCategory = option;
        category.set(c);
        return;
    }
}

QCoro::Task<> AddCategoryController::pickProductImages() {
    QPointer<AddCategoryController> self(this);
    const PictureResult picked =
        co_await PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    if (!self) co_return;
    tellPickFailure(picked);
    if (!picked.picked() || picked.pictures.isEmpty()) co_return;
    co_await imageUploadHandler(picked.pictures.first().path);
}

QCoro::Task<> AddCategoryController::imageUploadHandler(QString path) {
    QPointer<AddCategoryController> self(this);
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return;
    }
    // A save or another upload running: this one waits for no answer of theirs.
    if (isLoading()) co_return;
    // No suspension lies between the test above and this line, so two uploads cannot both get
    // through.
    isLoading.set(true);
    const std::optional<MediaModel> media = co_await CategoryServices::categoryImageUpload(path);
    if (!self) co_return;
    if (media) imageUrl.set(media->path.value_or(QString()));
    isLoading.set(false);
}

QCoro::Task<bool> AddCategoryController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddCategoryController> self(this);
    if (!canSave.value()) co_return false;
    if (nameController.text.value().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please fill in all the required fields"));
        co_return false;
    }
    // The uId stays as loaded, because the code field is not read back. The name was trimmed only
    // for the empty check and is sent as typed.
    CategoryModel c = category.value();
    c.image = imageUrl.value();
    c.name = nameController.text.value();
    c.description = descriptionController.text.value();
    const QString problem = categorySaveError(c);
    if (!problem.isEmpty()) {
        snackbarV2(AlertType::error, problem);
        co_return false;
    }
    // An update needs an id to name its record, so an edit without one stops before any request.
    if (isEdit.value() && (!c.id || c.id->isEmpty())) co_return false;
    isLoading.set(true);
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved =
        isEdit.value() ? co_await CategoryServices::updateCategory(c) : co_await CategoryServices::postNewCategory(c);
    // The form may have been closed while the request ran. Members are touched only if self is
    // still set, but the success message needs none and is shown either way. On failure the page
    // stays open with its input.
    if (self) isLoading.set(false);
    if (!saved) co_return false;
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success, QStringLiteral("Category Updated successfully"));
    co_return true;
}

}  // namespace kemora
