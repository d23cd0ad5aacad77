/*
 * Parses one JSON text by recursive descent into a tree of Json values. Document reads a single
 * value and then insists that only blanks follow; Value picks the form from the first character
 * and calls itself for members and items. All steps share the position pos_, which only moves
 * forward, and the first error ends the parse with an exception that gives this position.
 */
#include "json_reader.hpp"

#include <charconv>

#include "base/cp437.hpp"

namespace orben::test {

namespace {

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The one value the text holds; throws when it is not well-formed JSON.
    Json Document() {
        Json value = Value();
        SkipBlanks();
        if (pos_ != text_.size()) Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& why) {
        throw std::runtime_error("bad JSON at " + std::to_string(pos_) + ": " + why);
    }
    void SkipBlanks() {
        while (pos_ < text_.size() && std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) ++pos_;
    }
    // Blanks before c are skipped even when c is not there; they carry no meaning between tokens.
    bool Take(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c)) Fail(std::string("expected ") + c);
    }
    // The character after the word is not looked at: in truex the x is left over, and the caller
    // fails on it.
    bool TakeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    std::string String() {
        Expect('"');
        std::string out;
        // The loop also stops at the end of the text, where the Expect after it refuses the
        // unclosed string.
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c == '\\') {
                if (pos_ >= text_.size()) Fail("cut escape");
                c = text_[pos_++];
                if (c == 'u') {
                    unsigned code = 0;
                    const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
                    if (ec != std::errc() || end != text_.data() + pos_ + 4) Fail("bad \\u escape");
                    pos_ += 4;
                    cp437::AppendUtf8(out, static_cast<char32_t>(code));
                    continue;
                }
                if (std::string_view("\"\\/bfnrt").find(c) == std::string_view::npos) Fail("bad escape");
            }
            out += c;
        }
        Expect('"');
        return out;
    }
    Json Value() {
        SkipBlanks();
        Json value;
        if (pos_ >= text_.size()) Fail("no value");
        const char c = text_[pos_];
        if (c == '{') {
            value.kind = Json::Kind::Object;
            ++pos_;
            if (!Take('}')) {
                // A comma demands another member, so {"a":1,} fails when String meets the closing
                // brace. Equal keys are all kept, in order, and Json's lookup returns the first.
                do {
                    SkipBlanks();
                    std::string key = String();
                    Expect(':');
                    value.members.emplace_back(std::move(key), Value());
                } while (Take(','));
                Expect('}');
            }
        } else if (c == '[') {
            value.kind = Json::Kind::Array;
            ++pos_;
            if (!Take(']')) {
                // After the comma in [1,] Value sees the bracket, takes the number branch and
                // fails there for want of a digit.
                do value.items.push_back(Value());
                while (Take(','));
                Expect(']');
            }
        } else if (c == '"') {
            value.kind = Json::Kind::String;
            value.string = String();
        } else if (TakeWord("true")) {
            value.kind = Json::Kind::Bool;
            value.boolean = true;
        } else if (TakeWord("false")) {
            value.kind = Json::Kind::Bool;
        } else if (TakeWord("null")) {
            value.kind = Json::Kind::Null;
        } else {
            // JSON's number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
            const std::size_t start = pos_;
            const auto digits = [&] {
                const std::size_t from = pos_;
                while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
                return pos_ - from;
            };
            if (text_[pos_] == '-') ++pos_;
            const std::size_t whole = pos_;
            // The sign is already passed, so whole marks the first digit: 0 and -0 hold, 01 does
            // not. A character that starts no value ends up here too.
            if (digits() == 0 || (text_[whole] == '0' && pos_ - whole > 1)) Fail("bad number");
            // The comma expression steps over the point before counting digits, so "1." is
            // refused.
            if (pos_ < text_.size() && text_[pos_] == '.' && (++pos_, digits() == 0)) Fail("bad fraction");
            if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
                ++pos_;
                if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
                if (digits() == 0) Fail("bad exponent");
            }
            value.kind = Json::Kind::Number;
            std::from_chars(text_.data() + start, text_.data() + pos_, value.number);
        }
        return value;
    }

    // The text is viewed, not copied, and must outlive the reader.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text) { return JsonReader(text).Document(); }

}  // namespace orben::test
