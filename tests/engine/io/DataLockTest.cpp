/*
 * Takes and releases the lock on a temporary data folder: one holder at a time, a second taker
 * told where the lock file lies, and a folder that can't hold a lock reported as unavailable.
 */
#include "engine/io/DataLock.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using engine::DataLock;
using testing_support::TempDir;

namespace {

TEST(DataLock, OneHolderAtATimeAndTheFolderIsFreeOnceItLetsGo) {
    TempDir dir;
    {
        DataLock first(dir.path());
        EXPECT_EQ(first.GetState(), DataLock::State::Held);
        DataLock second(dir.path());
        EXPECT_EQ(second.GetState(), DataLock::State::Busy);
        EXPECT_NE(second.Reason().find(dir.path() + "/shouty.lock"), std::string::npos) << second.Reason();
        TempDir other;
        EXPECT_EQ(DataLock(other.path()).GetState(), DataLock::State::Held);
    }
    // Both locks ended with the block above, so the same folder can be taken anew.
    EXPECT_EQ(DataLock(dir.path()).GetState(), DataLock::State::Held);
}

TEST(DataLock, AFolderThatCanNotHoldTheLockIsSaidSo) {
    TempDir dir;
    DataLock lock(dir.path() + "/missing");
    EXPECT_EQ(lock.GetState(), DataLock::State::Unavailable);
    EXPECT_NE(lock.Reason().find("No such file"), std::string::npos) << lock.Reason();
}

}  // namespace
