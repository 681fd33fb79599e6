// SPDX-License-Identifier: MIT
// A timer whose ticks arrive as events of the GUI loop, switched by one Enabled flag.
#pragma once

#include <QObject>
#include <QTimer>

class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);

    bool Enabled() const { return enabled_; }
    // False to true starts a full period; true to false cancels the running one; the same value changes
    // nothing.
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    // A new interval while enabled starts a full period of the new length.
    void setInterval(int ms);

    // Milliseconds until the next tick, or -1 while disabled.
    int remainingTime() const { return timer_.remainingTime(); }

signals:
    void OnTimer(QObject *Sender);

private:
    void restart();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 1000;
};
