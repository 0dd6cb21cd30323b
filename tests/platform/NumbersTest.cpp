#include "platform/AppError.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, placeholder) { EXPECT_EQ(LenientInt("12x"), 12); }
