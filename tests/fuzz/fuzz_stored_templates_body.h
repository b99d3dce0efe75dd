// The body shared by the stored templates fuzzer and its corpus replay test: start-up reads the
// template lists the gallery stored under each kind's key (templateModelsFromJson), text the user or
// another version may have changed, and opens each template's pictures from the image cache.
//
// Beyond not crashing: no template of a list read is lost when it is stored again; what is stored reads
// back to itself by the second store (settles); every picture's cached copy is a file named by the
// hash of its URL right inside the cache folder, whatever the stored URL or "devicePath" says.
#pragma once

#include "app/data/models/template_model.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void storedTemplatesFail(const char* what, const QByteArray& a, const QByteArray& b = {}) {
    std::fprintf(stderr, "stored templates: %s\n%s\n%s\n", what, a.left(400).constData(), b.left(400).constData());
    std::abort();
}

inline void feedStoredTemplates(const QByteArray& data) {
    using namespace kemora::template_model;
    const QList<TemplateModel> read = templateModelsFromJson(data);
    const QByteArray stored = templateModelsToJson(read);
    const QList<TemplateModel> again = templateModelsFromJson(stored);
    if (again.size() != read.size()) storedTemplatesFail("templates lost when stored", data, stored);
    const QByteArray storedAgain = templateModelsToJson(again);
    const QByteArray storedThird = templateModelsToJson(templateModelsFromJson(storedAgain));
    if (storedThird != storedAgain) storedTemplatesFail("stored templates do not settle", storedAgain, storedThird);

    static const QString folder = QStringLiteral("/cache/kemora");
    for (const TemplateModel& t : read) {
        for (const ExternalImage& image : t.externalImages) {
            const QString path = cachedImagePath(image, folder);
            if (image.url.value_or(QString()).isEmpty()) {
                if (!path.isEmpty()) storedTemplatesFail("a cached picture with no URL", path.toUtf8());
                continue;
            }
            const QFileInfo info(path);
            if (info.path() != folder ||
                !info.fileName().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{64}(\\.[a-z0-9]{1,5})?$"))))
                storedTemplatesFail("a cached picture outside its folder", path.toUtf8(), image.url->toUtf8());
        }
    }
}

}  // namespace kemora::fuzz
