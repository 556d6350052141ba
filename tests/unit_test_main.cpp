// GoogleTest's usual main, built here so that the unit tests can share one precompiled header
// with it: parsing GoogleTest's headers is most of what compiling a unit test costs.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
