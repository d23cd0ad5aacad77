// Writing JSON: numbers (shortest round-trip form, null when not finite),
// strings from UTF-8 text, and objects whose members keep the order they are
// added in. Locale-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orben {

std::string JsonNumber(double value);
std::string JsonString(std::string_view utf8);
std::string JsonArray(const std::vector<std::string>& items);

class JsonObject {
public:
    JsonObject& Number(std::string_view key, double value) { return Raw(key, JsonNumber(value)); }
    JsonObject& String(std::string_view key, std::string_view utf8) { return Raw(key, JsonString(utf8)); }
    JsonObject& Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
    JsonObject& Null(std::string_view key) { return Raw(key, "null"); }
    // A member whose value is JSON text already.
    JsonObject& Raw(std::string_view key, std::string_view json);
    std::string Text() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

}  // namespace orben
