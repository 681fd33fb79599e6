// SPDX-License-Identifier: MIT
#include "TTimer.h"

#include "TApplication.h"

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    // The default coarse timer may fire up to 5% early or late; a step a second wants better.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_)
            TApplication::Dispatch([this] { emit OnTimer(this); });
    });
}

void TTimer::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    restart();
}

void TTimer::setInterval(int ms)
{
    if (interval_ == ms)
        return;
    interval_ = ms;
    restart();
}

void TTimer::restart()
{
    timer_.stop();
    // An interval of zero or less gives no ticks at all.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
