// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/HintFade.h"

// Steps the opacity by one frame from the value passed in; the clamps catch uneven values, so 98
// rises to 100 and 10 falls to 0.
int NextHintOpacity(int opacity, bool shows)
{
    if (shows) {
        if (opacity < 100)
            opacity += 5;
        return opacity > 100 ? 100 : opacity;
    }
    if (opacity > 0)
        opacity -= 20;
    return opacity < 0 ? 0 : opacity;
}
