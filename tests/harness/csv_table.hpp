// A CSV file read as a table of text fields by column name, for tests that
// hold compiled-in data against the files it is built from.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orben::test {

class CsvTable {
public:
    // The whole file: a quoted field may hold commas, doubled quotes and
    // line breaks; CR LF counts as LF. A missing file gives no rows.
    explicit CsvTable(const std::filesystem::path& file);

    std::size_t size() const { return rows_.size(); }
    // Field `column` of data row `row` (from 0, after the header); a column
    // the header lacks gives "<no column NAME>".
    std::string Field(std::size_t row, const std::string& column) const;
    // The field as a number (std::from_chars), none where it is empty.
    std::optional<double> Number(std::size_t row, const std::string& column) const;
    // The file line a data row starts on, for messages.
    std::size_t Line(std::size_t row) const { return lines_[row]; }

private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::size_t> lines_;
};

}  // namespace orben::test
