// One uploaded file of a record as a small card: a preview chosen by the extension, the uploaded
// name, the size and a download button. Pictures open in a zoomable viewer, PDF files in the PDF
// preview page.
#pragma once

#include "app/data/models/media_model.h"

#include <QByteArray>
#include <QWidget>
#include <functional>

namespace kemora {

using media_model::MediaModel;

// The preview of the file's kind (50 high).
QWidget* getMediaWidget(const MediaModel& media);

class CustomMediaWidget : public QWidget {
    Q_OBJECT
public:
    explicit CustomMediaWidget(MediaModel media, bool fullWidth = false, QWidget* parent = nullptr);
    const MediaModel& media() const { return m_media; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MediaModel m_media;
    bool m_fullWidth;
};

// The zoomable viewer of one picture (exposed for tests).
QWidget* imageViewerDialog(const QString& path, QSize windowSize, bool small);

// The PDF preview page installs itself here; the PDF card hands it the fetched bytes.
using PdfPreviewOpener = std::function<void(const QByteArray& bytes)>;
void setPdfPreviewOpener(PdfPreviewOpener opener);

}  // namespace kemora
