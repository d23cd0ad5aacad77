/*
 * Turns printed tables into cells and compares them with what a page shows. TablesOf collects the
 * tables and Cell looks one value up in them; AsShown splits a screen row and the matching cells
 * into two word lists. SameToTheirDigits compares two figures as numbers, allowing for the
 * rounding that their printed digits imply.
 */
#include "transformer_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "page_checks.hpp"

namespace orben::test {

namespace {

// A figure as printed and half a unit of its last digit.
struct Printed {
    double value;
    double halfUnit;
};

// The whole text must be a number, otherwise nothing is returned. "1.24" has two decimals and so a
// half unit of 0.005; "468" has 0.5.
std::optional<Printed> ReadPrinted(std::string_view text) {
    Printed printed{0, 0};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), printed.value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    printed.halfUnit = 0.5 * std::pow(10.0, -decimals);
    return printed;
}

}  // namespace

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // After the last word this is npos, from which the next search finds nothing, so the loop
        // ends.
        at = end;
    }
    return words;
}

std::vector<TextTable> TablesOf(const std::vector<std::string>& lines) {
    std::vector<TextTable> tables;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("Band  ")) continue;
        TextTable& table = tables.emplace_back();
        table.headings = TextCells(lines[i]);
        for (++i; i < lines.size(); ++i) {
            std::vector<std::string> cells = TextCells(lines[i]);
            // A line with another number of cells than the heading ends the table.
            if (cells.size() != table.headings.size()) break;
            table.rows.push_back(std::move(cells));
        }
    }
    return tables;
}

std::string TextTable::Cell(const std::string& band, const std::string& heading) const {
    const auto column = std::find(headings.begin(), headings.end(), heading);
    if (column == headings.end()) {
        ADD_FAILURE() << "no column " << heading;
        return "";
    }
    for (const auto& row : rows)
        if (row.front() == band) return row[static_cast<std::size_t>(column - headings.begin())];
    ADD_FAILURE() << "no row " << band;
    return "";
}

ShownWords AsShown(const std::string& screenRow, const std::vector<std::string>& textCells, bool lastIsVerdict) {
    ShownWords words{WordsOf(screenRow), {}};
    for (std::size_t i = 0; i < textCells.size(); ++i) {
        std::vector<std::string> cell = WordsOf(textCells[i]);
        // Only the verdict's first word is kept, and the screen's words are cut to the same count
        // below.
        if (lastIsVerdict && i + 1 == textCells.size() && !cell.empty()) cell.resize(1);
        for (std::string& word : cell) words.text.push_back(std::move(word));
    }
    if (lastIsVerdict && words.screen.size() > words.text.size()) words.screen.resize(words.text.size());
    return words;
}

bool SameToTheirDigits(const std::string& a, const std::string& b) {
    const auto x = ReadPrinted(a);
    const auto y = ReadPrinted(b);
    // Text that is not a figure must match exactly.
    if (!x || !y) return a == b;
    // The small factor absorbs binary rounding at the limit: "1.2" and "1.3" differ by 0.1, just
    // the sum of their half units.
    return std::fabs(x->value - y->value) <= (x->halfUnit + y->halfUnit) * (1 + 1e-9);
}

}  // namespace orben::test
