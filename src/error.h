#pragma once
// Failures travel up as values; only the driver prints them and picks the exit status.

#include <string>
#include <utility>
#include <variant>

namespace q2g {

struct Error {
    std::string description;
};

// The value of an operation that has nothing else to return.
struct Ok {};

// Either a value or the Error that prevented it; the caller must look.
template <class T, class E = Error>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    E& error() { return std::get<1>(state_); }
    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

using Status = Expected<Ok>;

}  // namespace q2g
