#pragma once

#include <QWidget>

namespace kemora::masters {

// A placeholder page: the title "Masters View" and "soon".
class MastersView : public QWidget {
    Q_OBJECT
public:
    explicit MastersView(QWidget* parent = nullptr);
};

}  // namespace kemora::masters
