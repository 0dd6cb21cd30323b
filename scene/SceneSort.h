// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct SceneItem;

// Sorts layers ascending by Z with the classic middle-pivot quicksort. It is
// not stable: layers of equal Z end in the order this procedure leaves them,
// which decides which of them covers the other.
void SortByZ(std::vector<SceneItem*>& items);
