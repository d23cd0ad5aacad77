// Reads an SVG picture of the screen back into cells: the colour at four
// points of each cell (from its rectangles) and the character drawn there
// (from its texts), so tests can compare a picture with the screen it shows.
#pragma once

#include <array>
#include <string>

#include "xml_reader.hpp"

namespace orben::test {

struct PictureCell {
    // Fill at the quarter points: top left, top right, bottom left, bottom right.
    std::array<std::string, 4> fill;
    std::array<bool, 4> fillBlinks{};
    char32_t character = U' ';
    std::string textFill;  // for a character other than a blank
    bool textBlinks = false;
};

struct Picture {
    std::string error;  // non-empty: not well-formed or not a screen picture
    std::array<std::array<PictureCell, 80>, 25> cells{};
    int rects = 0;
    int texts = 0;

    const PictureCell& At(int column, int row) const {
        return cells.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
    }
};

Picture ReadPicture(const std::string& svg);

}  // namespace orben::test
