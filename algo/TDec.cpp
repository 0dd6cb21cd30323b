#include "algo/TDec.h"

TDec::TDec(Bitmap&, Bitmap&) {}
TDec::~TDec() = default;
