/*
 * Maps a file extension to its preview kind and picture through a fixed table, and formats file
 * sizes as text.
 */
#include "app/helpers/attachment_preview.h"

#include <QList>
#include <QStringList>
#include <cmath>

namespace kemora {

AttachmentKind attachmentKind(const QString& extension) {
    struct Row {
        QStringList extensions;
        AttachmentPreview preview;
        const char* asset;
    };
    // The extensions must be written in lower case and without a dot, because the lookup reduces
    // its input to that form before comparing.
    static const QList<Row> rows{
        {{"jpg", "jpeg", "png", "gif", "webp", "bmp", "ico"}, AttachmentPreview::image, ""},
        {{"pdf"}, AttachmentPreview::pdf, "assets/svg/pdf.svg"},
        {{"xlsx", "xls", "csv"}, AttachmentPreview::other, "assets/svg/excel.svg"},
        {{"psd"}, AttachmentPreview::other, "assets/svg/psd.svg"},
        {{"fig", "jam"}, AttachmentPreview::other, "assets/svg/figma.svg"},
        {{"docx", "doc"}, AttachmentPreview::other, "assets/svg/docx.svg"},
        {{"ai"}, AttachmentPreview::other, "assets/svg/ai.svg"},
        {{"zip", "rar", "7z"}, AttachmentPreview::other, "assets/svg/zip.svg"},
        {{"mp3", "m4a", "wav", "ogg", "wma"}, AttachmentPreview::other, "assets/svg/audio.svg"},
        {{"mp4", "mov", "mkv", "webm", "avi", "flv", "wmv"}, AttachmentPreview::other, "assets/svg/video.svg"},
        {{"txt"}, AttachmentPreview::other, "assets/svg/txt.svg"},
    };
    // " .PDF " becomes "pdf". Only one leading dot is removed and the rest is matched whole, so
    // "tar.gz" or a full file name finds no row and ends at the folder picture, as empty text
    // does.
    QString bare = extension.trimmed().toLower();
    if (bare.startsWith(u'.')) bare.remove(0, 1);
    for (const Row& row : rows)
        if (!bare.isEmpty() && row.extensions.contains(bare)) return {row.preview, QString::fromLatin1(row.asset)};
    return {AttachmentPreview::other, QStringLiteral("assets/svg/folder.svg")};
}

QString attachmentSizeText(const std::optional<double>& kilobytes) {
    // An absent, infinite or not-a-number size is shown as "0.00 kB".
    const double size = kilobytes && std::isfinite(*kilobytes) ? *kilobytes : 0.0;
    return QString::number(size, 'f', 2) + QStringLiteral(" kB");
}

}  // namespace kemora
