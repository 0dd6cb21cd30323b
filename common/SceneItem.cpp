#include "common/SceneItem.h"

int CompareByZ(const SceneItem* a, const SceneItem* b)
{
    if (a->Z > b->Z)
        return 1;
    if (a->Z < b->Z)
        return -1;
    return 0;
}
