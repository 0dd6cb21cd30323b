// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneSort.h"

#include "common/SceneItem.h"

#include <cstddef>
#include <utility>

namespace {

// Partitions around the middle element, recurses into the left part and loops on the right. The
// pivot is held as a pointer, so swaps cannot change it.
void QuickSort(std::vector<SceneItem*>& list, int left, int right)
{
    int i = 0;
    do {
        i = left;
        int j = right;
        SceneItem* pivot = list[std::size_t((left + right) / 2)];
        do {
            while (CompareByZ(list[std::size_t(i)], pivot) < 0)
                ++i;
            while (CompareByZ(list[std::size_t(j)], pivot) > 0)
                --j;
            // Equal indexes count too: the element swaps with itself and both indexes step past
            // it, which ends the loop.
            if (i <= j) {
                std::swap(list[std::size_t(i)], list[std::size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSort(list, left, j);
        left = i;
    } while (i < right);
}

} // namespace

void SortByZ(std::vector<SceneItem*>& items)
{
    // An empty list must not get through: right would be -1 and the pivot would be read from
    // element 0.
    if (items.size() > 1)
        QuickSort(items, 0, int(items.size()) - 1);
}
