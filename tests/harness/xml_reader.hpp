// A small strict XML reader for checking the documents the program writes:
// it refuses anything that is not well-formed and gives back the elements.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orben::test {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // values with references resolved
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, resolved

    // The attribute's value, or nullopt.
    std::optional<std::string> Attribute(const std::string& attribute) const;
};

struct XmlDocument {
    std::optional<XmlElement> root;
    std::string error;  // non-empty when the text is not well-formed
};

XmlDocument ReadXml(const std::string& text);

// The element or one below it whose id is `id`, the first in document order; nullptr if none.
const XmlElement* ElementWithId(const XmlElement& element, const std::string& id);
// The element and every one below it named `name`, in document order.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& element, const std::string& name);
// The x of each point of an SVG polyline ("x,y x,y ..."), in order.
std::vector<double> PolylineXs(const XmlElement& polyline);
// Every element, the given one and those below it, of that class, in document order.
std::vector<const XmlElement*> ElementsOfClass(const XmlElement& element, const std::string& name);

}  // namespace orben::test
