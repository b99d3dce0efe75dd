// A picture picker for tests: hands over the one file at `path`, named `name` of type `mime`, to
// each request it records; with no path it answers as a user who cancelled.
#pragma once

#include "app/platform/picture_picker.h"

#include <QList>
#include <QString>

namespace kemora::test {

class OnePicture : public PicturePicker {
public:
    OnePicture(QString path, QString name, QString mime)
        : m_path(std::move(path)), m_name(std::move(name)), m_mime(std::move(mime)) {}
    QCoro::Task<PictureResult> pick(PictureRequest request) override {
        asked << request;
        if (m_path.isEmpty()) co_return PictureResult::cancel();
        PictureResult r;
        r.status = PictureResult::Status::picked;
        r.pictures << PickedPicture{{}, m_name, m_mime, m_path};
        co_return r;
    }
    QList<PictureRequest> asked;

private:
    QString m_path;
    QString m_name;
    QString m_mime;
};

}  // namespace kemora::test
