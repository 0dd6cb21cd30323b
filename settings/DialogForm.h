// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QEvent;
class QRect;
class QString;

// A dialog of the game: fixed client size, close box only, Arial 12 px,
// centred on the screen when it opens. Its key preview sees every key before
// the focused control does, so Escape closes it (result Rejected) wherever
// the focus is.
class DialogForm : public QDialog {
    Q_OBJECT

public:
    DialogForm(QWidget* parent, const QString& caption, int clientWidth, int clientHeight);

    void setVisible(bool visible) override;

    // Places a control at its designed spot and size, widened only as far as
    // its text needs so that nothing is cut off with our fonts.
    static void PlaceFitting(QWidget* control, const QRect& designed);

protected:
    // Runs at every opening, before the dialog is shown; an error that
    // escapes it is shown in the error box and the dialog opens all the same.
    virtual void FormShow() {}

    // The key preview; true when the key was handled and goes no further.
    bool FormKeyDown(int key);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallKeyPreview();
    void CentreOnScreen();
};
