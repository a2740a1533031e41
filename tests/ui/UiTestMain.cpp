#include "support/WindowDriver.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // Headless unless the caller asks for a real display.
    runovnik::OffscreenApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
