/*
 * Lays out rows in two passes, since a column's width is known only after every row has been
 * measured; no row may have more cells than align has entries.
 */
#include "report/text_table.hpp"

#include <algorithm>

#include "report/forms.hpp"

namespace orben {

std::vector<std::string> AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                                        const std::vector<Align>& align) {
    std::vector<std::size_t> widths(align.size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TextWidth(row[c]));
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            line += align[c] == Align::Right ? RightAligned(row[c], widths[c]) : LeftAligned(row[c], widths[c]);
        }
        // For a line of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace orben
