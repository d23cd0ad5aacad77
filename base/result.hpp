// ORBEN's one error style.
//
// A failure that its caller can handle (a bad option or value, a file that
// cannot be read or written, an unknown core, a device that cannot open) is
// returned as a value: Result<T> holds either the value or a Failure with
// the German message for the user. Nothing is reported through an
// out-parameter or a global flag.
//
// Two things leave a place without returning, and both are exceptions
// derived from std::exception, each caught in one place only:
//   CalculationAbort (ui/calculation_abort.hpp)  Esc in a prompt abandons
//       the calculation; the page's loop catches it;
//   ProgramEnd (base/exit_codes.hpp)  a run that cannot go on (the script
//       ran out, an output could not be written) ends the program; main
//       prints its message and returns its exit code.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "base/exit_codes.hpp"

namespace orben {

struct Failure {
    std::string message;        // German, UTF-8, one line, without "orben: "
    int exitCode = kExitBadUse;  // what a command returns for it
};

// A value or the failure that stands in for it. E is Failure, or a
// structured error a caller words itself (the Touchstone reader's).
template <class T, class E = Failure>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
    Result(E failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    // value() checks (std::bad_variant_access on a failure); * and -> do
    // not, as with std::optional: test ok() first.
    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return *std::get_if<T>(&state_); }
    T& operator*() & { return *std::get_if<T>(&state_); }
    const T* operator->() const { return std::get_if<T>(&state_); }
    T* operator->() { return std::get_if<T>(&state_); }

    // Only on a failure: test ok() first.
    const E& failure() const { return *std::get_if<E>(&state_); }

private:
    std::variant<T, E> state_;
};

// A step that yields nothing but may fail.
struct Done {};
using Outcome = Result<Done>;

}  // namespace orben
