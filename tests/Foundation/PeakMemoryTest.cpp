#include "Foundation/PeakMemory.h"

#include <gmock/gmock.h>

#include <vector>

TEST(PeakMemory, RisesWithWhatTheProgramHolds)
{
    const long before = PeakMegabytes();
    EXPECT_GT(before, 0);
    std::vector<char> held(64 << 20);
    // Pages count once they are touched, and writes through a volatile pointer keep them.
    volatile char* const bytes = held.data();
    for (std::size_t at = 0; at < held.size(); at += 4096)
        bytes[at] = 1;
    EXPECT_GE(PeakMegabytes(), before + 60);
    held = {};
    EXPECT_GE(PeakMegabytes(), before + 60) << "a peak stays";
}
