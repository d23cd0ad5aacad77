// A row of a column model as a JSON object: the check's, the choke's and
// the transformer's rows are written alike. Each column gives its member; its
// cell's value is the cell's own JSON where it has one, else its figure,
// else its words, else null.
#pragma once

#include <span>
#include <string>

#include "base/json.hpp"

namespace orben {

template <class Column, class Row>
std::string ColumnsRowJson(std::span<const Column> columns, const Row& row) {
    JsonObject json;
    for (const Column& column : columns) {
        const auto cell = column.cell(row);
        if (!cell.json.empty())
            json.Raw(column.key, cell.json);
        else if (cell.figure)
            json.Number(column.key, *cell.figure);
        else if (!cell.word.empty())
            json.String(column.key, cell.word);
        else
            json.Null(column.key);
    }
    return json.Text();
}

}  // namespace orben
