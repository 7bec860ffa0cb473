#include "messages.h"

namespace q2g {

namespace {

std::string joined(std::string_view head, std::string_view tail) {
    return std::string(head).append(" ").append(tail);
}

}  // namespace

Message parseFailureMessage(const ParseFailure& failure) {
    switch (failure.kind) {
        case ParseFailure::Kind::Read:
            return {Stream::Out, joined("Failed to parse input file:", failure.description), 1};
        case ParseFailure::Kind::Decode:
            return {Stream::Out, joined("could not unmarshal xml:", failure.description), 1};
        case ParseFailure::Kind::Coordinate:
            return {Stream::Err, joined("could not convert string to float:", failure.description), 2};
    }
    return {Stream::Out, failure.description, 1};
}

Message wroteFileMessage(std::string_view name) { return {Stream::Out, joined("Wrote file", name), 0}; }

Message outOfMemoryMessage(std::string_view inputPath) {
    return {Stream::Out, joined("Failed to parse input file:", std::string(inputPath) + ": out of memory"), 1};
}

}  // namespace q2g
