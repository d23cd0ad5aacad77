/*
 * Parses XML text into a tree of elements and searches that tree. Reader works by recursive
 * descent over one shared position: Read handles what surrounds the root, and ReadElement calls
 * itself for each child. A step that fails records its reason and returns false, which its callers
 * pass up to Read, where Fail adds the byte position. The functions after the class take the
 * finished tree and return pointers into it or values read from it.
 */
#include "xml_reader.hpp"

#include <charconv>
#include <sstream>

#include "base/cp437.hpp"

namespace orben::test {

// An attribute that is missing gives nullopt, one that is present but empty gives "".
std::optional<std::string> XmlElement::Attribute(const std::string& attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute) return value;
    return std::nullopt;
}

namespace {

// Reads one document and is then used up, since the position never goes back to the start. It
// keeps only a reference, so the text must outlive it.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    XmlDocument Read() {
        XmlDocument document;
        // Runs before any parsing, so the later steps can go byte by byte and rely on valid UTF-8.
        if (!CheckCharacters()) return Fail(document);
        if (Starts("<?xml")) {
            if (!SkipPast("?>")) return Fail(document, "unclosed declaration");
        }
        if (!SkipMisc()) return Fail(document);
        if (!Starts("<")) return Fail(document, "no root element");
        XmlElement root;
        if (!ReadElement(root)) return Fail(document);
        if (!SkipMisc()) return Fail(document);
        // Only blanks, comments and processing instructions may follow the root: "<a/><b/>" stops
        // here at byte 4.
        if (pos_ != text_.size()) return Fail(document, "content after the root element");
        document.root = std::move(root);
        return document;
    }

