/*
 * Rebuilds an 80 x 25 grid of cells from an SVG by replaying its elements in document order.
 * Rectangles set the colours at sampled points, where a later one covers an earlier one as it
 * would when drawn, and texts put one character into each cell. The first problem met stores an
 * error and ends the reading, so the cells are complete only when the error is empty. Only direct
 * children of the root are looked at, and elements other than rectangles and texts are passed
 * over.
 */
#include "picture_reader.hpp"

#include <charconv>

#include "scenario.hpp"

namespace orben::test {
namespace {

// The whole value must be a number: "12px" fails as a missing attribute does. A missing one leaves
// `out` as it was, which callers use for defaults.
bool Number(const XmlElement& element, const char* name, int& out) {
    const auto value = element.Attribute(name);
    if (!value) return false;
    const auto [ptr, ec] = std::from_chars(value->data(), value->data() + value->size(), out);
    return ec == std::errc{} && ptr == value->data() + value->size();
}

bool Blinks(const XmlElement& element) { return element.Attribute("class").value_or("") == "k"; }

}  // namespace

Picture ReadPicture(const std::string& svg) {
    Picture picture;
    const XmlDocument document = ReadXml(svg);
    if (!document.error.empty()) {
        picture.error = document.error;
        return picture;
    }
    const XmlElement& root = *document.root;
    int width = 0, height = 0;
    // The size must divide evenly into cells, as the cell size is taken from it: 640 x 400 gives
    // cells of 8 x 16.
    if (root.name != "svg" || root.Attribute("xmlns") != "http://www.w3.org/2000/svg" ||
        !Number(root, "width", width) || !Number(root, "height", height) || width % 80 != 0 || height % 25 != 0) {
        picture.error = "not an 80 x 25 svg";
        return picture;
    }
    const int cellWidth = width / 80;
    const int cellHeight = height / 25;

    for (const XmlElement& element : root.children) {
        if (element.name == "rect") {
            ++picture.rects;
            int x = 0, y = 0, w = 0, h = 0;
            const auto fill = element.Attribute("fill");
            // A rectangle may leave out x or y, which then stay 0; an attribute that is present
            // but unreadable is an error.
            if (!Number(element, "x", x) && element.Attribute("x")) picture.error = "bad rect x";
            if (!Number(element, "y", y) && element.Attribute("y")) picture.error = "bad rect y";
            if (!Number(element, "width", w) || !Number(element, "height", h) || !fill) picture.error = "bad rect";
            if (!picture.error.empty()) return picture;
            for (int row = 0; row < 25; ++row)
                for (int column = 0; column < 80; ++column)
                    for (int point = 0; point < 4; ++point) {
                        // Quarter points, doubled to stay in whole numbers.
                        const int px = 2 * column * cellWidth + (point % 2 == 0 ? 1 : 3) * cellWidth / 2;
                        const int py = 2 * row * cellHeight + (point < 2 ? 1 : 3) * cellHeight / 2;
                        // Left and top edges belong to the rectangle, right and bottom ones do
                        // not, so two that touch never claim the same point.
                        if (px >= 2 * x && px < 2 * (x + w) && py >= 2 * y && py < 2 * (y + h)) {
                            PictureCell& cell = picture.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                            cell.fill[static_cast<std::size_t>(point)] = *fill;
                            cell.fillBlinks[static_cast<std::size_t>(point)] = Blinks(element);
                        }
                    }
        } else if (element.name == "text") {
            ++picture.texts;
            int x = 0, y = 0, length = 0;
            const auto fill = element.Attribute("fill");
            if (!Number(element, "x", x) || !Number(element, "y", y) || !Number(element, "textLength", length) ||
                !fill || x % cellWidth != 0) {
                picture.error = "bad text";
                return picture;
            }
            const std::u32string characters = DecodeUtf8(element.text);
            // The y of a text is its baseline, which lies inside the row: with cells 16 high, y =
            // 28 gives row 1, counted from 0.
            const int row = y / cellHeight;
            const int first = x / cellWidth;
            // The declared length must match the cells taken: 5 characters in cells 8 wide need a
            // textLength of 40.
            if (length != static_cast<int>(characters.size()) * cellWidth || row >= 25 ||
                first + static_cast<int>(characters.size()) > 80) {
                picture.error = "text does not fit its cells: " + element.text;
                return picture;
            }
            for (std::size_t i = 0; i < characters.size(); ++i) {
                // Blanks draw nothing, so a text may pass over a cell that another one fills; only
                // two visible characters in a cell are an error.
                if (characters[i] == U' ') continue;
                PictureCell& cell = picture.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(first) + i];
                if (cell.character != U' ') {
                    picture.error = "two characters in one cell";
                    return picture;
                }
                cell.character = characters[i];
                cell.textFill = *fill;
                cell.textBlinks = Blinks(element);
            }
        }
    }
    return picture;
}

}  // namespace orben::test
