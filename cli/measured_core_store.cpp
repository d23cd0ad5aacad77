/*
 * Keeps the user's measured cores as text files, one per core, in the user data folder.
 * LoadMeasuredCores reads the folder, parses each file and adds the usable ones to the registry
 * that core look-ups use. Saving and removing work on the same static Store, which remembers the
 * folder, the files and the problems of the last load, so a load should come first. StoredCoreText
 * and ParseStoredCore are the two halves of the format and have to change together. A file that
 * cannot be used is reported as a problem and does not stop the others.
 */
#include "cli/measured_core_store.hpp"

#include <cmath>
#include <optional>

#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "base/number_grammar.hpp"
#include "platform/config_files.hpp"
#include "platform/user_data_folder.hpp"
#include "texts/measure_texts.hpp"

namespace orben {
namespace {

using namespace measure_texts;

// This line and the words below are part of the file format and are compared exactly; they are not
// translated, and changing one makes the files already stored unreadable.
constexpr std::string_view kHeader = "ORBEN gemessener Kern 1";
constexpr std::string_view kExtension = ".core";
constexpr std::string_view kTrusted = "trusted";
constexpr std::string_view kUntrusted = "untrusted";

// What the last load found: the folder, each core's file, the problems.
struct Store {
    std::string folder;
    struct File {
        std::string name;  // the core's, or the file's stem where it could not be read
        std::string path;
    };
    // Holds files that failed to load as well, so that their names count as taken and they can be
    // removed.
    std::vector<File> files;
    std::vector<StoredCoreProblem> problems;
};

Store& State() {
    static Store store;
    return store;
}

std::string_view FixtureWord(Fixture fixture) {
    switch (fixture) {
        case Fixture::SeriesThrough: return "series";
        case Fixture::ShuntThrough: return "shunt";
        // Leaves the switch for the shared return below; without a default label a compiler can
        // warn when a new Fixture is not handled.
        case Fixture::Reflection: break;
    }
    return "reflection";
}

std::optional<Fixture> FixtureOfWord(std::string_view word) {
    // Searches by way of FixtureWord, so each word is spelled in one place. A new Fixture must be
    // added to this list too, or files that carry it will not read back.
    for (const Fixture f : {Fixture::Reflection, Fixture::SeriesThrough, Fixture::ShuntThrough})
        if (FixtureWord(f) == word) return f;
    return std::nullopt;
}

std::string Number(double value) { return ShortestText(value); }

std::optional<double> ReadNumber(std::string_view word) {
    std::string text(word);
    // Brings the exponent to a capital letter before parsing, so "1e-05" and "1E-05" are read
    // alike.
    for (char& c : text)
        if (c == 'e') c = 'E';
    const std::optional<double> value = text.empty() || text.front() == ' ' ? std::nullopt : ParseNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The words of a line, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into line and last only as long as its text; ParseStoredCore also relies
    // on this to work out where a key ends.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // At the last word the search finds nothing and returns npos, which min turns into the end
        // of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool IsDate(std::string_view text) {
    // Tests the form alone, four, two and two digits with hyphens at positions 4 and 7, not
    // whether the calendar has such a day.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

bool EndsWithExtension(std::string_view file) {
    // A file called just ".core" has no stem and is not taken for a stored core.
    if (file.size() <= kExtension.size()) return false;
    return LabelKeyOf(file.substr(file.size() - kExtension.size())) == kExtension;
}

// Call it only after EndsWithExtension has agreed: for a name shorter than the extension the
// subtraction would wrap around.
std::string StemOf(std::string_view file) { return std::string(file.substr(0, file.size() - kExtension.size())); }

// The pointer leads into State().files and is invalid once an entry is added or erased. Names are
// compared by their label key, so two spellings with one key count as the same core.
const Store::File* StoredFileNamed(std::string_view name) {
    const std::string key = LabelKeyOf(name);
    for (const Store::File& file : State().files)
        if (LabelKeyOf(file.name) == key) return &file;
    return nullptr;
}

Failure NoFolder() { return Failure{std::string(Tr(kNoDataFolder))}; }

}  // namespace

// ---------------------------------------------------------------- the format

std::string StoredCoreFileName(std::string_view name) { return std::string(name) + std::string(kExtension); }

std::string StoredCoreText(const MeasuredCoreRecord& record) {
    std::string source = record.sourceFile;
    // A line break in the path would start a new line in the file and spoil it, so control
    // characters become "?". The cast matters where char is signed: the bytes of a UTF-8 letter
    // would be negative, fall below 0x20 and be replaced too.
    for (char& c : source)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    std::string text;
    text.reserve(64 * record.samples.size() + 256);
    text += kHeader;
    text += "\nname " + record.name;
    text += "\ncore " + record.baseCore;
    text += "\nturns " + std::to_string(record.turns);
    text += "\nfixture " + std::string(FixtureWord(record.fixture));
    text += "\nfixture-nh " + Number(record.fixtureNh);
    text += "\ncs-pf " + Number(record.capacitancePf);
    text += "\nsource " + source;
    text += "\ndate " + record.date;
    // The count has to come after the other entries, because the parser takes every line that
    // follows it as a point.
    text += "\npoints " + std::to_string(record.samples.size());
    text += "\n# f_MHz mu_real mu_imag trust\n";
    for (const MeasuredSample& s : record.samples) {
        text += Number(s.frequencyMhz);
        text += ' ';
        text += Number(s.mu.real);
        text += ' ';
        text += Number(s.mu.imag);
        text += ' ';
        text += s.trusted ? kTrusted : kUntrusted;
        text += '\n';
    }
    return text;
}

Result<MeasuredCoreRecord> ParseStoredCore(std::string_view text) {
    MeasuredCoreRecord record;
    std::vector<std::string> seen;
    // Serves as the count and as the state of the reader: once it is set, each further line that
    // is not blank or a comment must be a point.
    std::optional<std::size_t> points;
    std::size_t lineNumber = 0;
    bool headerRead = false;
    const auto fail = [&](const std::string& what) {
        return Failure{Filled(Tr(kStoredLine), {std::to_string(lineNumber), what})};
    };
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The line break goes with the line; min covers a last line without one, where end + 1
        // would pass the end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // Removed before the header is compared, so a file saved with CRLF line ends reads as
        // well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!headerRead) {
            if (line != kHeader)
                return fail(Filled(Tr(kNotStoredCore), {kHeader}));
            headerRead = true;
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        // Blank lines and comments are allowed after the header only, but they count in
        // lineNumber, so messages match what an editor shows.
        if (words.empty() || words.front().front() == '#') continue;
        if (points) {
            // With a count of 3 the fourth point fails here, at its own line; too few points can
            // be noticed only at the end.
            if (record.samples.size() == *points)
                return fail(Filled(Tr(kMorePoints), {std::to_string(*points)}));
            if (words.size() != 4) return fail(std::string(Tr(kPointFields)));
            const auto f = ReadNumber(words[0]);
            const auto real = ReadNumber(words[1]);
            const auto imag = ReadNumber(words[2]);
            if (!f || !real || !imag) return fail(Filled(Tr(kNotNumbers), {line}));
            if (words[3] != kTrusted && words[3] != kUntrusted) return fail(Filled(Tr(kNeitherTrusted), {words[3]}));
            if (!(*f > 0)) return fail(std::string(Tr(kFrequencyAboveZero)));
            // Each frequency must be above the one before, so a repeated frequency is refused as
            // well.
            if (!record.samples.empty() && !(*f > record.samples.back().frequencyMhz))
                return fail(std::string(Tr(kFrequencyDoesNotRise)));
            record.samples.push_back({*f, {*real, *imag}, words[3] == kTrusted});
            continue;
        }
        // A key from the line's start, its value after the blanks that follow.
        const std::string key(words.front());
        // The first word is a view into line, so the difference of the pointers is the key's
        // offset. From "name  My core" this leaves "  My core", and trimming gives "My core" with
        // its inner blank kept, which the split words would have lost.
        std::string_view value = line.substr(static_cast<std::size_t>(words.front().data() - line.data()) + key.size());
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        // For an empty value npos + 1 wraps to 0, so nothing is removed.
        value.remove_suffix(value.size() - std::min(value.find_last_not_of(" \t\r") + 1, value.size()));
        for (const std::string& k : seen)
            if (k == key) return fail(Filled(Tr(kKeyTwice), {key}));
        seen.push_back(key);
        // Exactly one word may follow the key, and it must be a finite number that is not
        // negative.
        const auto number = [&]() -> Result<double> {
            const auto v = words.size() == 2 ? ReadNumber(words[1]) : std::nullopt;
            if (!v || *v < 0) return fail(Filled(Tr(kNeedsNumber), {key}));
            return *v;
        };
        if (key == "name") {
            record.name = std::string(value);
        } else if (key == "core") {
            record.baseCore = std::string(value);
        } else if (key == "source") {
            record.sourceFile = std::string(value);
        } else if (key == "date") {
            if (!IsDate(value)) return fail(std::string(Tr(kDateForm)));
            record.date = std::string(value);
        } else if (key == "fixture") {
            const auto fixture = words.size() == 2 ? FixtureOfWord(words[1]) : std::nullopt;
            if (!fixture) return fail(std::string(Tr(kFixtureWords)));
            record.fixture = *fixture;
        } else if (key == "turns" || key == "fixture-nh" || key == "cs-pf" || key == "points") {
            const Result<double> v = number();
            if (!v) return v.failure();
            if (key == "fixture-nh") {
                record.fixtureNh = *v;
            } else if (key == "cs-pf") {
                record.capacitancePf = *v;
            } else {
                // The limit of 1e9 keeps the cast to int below in range. Turns start at 1, while
                // points may be 0.
                if (*v != std::floor(*v) || *v > 1e9 || (key == "turns" && *v < 1))
                    return fail(Filled(Tr(kNeedsWholeNumber), {key}) +
                                (key == "turns" ? std::string(Tr(kFromOne)) : std::string()));
                if (key == "turns")
                    record.turns = static_cast<int>(*v);
                else
                    points = static_cast<std::size_t>(*v);
            }
        } else {
            // An unknown key is an error, so a misspelt entry is named where it stands and not
            // just reported as missing at the end.
            return fail(Filled(Tr(kUnknownEntry), {key}));
        }
    }
    const auto atEnd = [](const std::string& what) { return Failure{Filled(Tr(kAtEnd), {what})}; };
    if (!headerRead) return atEnd(std::string(Tr(kFileEmpty)));
    // Every entry is required, so no default of the record can pass for a measured value.
    for (const char* key : {"name", "core", "turns", "fixture", "fixture-nh", "cs-pf", "source", "date", "points"}) {
        bool found = false;
        for (const std::string& k : seen) found = found || k == key;
        if (!found) return atEnd(Filled(Tr(kEntryMissing), {key}));
    }
    // points has a value here: the loop above insists on the key, and a count that could not be
    // read has already returned.
    if (record.samples.size() != *points)
        return atEnd(
            Filled(Tr(kPointsNamed), {std::to_string(*points), std::to_string(record.samples.size())}));
    return record;
}

// ---------------------------------------------------------------- the folder

void LoadMeasuredCores() {
    Store& store = State();
    // Store and registry are both emptied before the folder is looked up, so a second load adds no
    // core twice and a missing folder leaves no cores from before.
    store = Store{};
    ClearMeasuredCores();
    store.folder = UserDataFolder();
    if (store.folder.empty()) return;
    const FolderListing listing = FilesIn(store.folder);
    if (listing.error != 0) {
        // A folder that does not exist is normal until the first core is saved, so ENOENT is not
        // reported.
        if (listing.error != ENOENT) store.problems.push_back({store.folder, FileErrorText(listing.error)});
        return;
    }
    for (const std::string& file : listing.files) {
        if (!EndsWithExtension(file)) continue;
        const std::string path = InFolder(store.folder, file);
        // Known by its file's name until it reads, so that --remove finds it.
        store.files.push_back({StemOf(file), path});
        const FileContents contents = ReadWholeFile(path, kStoredCoreSizeLimit);
        if (contents.outcome != ReadOutcome::Read) {
            // The shift turns bytes into units of 1048576 for the message, so a limit of 2097152
            // would be shown as 2.
            store.problems.push_back({path, contents.outcome == ReadOutcome::TooLarge
                                                ? Filled(Tr(kLargerThan), {std::to_string(kStoredCoreSizeLimit >> 20)})
                                                : FileErrorText(contents.error)});
            continue;
        }
        Result<MeasuredCoreRecord> record = ParseStoredCore(contents.bytes);
        if (!record) {
            store.problems.push_back({path, record.failure().message});
            continue;
        }
        // Copied first, because the record is moved into the registry on the next line.
        const std::string name = record->name;
        if (const Outcome added = AddMeasuredCore(std::move(record).value()); !added) {
            store.problems.push_back({path, added.failure().message});
            continue;
        }
        // The last entry is the one added for this file in the same pass. The core's own name
        // replaces the stem, as the two differ where the file was renamed; a core that was refused
        // keeps the stem.
        store.files.back().name = name;
    }
}

const std::vector<StoredCoreProblem>& MeasuredCoreProblems() { return State().problems; }

const std::string& MeasuredCoreFolder() { return State().folder; }

Result<std::string> SaveMeasuredCore(MeasuredCoreRecord record) {
    if (const Outcome usable = CheckMeasuredCore(record); !usable) return usable.failure();
    Store& store = State();
    // Asked for again where the last load found no folder or no load has run.
    if (store.folder.empty()) store.folder = UserDataFolder();
    if (store.folder.empty()) return NoFolder();
    const std::string path = InFolder(store.folder, StoredCoreFileName(record.name));
    // An existing core is never replaced. The list catches names with the same key, and the look
    // at the disk catches a file that was not there at the last load.
    if (StoredFileNamed(record.name) != nullptr || RegularFileSize(path))
        return Failure{Filled(Tr(kUnreadableThere), {path, record.name})};
    // The folder is made only after the checks above, so a refused save creates nothing.
    if (const int error = MakeFolders(store.folder); error != 0)
        return Failure{Filled(Tr(kCannotMakeFolder), {store.folder, FileErrorText(error)}), kExitFailure};
    if (const int error = WriteFileWhole(path, StoredCoreText(record)); error != 0)
        return Failure{Filled(Tr(kCannotWrite), {path, FileErrorText(error)}), kExitFailure};
    // Entered before the record is moved away, and before the registry can refuse it, so the file
    // just written can be found and removed in either case.
    store.files.push_back({record.name, path});
    if (const Outcome added = AddMeasuredCore(std::move(record)); !added) return added.failure();
    return path;
}

Result<RemovedCore> RemoveMeasuredCore(std::string_view name) {
    // Catalogue cores are not files and cannot be deleted; testing them first gives a clearer
    // message than "not stored".
    if (const ToroidCore* core = FindCatalogueToroid(name))
        return Failure{Filled(Tr(kCatalogueCore), {name, core->name})};
    const Store::File* file = StoredFileNamed(name);
    if (file == nullptr) {
        // The message lists the known names, including the stems of files that could not be
        // loaded, since those can be removed too.
        std::string stored;
        for (const Store::File& f : State().files) stored += (stored.empty() ? "" : ", ") + f.name;
        return Failure{Filled(Tr(kNotStored), {name, stored.empty() ? std::string(Tr(kNoneStored))
                                                                    : Filled(Tr(kStoredNames), {stored})})};
    }
    // A copy, because file points into the list that the erase below changes.
    RemovedCore removed{file->name, file->path};
    // On failure the entry stays in the list, so it still matches the folder and the removal can
    // be tried again.
    if (const int error = RemoveFile(removed.path); error != 0)
        return Failure{Filled(Tr(kCannotDelete), {removed.path, FileErrorText(error)}), kExitFailure};
    // The registry forgets it with the next load; this run goes on with it
    // gone from the files.
    std::erase_if(State().files, [&](const Store::File& f) { return f.path == removed.path; });
    return removed;
}

}  // namespace orben
