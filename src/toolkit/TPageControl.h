// A page control: tabs along the top and pages whose client area keeps the classic 4-pixel frame around it.
#pragma once

#include <QTabWidget>

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

protected:
    // The frame around the pages: the classic two-pixel raised edge.
    void paintEvent(QPaintEvent *event) override;
};
