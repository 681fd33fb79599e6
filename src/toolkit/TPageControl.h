// SPDX-License-Identifier: MIT
// A page control: tabs along the top and pages whose client area keeps the classic 4-pixel frame around it.
#pragma once

#include <QTabWidget>

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    // The size of every page's client area, known from the page control's own size before its pages are
    // first laid out.
    QSize pageSize() const;

protected:
    // The frame around the pages: the classic two-pixel raised edge.
    void paintEvent(QPaintEvent *event) override;
    // A page aligns its controls as soon as it is added, as the page it will be.
    void tabInserted(int index) override;
};