private:
    XmlDocument Fail(XmlDocument& document, const std::string& reason = {}) {
        // Without a reason given, the one a failed step left through Error stands.
        if (!reason.empty()) error_ = reason;
        document.error = error_ + " at byte " + std::to_string(pos_);
        return document;
    }

    // Returns false so that a caller can record the reason and give up in one statement.
    bool Error(const std::string& reason) {
        error_ = reason;
        return false;
    }

    // Valid UTF-8 throughout, and only the control characters XML allows.
    bool CheckCharacters() {
        for (std::size_t at = 0; at < text_.size();) {
            const std::size_t before = at;
            const auto c = cp437::DecodeUtf8(text_, at);
            if (!c) {
                // Decoding has already moved on, so the position is set back to the start of the
                // offending character for the message.
                pos_ = before;
                return Error("invalid UTF-8");
            }
            if ((*c < 0x20 && *c != '\t' && *c != '\n' && *c != '\r') || *c == 0xFFFE || *c == 0xFFFF) {
                pos_ = before;
                return Error("character not allowed in XML");
            }
        }
        return true;
    }

    // The position may equal the size, where nothing but an empty string matches; beyond it
    // compare would throw.
    bool Starts(std::string_view s) const { return text_.compare(pos_, s.size(), s) == 0; }

    bool SkipPast(std::string_view end) {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string::npos) return false;
        pos_ = found + end.size();
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    // Blanks, comments and processing instructions around the root.
    bool SkipMisc() {
        while (true) {
            SkipSpace();
            if (Starts("<!--")) {
                if (!SkipComment()) return false;
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) return Error("unclosed processing instruction");
            } else {
                return true;
            }
        }
    }

    bool SkipComment() {
        // The search starts after the opening "<!--", so its own dashes cannot close it. The first
        // "--" found must belong to "-->", which refuses "<!-- a -- b -->".
        const std::size_t end = text_.find("--", pos_ + 4);
        if (end == std::string::npos || text_.compare(end, 3, "-->") != 0) return Error("bad comment");
        pos_ = end + 3;
        return true;
    }

    static bool IsNameStart(unsigned char c) {
        // Every byte of a multi-byte character is 0x80 or above, so names with such letters are
        // read whole without decoding.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    }
    static bool IsNameChar(unsigned char c) {
        return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    bool ReadName(std::string& name) {
        if (pos_ >= text_.size() || !IsNameStart(static_cast<unsigned char>(text_[pos_]))) return Error("bad name");
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        name = text_.substr(start, pos_ - start);
        return true;
    }

    // At '&': appends the resolved reference.
    bool ReadReference(std::string& out) {
        const std::size_t end = text_.find(';', pos_);
        // The longest reference needed, "&#x10FFFF;", has its semicolon 9 bytes after the
        // ampersand. The limit stops a stray ampersand from pairing with a semicolon far away.
        if (end == std::string::npos || end - pos_ > 10) return Error("bad reference");
        const std::string name = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const char* first = name.data() + (hex ? 2 : 1);
            const char* last = name.data() + name.size();
            unsigned code = 0;
            const auto [ptr, ec] = std::from_chars(first, last, code, hex ? 16 : 10);
            // An empty number as in "&#x;", trailing characters, zero, values past the Unicode
            // range and surrogates are all refused. "&#x41;" parses "41" as hexadecimal and
            // appends the character 65, an A.
            if (first == last || ec != std::errc{} || ptr != last || code == 0 || code > 0x10FFFF ||
                (code >= 0xD800 && code <= 0xDFFF))
                return Error("bad character reference");
            cp437::AppendUtf8(out, static_cast<char32_t>(code));
        } else {
            return Error("unknown entity &" + name + ";");
        }
        return true;
    }

    bool ReadAttributeValue(std::string& value) {
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return Error("unquoted attribute");
        const char quote = text_[pos_++];
        while (true) {
            if (pos_ >= text_.size()) return Error("unclosed attribute value");
            const char c = text_[pos_];
            // Only the kind of quote that opened the value closes it; the other kind is ordinary
            // text inside.
            if (c == quote) {
                ++pos_;
                return true;
            }
            if (c == '<') return Error("'<' in an attribute value");
            if (c == '&') {
                if (!ReadReference(value)) return false;
            } else {
                value += c;
                ++pos_;
            }
        }
    }

    // Expects the position on '<' and, on success, leaves it just after "/>" or the end tag. Each
    // level of nesting is one more call deep.
    bool ReadElement(XmlElement& element) {
        ++pos_;  // '<'
        if (!ReadName(element.name)) return false;
        while (true) {
            const std::size_t beforeSpace = pos_;
            SkipSpace();
            if (Starts("/>")) {
                pos_ += 2;
                return true;
            }
            if (Starts(">")) {
                ++pos_;
                break;
            }
            // No blank was skipped and the tag does not end here, as in a="1"b="2".
            if (pos_ == beforeSpace) return Error("attributes need a blank between them");
            std::string key, value;
            if (!ReadName(key)) return false;
            SkipSpace();
            if (!Starts("=")) return Error("attribute without '='");
            ++pos_;
            SkipSpace();
            if (!ReadAttributeValue(value)) return false;
            // Refusing the second one keeps keys unique, so Attribute has at most one match to
            // find.
            if (element.Attribute(key)) return Error("attribute " + key + " given twice");
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
        while (true) {  // content
            if (pos_ >= text_.size()) return Error("element " + element.name + " not closed");
            // The longer openings must be tried before the bare "<" further down, which would
            // match them all and take them for a child element.
            if (Starts("</")) {
                pos_ += 2;
                std::string name;
                if (!ReadName(name)) return false;
                if (name != element.name) return Error("</" + name + "> closes <" + element.name + ">");
                SkipSpace();
                if (!Starts(">")) return Error("bad end tag");
                ++pos_;
                return true;
            }
            if (Starts("<!--")) {
                if (!SkipComment()) return false;
            } else if (Starts("<![CDATA[")) {
                const std::size_t end = text_.find("]]>", pos_);
                if (end == std::string::npos) return Error("unclosed CDATA");
                // The 9 is the length of "<![CDATA[". What lies between is copied as it stands, so
                // '&' and '<' have no meaning there.
                element.text += text_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) return Error("unclosed processing instruction");
            } else if (Starts("<")) {
                XmlElement child;
                if (!ReadElement(child)) return false;
                element.children.push_back(std::move(child));
            } else if (text_[pos_] == '&') {
                if (!ReadReference(element.text)) return false;
            } else {
                if (Starts("]]>")) return Error("']]>' in text");
                // All text directly inside an element is joined into one string, and its place
                // among the children is lost: "a<b/>c" gives "ac" and one child.
                element.text += text_[pos_++];
            }
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

XmlDocument ReadXml(const std::string& text) { return Reader(text).Read(); }

// Searches depth first, the element itself before its children, and returns the first match or
// null. The pointer is good only as long as the tree lives unchanged.
const XmlElement* ElementWithId(const XmlElement& element, const std::string& id) {
    if (element.Attribute("id") == id) return &element;
    for (const XmlElement& child : element.children)
        if (const XmlElement* found = ElementWithId(child, id)) return found;
    return nullptr;
}

// Results come in document order, a parent before its descendants, and include matches nested
// inside other matches. They point into the tree passed in.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& element, const std::string& name) {
    std::vector<const XmlElement*> found;
    if (element.name == name) found.push_back(&element);
    for (const XmlElement& child : element.children)
        for (const XmlElement* below : ElementsNamed(child, name)) found.push_back(below);
    return found;
}

std::vector<double> PolylineXs(const XmlElement& polyline) {
    std::vector<double> xs;
    std::istringstream points(polyline.Attribute("points").value_or(""));
    // Points are separated by blanks, with x before the comma: "0,5 10,7" gives 0 and 10. Without
    // the attribute the list is empty; an x that is not a number makes stod throw.
    for (std::string point; points >> point;) xs.push_back(std::stod(point.substr(0, point.find(','))));
    return xs;
}

std::vector<const XmlElement*> ElementsOfClass(const XmlElement& element, const std::string& name) {
    std::vector<const XmlElement*> found;
    // The attribute is compared as a whole, so an element with class "a b" is not found under "a".
    if (element.Attribute("class") == name) found.push_back(&element);
    for (const XmlElement& child : element.children)
        for (const XmlElement* inner : ElementsOfClass(child, name)) found.push_back(inner);
    return found;
}

}  // namespace orben::test
