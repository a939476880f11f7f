#pragma once
#include <QWidget>

#include "platform/print/PageTypes.h"

namespace platform {

// Shows one recorded page as paper on the screen at a zoom in percent (100 % = the paper's real size at the
// screen's resolution).
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setPage(const Page *page);
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF paperPixels() const;

    const Page *page_ = nullptr;
    int zoom_ = 100;
};

} // namespace platform
