/*
 * Matches text against patterns with named groups, and checks what a pattern that does not compile
 * reports.
 */
#include "engine/text/pattern.h"

#include <gtest/gtest.h>

namespace {

using Groups = text::Pattern::Groups;

TEST(Pattern, CatchesNamedGroupsInAnyScript) {
    // A group that took no part, such as a missing face, is absent from the result, while who may
    // be present and empty. The closing $ also accepts one line break at the end, and invalid
    // UTF-8 matches nothing.
    const text::Pattern line(R"re(^(?<who>\w*)(\?(?<face>\w+))? "(?<text>.+?)"$)re");
    const std::pair<const char*, std::optional<Groups>> cases[] = {
        {"Vessa?sad \"Oh.\"\n", Groups{{"who", "Vessa"}, {"face", "sad"}, {"text", "Oh."}}},
        {"守塔人 \"Olá\"", Groups{{"who", "守塔人"}, {"text", "Olá"}}},
        {" \"Nobody\"", Groups{{"who", ""}, {"text", "Nobody"}}},
        {"No quotes", std::nullopt},
        {"Vessa \"\xff\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [subject, groups] : cases) EXPECT_EQ(line.Match(subject), groups) << subject;
}

TEST(Pattern, AMalformedOneSaysWhyAndMatchesNothing) {
    const text::Pattern unclosed("(a");
    EXPECT_EQ(unclosed.Error(), "missing closing parenthesis at offset 2");
    EXPECT_FALSE(unclosed.Match("(a"));
}

}  // namespace
