// The files linked into the executable: exactly the ones the game reads
// through "incbin::incbin/" + name, each with its content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/embedded.h"

namespace {

std::set<std::string> Embedded_Names() {
    std::set<std::string> names;
    for (const auto& b : Embedded_Blobs()) names.insert(b.name);
    return names;
}

// The bytes linked in under the name; nothing when there is no such file.
std::optional<std::string_view> Bytes_Of(const std::string& name) {
    for (const auto& b : Embedded_Blobs())
        if (b.name == name)
            return std::string_view(reinterpret_cast<const char*>(b.begin), static_cast<std::size_t>(b.end - b.begin));
    return std::nullopt;
}

}  // namespace

TEST(Embedded, TheLinkedInNamesAreTheOnesTheGameReads) {
    std::set<std::string> expected = {"f1.ttf",       "kelt.ttf",      "celtic.ttf", "master_item_sheet.csv",
                                      "entities.csv", "narrative.txt", "books.txt"};
    // The dialogue trees, NN.tre for the speakers of these ranges.
    const struct {
        int first, last;
    } speakers[] = {{51, 59}, {61, 77}, {79, 83}, {85, 96}};
    for (const auto& r : speakers)
        for (int n = r.first; n <= r.last; ++n) expected.insert(std::to_string(n) + ".tre");
    EXPECT_EQ(expected.size(), 50u);
    EXPECT_EQ(Embedded_Names(), expected);
}

TEST(Embedded, EachFileHoldsItsContent) {
    using namespace std::string_view_literals;
    const struct {
        const char* name;
        std::string_view starts_with;
        std::size_t at_least;  // bytes
    } cases[] = {
        {"f1.ttf", "\x00\x01\x00\x00"sv, 1000},  // TrueType
        {"kelt.ttf", "\x00\x01\x00\x00"sv, 1000},
        {"celtic.ttf", "\x00\x01\x00\x00"sv, 1000},
        {"master_item_sheet.csv", "ITEM CATEGORY", 1000},
        {"entities.csv", "Nom", 1000},
        {"narrative.txt", "1\r\n", 10},  // number lines and text lines, CR LF
        {"books.txt", "30\r\n", 10},
        {"51.tre", "", 52},  // at least one whole record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = Bytes_Of(c.name);
        ASSERT_TRUE(bytes);
        EXPECT_GE(bytes->size(), c.at_least);
        EXPECT_TRUE(bytes->starts_with(c.starts_with));
    }
}

// The narrative and book texts: lines ended by CR LF in pairs, a number in
// its range, then a text whose script bars come in pairs.
TEST(Embedded, TextEntriesComeInNumberedPairs) {
    const struct {
        const char* name;
        int last;
    } files[] = {{"narrative.txt", 78}, {"books.txt", 48}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const auto found = Bytes_Of(f.name);
        ASSERT_TRUE(found);
        const std::string_view bytes = *found;
        ASSERT_TRUE(bytes.ends_with("\r\n"));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.emplace_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        ASSERT_EQ(lines.size() % 2, 0u);
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            SCOPED_TRACE(lines[i]);
            const int number = std::atoi(lines[i].c_str());
            EXPECT_EQ(std::to_string(number), lines[i]);
            EXPECT_GE(number, 1);
            EXPECT_LE(number, f.last);
            const std::string& text = lines[i + 1];
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(std::count(text.begin(), text.end(), '|') % 2, 0);
            EXPECT_EQ(text.find('\n'), std::string::npos);
        }
    }
}
