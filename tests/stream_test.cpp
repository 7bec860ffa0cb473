#include "stream.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace q2g {
namespace {

// A callable binds only by name: a temporary would be gone before the first
// call of a reference kept beyond the expression, as a Source or a Sink is.
constexpr auto kNamedSink = [](std::string_view) { return true; };
using SinkLambda = decltype(kNamedSink);
static_assert(std::is_constructible_v<Sink, SinkLambda&>);
static_assert(std::is_constructible_v<Sink, const SinkLambda&>);
static_assert(!std::is_constructible_v<Sink, SinkLambda>);
static_assert(!std::is_constructible_v<Sink, SinkLambda&&>);
static_assert(!std::is_assignable_v<Sink&, SinkLambda>);

TEST(Stream, ASinkCallsTheNamedCallable) {
    std::string out;
    auto append = [&out](std::string_view bytes) {
        out += bytes;
        return !bytes.empty();
    };
    Sink sink = append;
    EXPECT_TRUE(sink("a"));
    EXPECT_FALSE(sink(""));
    EXPECT_EQ(out, "a");
}

// Memory is handed out at most step bytes a read, then 0 at its end, as a
// file gives what it has; the tests make reads short with it.
TEST(Stream, MemoryIsReadInStepsThenEnds) {
    MemorySource memory{"<gpx></gpx>", 4};
    Source source = sourceOf(memory);
    std::string read;
    char into[8];
    for (std::size_t expected : {4, 4, 3, 0}) {
        Expected<std::size_t> got = source(into, sizeof into);
        ASSERT_TRUE(got);
        ASSERT_EQ(got.value(), expected);
        read.append(into, got.value());
    }
    EXPECT_EQ(read, "<gpx></gpx>");
    Expected<std::size_t> small = sourceOf(memory)(into, 2);
    ASSERT_TRUE(small);
    EXPECT_EQ(small.value(), 0u);
}

TEST(Stream, AStringSinkAppendsInOrder) {
    std::string out = "kept ";
    Sink sink = stringSink(out);
    EXPECT_TRUE(sink("a"));
    EXPECT_TRUE(sink(""));
    EXPECT_TRUE(sink("b"));
    EXPECT_EQ(out, "kept ab");
}

}  // namespace
}  // namespace q2g
