// SPDX-License-Identifier: MIT
// A one-line text box laid inside another control to edit what that control shows, as a grid edits a cell.
#pragma once

#include <QLineEdit>
#include <functional>

class TInplaceEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Laid over `host`, the box fills the host's client area and draws in the font that `fontOf` makes of the
    // host's font. It follows the host as the host's size and font change, so the window's zoom reaches it
    // through its host, whenever the box was made.
    TInplaceEdit(QWidget *host, std::function<QFont(QFont)> fontOf);

signals:
    // The box lost the focus: what it holds now stands.
    void OnExit(QObject *Sender);

protected:
    // Empty and without the focus, the box draws nothing, so that the control beneath shows through.
    void paintEvent(QPaintEvent *event) override;
    // Return moves on to the next control, as Tab does; Esc undoes what was typed since the box got the
    // focus.
    void keyPressEvent(QKeyEvent *event) override;
    // Esc belongs to the box while it has the focus, whatever the window's shortcuts.
    bool event(QEvent *event) override;
    // Reached by Tab, Shift+Tab or a shortcut, the box selects what it holds, as any line edit does, but only
    // once it has the focus and assistive technology has been told so; see the source.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHost();
    void takeHostFont();
    // Selects the box's text as the focus that reached it asked, if that is still to be done.
    void selectOnEntry();

    std::function<QFont(QFont)> fontOf_;
    QString textOnEntry_;
    bool selectOnEntry_ = false;
};
