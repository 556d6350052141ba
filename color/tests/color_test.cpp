#include "color/color.h"

#include <gtest/gtest.h>
TEST(Color, Placeholder) {}
