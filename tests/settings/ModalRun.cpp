// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ModalRun.h"

#include <QTimer>

int RunModal(QDialog& dialog, const std::function<void()>& whileOpen)
{
    // The zero timer waits for exec()'s event loop; with `dialog` as context, the call dies with
    // it.
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        if (dialog.isVisible())
            dialog.done(kLeftOpen);
    });
    return dialog.exec();
}
