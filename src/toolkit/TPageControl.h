// SPDX-License-Identifier: MIT
// A page control: tabs along the top and pages whose client area keeps the classic 4-pixel frame around it,
// and its pages.
#pragma once

#include "TControl.h"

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

// A page of a page control: it places its aligned children like a panel and draws nothing of its own.
class TTabSheet : public QWidget, public TWinContainer
{
    Q_OBJECT

public:
    explicit TTabSheet(QWidget *parent = nullptr) : QWidget(parent), TWinContainer(this) {}
    // The page's whole area; on a page control, as large as the page control makes its pages, which it may
    // not have made this one yet.
    QRect clientRect() const override;

protected:
    void resizeEvent(QResizeEvent *) override { realign(); }
    void childEvent(QChildEvent *event) override;
};
