#include <gtest/gtest.h>
#include <string>
#include "platform/embedded.h"

TEST(Embedded, FontsAreLinkedIn) {
    bool found = false;
    for (const auto& b : Embedded_Blobs()) {
        if (std::string(b.name) == "f1.ttf") {
            found = true;
            EXPECT_GT(b.end - b.begin, 1000);
        }
    }
    EXPECT_TRUE(found);
}
