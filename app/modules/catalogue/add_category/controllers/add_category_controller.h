// The category form's state: a new category, or the one the route names (arguments: [anything, true
// for edit, the category's id]). Save is possible only while the form holds what it may send: an
// edit whose category never loaded has no "_id" and is not sent. The parent choice leaves out the
// category itself and its descendants, so no category becomes its own ancestor.
#pragma once

#include "app/data/models/category_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace kemora {

class AddCategoryController : public Controller {
    Q_OBJECT
public:
    explicit AddCategoryController(QObject* parent = nullptr);

    Rx<bool> isLoading{true};
    Rx<bool> isEdit{false};
    Rx<bool> canSave{true};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<CategoryModel> category;
    TextController nameController;
    TextController codeController;  // the category's "uId", shown read-only
    TextController descriptionController;
    Rx<QString> imageUrl;

    void onInit() override;
    // Reads the route's arguments (the navigator's current ones when the route opened).
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData(QString id);

    // The categories the parent choice offers: all of the catalogue's but this one and those
    // below it.
    QList<CategoryModel> parentOptions() const;
    void setChild(bool on);
    void setDigitalMenu(bool on);
    void setParentCategory(const QString& id);

    // The image tile: a picture from the gallery (quality 70), uploaded at once; its address becomes
    // imageUrl. Nothing picked: nothing happens; a refused upload keeps the previous image.
    QCoro::Task<> pickProductImages();
    QCoro::Task<> imageUploadHandler(QString path);

    // Checks, sends, and on success closes the page with "Category Updated successfully".
    QCoro::Task<bool> saveHandler();

private:
    QString m_editId;
};

}  // namespace kemora
