/*
 * The constructor walks the text once, character by character, and sorts the records into a
 * header, data rows and their starting lines, the last two kept in step by index. Field looks a
 * column up by name in the header, and Number builds on Field.
 */
#include "csv_table.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orben::test {

CsvTable::CsvTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::vector<std::string> record(1);
    std::size_t line = 1;
    std::size_t recordLine = 1;
    bool quoted = false;
    const auto finish = [&] {
        if (record.size() > 1 || !record[0].empty()) {
            if (header_.empty()) {
                header_ = record;
            } else {
                rows_.push_back(record);
                lines_.push_back(recordLine);
            }
        }
        record.assign(1, std::string());
        // The line break has already been counted here, so this is the line of the next record.
        recordLine = line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') ++line;
        if (quoted) {
            // A doubled quote stands for one: "a ""b""" becomes a "b".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                record.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.emplace_back();
        } else if (c == '\n') {
            finish();
        } else {
            record.back() += c;
        }
    }
    // Takes in a last record without a line break; after a final line break there is only an empty
    // one, which is dropped.
    finish();
}

std::string CsvTable::Field(std::size_t row, const std::string& column) const {
    const auto at = std::find(header_.begin(), header_.end(), column);
    if (at == header_.end() || row >= rows_.size()) return "<no column " + column + ">";
    const auto index = static_cast<std::size_t>(at - header_.begin());
    // A row shorter than the header gives an empty field.
    return index < rows_[row].size() ? rows_[row][index] : std::string();
}

std::optional<double> CsvTable::Number(std::size_t row, const std::string& column) const {
    const std::string text = Field(row, column);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up, so "12 mm" throws. So does a missing column, whose
    // placeholder text is no number.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a number: '" + text + "' in " + column);
    return value;
}

}  // namespace orben::test
