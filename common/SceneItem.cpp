// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SceneItem.h"

int CompareByZ(const SceneItem* a, const SceneItem* b)
{
    if (a->Z > b->Z)
        return 1;
    if (a->Z < b->Z)
        return -1;
    return 0;
}
