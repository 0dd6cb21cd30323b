#include "algo/TAdd.h"

TAdd::TAdd(Bitmap&, Bitmap&) {}
TAdd::~TAdd() = default;
