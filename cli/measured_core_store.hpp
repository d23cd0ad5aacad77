// The measured cores the user stored: one text file per core in the user's
// data folder (platform/user_data_folder.hpp), NAME.core, read into the
// registry of calc/measured_core.hpp at start-up and written whole or not
// at all. The file:
//
//     ORBEN gemessener Kern 1
//     name Bench-43
//     core FT240-43
//     turns 1
//     fixture reflection          (or series, shunt)
//     fixture-nh 0
//     cs-pf 0
//     source /home/dl1abc/sweeps/ft240-43.s1p
//     date 2024-03-05
//     points 2
//     # f_MHz mu_real mu_imag trust
//     1 620.7 18.6 trusted
//     1.5 598.25 30.5 untrusted
//
// UTF-8, one key and its value per line (each key once, in any order),
// then `points N` and exactly N rows rising in frequency; blank lines and
// lines starting with # are skipped; numbers with a point, in the fewest
// digits that read back exactly. Control characters of a source file's
// name are written as ?.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/measured_core.hpp"

namespace orben {

// "NAME.core"
std::string StoredCoreFileName(std::string_view name);
// The file's text.
std::string StoredCoreText(const MeasuredCoreRecord& record);
// The record of a file's text; failing, "Zeile N: what was wrong" in the
// language in use.
Result<MeasuredCoreRecord> ParseStoredCore(std::string_view text);

// The largest stored file read.
inline constexpr std::size_t kStoredCoreSizeLimit = std::size_t{64} * 1024 * 1024;

// A stored file that could not be read or used: its path and why.
struct StoredCoreProblem {
    std::string path;
    std::string reason;
};

// Fills the registry afresh from the data folder's *.core files, in the
// order of their names. A file that cannot be read or used is left out
// and kept as a problem; none of them stops the others.
void LoadMeasuredCores();
// The problems of the last LoadMeasuredCores.
const std::vector<StoredCoreProblem>& MeasuredCoreProblems();
// The data folder the last LoadMeasuredCores looked in; empty where there
// is none.
const std::string& MeasuredCoreFolder();

// Stores a new measured core (record.name and record.date set) and adds it
// to the registry. Refused as CheckMeasuredCore refuses it, where its file
// is there already (one that could not be read), or where there is no data
// folder; a failure to write (exit code 1) leaves no file behind. Gives
// the file's path.
Result<std::string> SaveMeasuredCore(MeasuredCoreRecord record);

// Deletes a stored measured core by its name (as the look-up compares it),
// also one whose file could not be read. Refused for a catalogue core and
// a name that is not stored. Gives the name as stored and the file deleted.
struct RemovedCore {
    std::string name;
    std::string path;
};
Result<RemovedCore> RemoveMeasuredCore(std::string_view name);

}  // namespace orben
