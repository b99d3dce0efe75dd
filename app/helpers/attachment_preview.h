// Which preview an attached file gets, by its extension (letter case ignored, with or without the
// leading dot): the picture itself, or the vector image of its kind.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

enum class AttachmentPreview { image, pdf, other };

struct AttachmentKind {
    AttachmentPreview preview;
    QString asset;  // "assets/svg/…" of the kind; empty for images
};

AttachmentKind attachmentKind(const QString& extension);

// "1234.50 kB": the size in kilobytes with two decimals (0.00 when unknown).
QString attachmentSizeText(const std::optional<double>& kilobytes);

}  // namespace kemora
