// A strict little JSON reader for checking what the commands print: it
// refuses anything that is not well-formed JSON.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orben::test {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    const Json& operator[](const std::string& key) const& {
        for (const auto& [name, value] : members)
            if (name == key) return value;
        throw std::runtime_error("no member " + key);
    }
    // A member of a temporary is a copy, so `const auto& x = ParseJson(t)["a"]`
    // keeps what it names alive.
    Json operator[](const std::string& key) const&& { return static_cast<const Json&>(*this)[key]; }
};

// The one value the text holds; throws std::runtime_error when it is not
// well-formed JSON.
Json ParseJson(std::string_view text);

}  // namespace orben::test
