#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests watch the log through listeners; keep the terminal readable.
    if (!std::getenv("SHOUTY_TEST_LOG")) engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
