// SPDX-License-Identifier: MIT
#include "TControl.h"

#include "Zoom.h"

#include <QWidget>

void TControl::setAlign(TAlign align)
{
    if (align_ == align)
        return;
    align_ = align;
    requestAlign();
}

void TControl::setAlignWithMargins(bool on)
{
    alignWithMargins_ = on;
    requestAlign();
}

void TControl::setMargins(QMargins margins)
{
    margins_ = margins;
    requestAlign();
}

QString TControl::FontName() const
{
    return self_->font().family();
}

void TControl::setFontName(const QString &name)
{
    QFont f = self_->font();
    // Straight to the face that stands in for the named one: Qt would first look for the named face in vain,
    // and asks fontconfig for fallbacks on the way, twice.
    f.setFamilies({QFont::substitute(name)});
    self_->setFont(f);
}

int TControl::FontHeight() const
{
    return self_->font().pixelSize();
}

void TControl::setFontHeight(int pixels)
{
    QFont f = self_->font();
    f.setPixelSize(pixels);
    self_->setFont(f);
}

bool TControl::FontBold() const
{
    return self_->font().bold();
}

void TControl::setFontBold(bool bold)
{
    QFont f = self_->font();
    f.setBold(bold);
    self_->setFont(f);
}

void TControl::requestAlign()
{
    if (auto *container = dynamic_cast<TWinContainer *>(self_->parentWidget()))
        container->realign();
}

// Top strips first, then bottom, left and right strips, then the client control, each group in creation
// order.
void TWinContainer::realign()
{
    // At another zoom every control keeps the place the zoom gave it: the aligner's own rounding, strip by
    // strip, would move it off that place.
    if (Zoom::of(container_) != 1.0)
        return;
    QRect free = clientRect();
    // A container placed anew aligns its own children at once: a hidden one gets no resize event until shown.
    auto place = [](TControl *c, QWidget *w, QRect r) {
        QMargins m = c->AlignWithMargins() ? c->Margins() : QMargins();
        const QRect placed = r - m;
        if (w->geometry() == placed)
            return;
        w->setGeometry(placed);
        if (auto *inner = dynamic_cast<TWinContainer *>(w))
            inner->realign();
    };
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (QObject *child : container_->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            auto *c = dynamic_cast<TControl *>(child);
            if (!w || !c || c->Align() != pass ||
                (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                continue;
            QMargins m = c->AlignWithMargins() ? c->Margins() : QMargins();
            int h = w->height() + m.top() + m.bottom();
            int wd = w->width() + m.left() + m.right();
            switch (pass) {
            case alTop:
                place(c, w, QRect(free.left(), free.top(), free.width(), h));
                free.setTop(free.top() + h);
                break;
            case alBottom:
                place(c, w, QRect(free.left(), free.bottom() + 1 - h, free.width(), h));
                free.setBottom(free.bottom() - h);
                break;
            case alLeft:
                place(c, w, QRect(free.left(), free.top(), wd, free.height()));
                free.setLeft(free.left() + wd);
                break;
            case alRight:
                place(c, w, QRect(free.right() + 1 - wd, free.top(), wd, free.height()));
                free.setRight(free.right() - wd);
                break;
            default:
                place(c, w, free);
                break;
            }
        }
    }
}
