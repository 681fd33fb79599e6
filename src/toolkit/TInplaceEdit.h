// SPDX-License-Identifier: MIT
// A one-line text box laid inside another control to edit what that control shows, as a grid edits a cell.
#pragma once

#include "TControl.h"

#include <QLineEdit>

class TInplaceEdit : public QLineEdit, public TControl
{
    Q_OBJECT

public:
    explicit TInplaceEdit(QWidget *parent = nullptr);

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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString textOnEntry_;
};
