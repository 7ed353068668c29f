// The script language's tokens and numbers: how a script text is split and
// lower-cased, and how an argument reads as an integer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/script.h"

namespace {

using Tokens = std::vector<std::string>;

// Each case feeds one script text to Script_Tokens and expects the whole token list. Outside
// parentheses, blanks and semicolons split tokens and capitals are lowered. Inside parentheses,
// text is kept as written, with its case, blanks and semicolons.
TEST(ScriptTokens, SplitAsTheLanguageSays) {
    const struct {
        const char* name;
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"keywords and a parenthesised name", "Sound(SFX_Stats_Open) ; book 29",
         {"sound", "SFX_Stats_Open", "book", "29"}},
        {"inner and trailing blanks of a text kept", "Rename_Item (Objet insolite) (Amulette Code 26 )",
         {"rename_item", "Objet insolite", "Amulette Code 26 "}},
        {"semicolons inside parentheses kept", "message (a ; b)", {"message", "a ; b"}},
        {"an empty pair gives no token", "heal () 5", {"heal", "5"}},
        {"a nested opening stores what came before it", "message (un (deux) trois", {"message", "un ", "deux", "trois"}},
        {"letters after a closing join the text, lower-cased", "give_item (Pomme)DE ; x", {"give_item", "Pommede", "x"}},
        {"separators only make nothing", " ;; ; ", {}},
        {"a trailing separator changes nothing", "heal 15 0 ;", {"heal", "15", "0"}},
        {"a tab is an ordinary character", "heal\t15", {"heal\t15"}},
        {"a line break is an ordinary character", "Heal\n15", {"heal\n15"}},
        {"capitals outside parentheses are lowered", "HEAL 15 0", {"heal", "15", "0"}},
        {"accented capitals are lowered", "ÉTÉ ÀÇ", {"été", "àç"}},
        {"S, OE, Z and Y with their marks are lowered", "ŠŒŽŸ", {"šœžÿ"}},
        {"the multiplication sign is no letter", "×", {"×"}},
        {"nothing is lowered inside parentheses", "(ŠÉ HEAL)", {"ŠÉ HEAL"}},
    };
    // All cases run in one test, so a failing case does not stop the ones after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole vector is compared, so an extra or missing token fails as surely as a wrong
        // one. For example, " ;; ; " must give an empty list.
        EXPECT_EQ(Script_Tokens(c.text), c.tokens);
    }
}

// Each token is read as an int: an optional sign and leading blanks, "%" for binary and "$" for
// hex, stopping at the first non-digit. For example, "%101" reads 1·4+0·2+1 = 5 and "12abc" reads
// 12. No digit gives 0 ("%2", "$g"), and out-of-range values saturate to the int limits.
TEST(ScriptTokens, NumbersReadLikeThePlatformsIntegerRule) {
    const struct {
        const char* token;
        // The int minimum is written as -2147483647 - 1 because the literal 2147483648 does not
        // fit in an int.
        int value;
    } cases[] = {
        {"15", 15},       {"-3", -3},        {"+7", 7},          {"  42", 42},
        {"%101", 5},      {"$1f", 31},       {"$FF", 255},       {"-$10", -16},
        {"12abc", 12},    {"abc", 0},        {"", 0},            {"%2", 0},
        {"$g", 0},        {"0", 0},          {"2147483647", 2147483647},
        {"99999999999", 2147483647},          {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        // The trace names the token, so a failure shows which input misread.
        SCOPED_TRACE(c.token);
        EXPECT_EQ(Script_Number(c.token), c.value);
    }
}

}  // namespace
