// A picture from the server, loaded through NetworkImageCache, drawn contained in the widget
// (aligned as asked). Until it has come, or when it cannot be had, `placeholder` is drawn instead.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kemora {

class NetworkImage : public QWidget {
    Q_OBJECT
public:
    using Placeholder = std::function<void(QPainter&, const QRect&)>;
    NetworkImage(const QString& url, QSize size, Placeholder placeholder, QWidget* parent = nullptr);
    void setRadius(double radius) { m_radius = radius; }
    void setAlignment(Qt::Alignment a) { m_alignment = a; }
    bool hasImage() const { return !m_image.isNull(); }
    bool finished() const { return m_finished; }
    // The share of the picture's bytes received while it comes: 0 until its size is known.
    double progress() const { return m_progress; }
    // Drawn in place of the placeholder while the picture comes, with the share received.
    using ProgressPlaceholder = std::function<void(QPainter&, const QRect&, double)>;
    void setProgressPlaceholder(ProgressPlaceholder placeholder) { m_progressPlaceholder = std::move(placeholder); }
    QSize sizeHint() const override { return m_size; }

Q_SIGNALS:
    void loaded(bool ok);
    void progressed(double share);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QSize m_size;
    Placeholder m_placeholder;
    double m_radius = 0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_finished = false;
    double m_progress = 0;
    ProgressPlaceholder m_progressPlaceholder;
};

// The image-placeholder mark: a framed landscape in grey.
void paintImagePlaceholder(QPainter& p, const QRect& r);

}  // namespace kemora
