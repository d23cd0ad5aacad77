/*
 * Runs the measurement command from its words to its exit code, and the parts of the cores command
 * that deal with measured cores. RunMeasureCommand reads the setup from the options, then the
 * sweep file, computes the permeability points and gathers everything in one MeasurementReport.
 * The picture, the stored core and the printed text or JSON are all made from those points. The
 * list and remove functions work on the cores and files that the store has loaded beforehand. Each
 * failure becomes a prefixed line on err and an exit code.
 */
#include "cli/measure_command.hpp"

#include <cerrno>

#include "base/exit_codes.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "cli/command_options.hpp"
#include "cli/measured_core_store.hpp"
#include "platform/config_files.hpp"
#include "platform/user_data_folder.hpp"
#include "platform/wall_clock.hpp"
#include "report/measure_report.hpp"
#include "texts/measure_texts.hpp"

namespace orben {

namespace {

using namespace measure_texts;

constexpr std::string_view kPrefix = "orben measure: ";

constexpr NumberRule kTurnsRule{{1, 1000}, true};
constexpr NumberRule kFixtureRule{{0, 100000}};     // nH
constexpr NumberRule kCapacitanceRule{{0, 10000}};  // pF

// The usage is passed only where the shape of the command line is wrong; a bad value or file gets
// its message alone.
int Fail(std::ostream& err, const Failure& failure, std::string_view usage = {}) {
    err << kPrefix << failure.message << '\n';
    if (!usage.empty()) err << usage << '\n';
    return failure.exitCode;
}

// A catalogue core by name; the measurement needs the core's geometry.
Result<const ToroidCore*> ReadCatalogueCore(const std::string& name) {
    // The catalogue is asked first. A measured core is refused with the name of its base core, so
    // that the user can measure on that one instead.
    if (const ToroidCore* core = FindCatalogueToroid(name)) return core;
    if (const ToroidCore* measured = FindMeasuredToroid(name))
        return Failure{Filled(Tr(kMeasuredBaseCore), {name, BaseCoreOf(*measured).name})};
    std::string near;
    for (const std::string_view candidate : NearestToroidNames(name)) {
        // The suggestions may include measured cores, which this command would refuse in turn, so
        // only catalogue names are offered.
        if (FindCatalogueToroid(candidate) == nullptr) continue;
        near += (near.empty() ? "" : ", ") + std::string(candidate);
    }
    return Failure{Filled(Tr(kCoreNotInCatalogue), {name, near})};
}

// The setup from the options, the file aside.
Result<MeasurementSetup> ReadSetup(const CommandOptions& options) {
    const auto core = options.Value("core");
    if (!core) return Failure{std::string(Tr(kCoreMissing))};
    const auto turns = options.Value("turns");
    if (!turns) return Failure{std::string(Tr(kTurnsMissing))};
    const Result<const ToroidCore*> found = ReadCatalogueCore(*core);
    if (!found) return found.failure();
    // Options that are not given leave the defaults of MeasurementSetup in place.
    MeasurementSetup setup;
    setup.core = *found;
    const Result<double> n = ReadLimitedNumber("turns", *turns, kTurnsRule);
    if (!n) return n.failure();
    // The rule has limited the value to 1 to 1000, so it fits an int.
    setup.turns = static_cast<int>(*n);
    if (const auto fixture = options.Value("fixture")) {
        if (*fixture == "series")
            setup.fixture = Fixture::SeriesThrough;
        else if (*fixture == "shunt")
            setup.fixture = Fixture::ShuntThrough;
        else
            return Failure{Filled(Tr(kBadFixture), {*fixture})};
    }
    // Each entry ties an option to the field it fills and to its limits; the pointers write
    // straight into setup, so a further numeric option needs just another entry.
    for (const auto& [name, into, rule] : {std::tuple{"fixture-nh", &setup.fixtureNh, kFixtureRule},
                                           std::tuple{"cs", &setup.capacitancePf, kCapacitanceRule}}) {
        const auto text = options.Value(name);
        if (!text) continue;
        const Result<double> value = ReadLimitedNumber(name, *text, rule);
        if (!value) return value.failure();
        *into = *value;
    }
    if (const auto svg = options.Value("svg"); svg && svg->empty()) return Failure{std::string(Tr(kSvgNeedsFile))};
    // The name and the material are checked before the sweep is read, so a --save refused on these
    // grounds leaves no picture behind. SaveMeasuredCore can still fail later, for example on a
    // name already in use.
    if (const auto save = options.Value("save")) {
        if (const Outcome named = CheckMeasuredName(*save); !named)
            return Failure{"--save: " + named.failure().message};
        if (setup.core->kind == MaterialKind::IronPowder)
            return Failure{Filled(Tr(kIronPowderNotStored), {setup.core->name})};
    }
    return setup;
}

// The file's bytes, refused before reading where it is larger than the
// reader takes.
Result<std::string> ReadSweepFile(const std::string& file) {
    const auto tooLarge = [&](std::size_t size) {
        TouchstoneError error;
        error.problem = TouchstoneProblem::TooLarge;
        error.expected = kTouchstoneSizeLimit;
        error.found = size;
        return Failure{TouchstoneFailureText(file, error)};
    };
    // This check spares reading a file that is known to be too large. The limit passed to
    // ReadWholeFile covers a path whose size is not reported, or a file that grows in between.
    if (const auto size = RegularFileSize(file); size && *size > kTouchstoneSizeLimit)
        return tooLarge(static_cast<std::size_t>(*size));
    FileContents contents = ReadWholeFile(file, kTouchstoneSizeLimit);
    switch (contents.outcome) {
        case ReadOutcome::Read: break;
        case ReadOutcome::Failed: return Failure{Filled(Tr(kCannotRead), {file, FileErrorText(contents.error)})};
        case ReadOutcome::Directory: return Failure{Filled(Tr(kIsDirectory), {file})};
        // The real size is not known here, so the smallest size over the limit stands in the
        // message.
        case ReadOutcome::TooLarge: return tooLarge(kTouchstoneSizeLimit + 1);
    }
    // A member is not moved implicitly on return; without std::move the whole file would be
    // copied.
    return std::move(contents.bytes);
}

std::string Today() {
    // Month and day are padded to two digits because IsDate in the store accepts only the
    // ten-character form, such as 2024-03-07.
    const WallClock now = RealLocalTime();
    return std::to_string(now.year) + "-" + FormatTwoDigits(now.month) + "-" + FormatTwoDigits(now.day);
}

}  // namespace

std::string_view MeasureCommandUsage() { return Tr(kUsage); }

int RunMeasureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string_view usage = MeasureCommandUsage();
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << usage << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    if (args.empty() || args[0].starts_with("--"))
        return Fail(err, {std::string(Tr(kWhichFile))}, usage);
    // The file has to be the first word; everything after it is parsed as options.
    const std::string& file = args[0];
    const auto options = CommandOptions::Read({args.begin() + 1, args.end()}, {{"core", true},
                                                                               {"turns", true},
                                                                               {"fixture", true},
                                                                               {"fixture-nh", true},
                                                                               {"cs", true},
                                                                               {"save", true},
                                                                               {"json", false},
                                                                               {"svg", true}});
    if (!options) return Fail(err, options.failure(), usage);
    if (options->help()) {
        out << usage << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    // The options are settled before the file is opened, so a bad value is reported without
    // reading the sweep.
    const Result<MeasurementSetup> setup = ReadSetup(*options);
    if (!setup) return Fail(err, setup.failure());

    const Result<std::string> bytes = ReadSweepFile(file);
    if (!bytes) return Fail(err, bytes.failure());
    // The number of ports is derived from the file's name, not from its contents.
    const TouchstoneResult data = ParseTouchstone(*bytes, {TouchstonePortsOfName(file)});
    if (!data) return Fail(err, {TouchstoneFailureText(file, data.failure())});
    Result<std::vector<MeasuredPoint>> points = MeasurePermeability(*data, *setup);
    if (!points) return Fail(err, {file + ": " + points.failure().message});

    MeasurementReport report;
    report.file = file;
    // The report only points to the parsed data, so data must outlive every use of report below.
    report.data = &*data;
    report.setup = *setup;
    // From here on points is moved from; the picture, the record and the output have to use
    // report.points.
    report.points = std::move(points).value();

    // Picture and core are written before anything is printed, so a failure there leaves out
    // empty. The picture comes first: if it cannot be written, no core is stored.
    if (const auto svg = options->Value("svg")) {
        if (const int error = WriteFileWhole(*svg, MeasurementPicture(report)); error != 0)
            return Fail(err, {Filled(Tr(kCannotWritePicture), {*svg, FileErrorText(error)}), kExitFailure});
    }
    if (const auto name = options->Value("save")) {
        MeasuredCoreRecord record = RecordOf(*setup, report.points);
        record.name = *name;
        // Stored as an absolute path, since a relative one would mean nothing when the core is
        // listed from another folder.
        record.sourceFile = AbsolutePath(file);
        record.date = Today();
        const Result<std::string> saved = SaveMeasuredCore(std::move(record));
        // The exit code of the store is passed on, which keeps a refused core apart from a file
        // that could not be written.
        if (!saved) return Fail(err, {"--save " + *name + ": " + saved.failure().message, saved.failure().exitCode});
        report.savedName = *name;
        report.savedPath = *saved;
    }
    if (options->Has("json")) {
        out << MeasurementJson(report) << '\n';
    } else {
        for (const std::string& line : MeasurementText(report)) out << line << '\n';
    }
    return FinishOutput(out, err, kPrefix);
}

int RemoveMeasuredCoreCommand(std::string_view name, std::ostream& out, std::ostream& err) {
    const Result<RemovedCore> removed = RemoveMeasuredCore(name);
    if (!removed) {
        err << "orben cores: --remove " << name << ": " << removed.failure().message << '\n';
        return removed.failure().exitCode;
    }
    out << Filled(Tr(kDeleted), {removed->name, removed->path}) << '\n';
    // Buffered output may fail only when it is flushed, so the stream is tested after that. The
    // file is already deleted by then, even if the exit code reports a failure.
    out.flush();
    return out ? kExitNormal : kExitFailure;
}

std::vector<std::string> MeasuredCoreList::Text() const { return MeasuredCoreListText(cores); }

std::string MeasuredCoreList::Json() const {
    std::vector<std::string> items;
    items.reserve(cores.size());
    for (const ToroidCore* core : cores) items.push_back(MeasuredCoreJson(*core));
    return JsonArray(items);
}

MeasuredCoreList MeasuredCoresFor(const CommandOptions& options) {
    // An option that was not given matches every core. Both sides go through LabelKeyOf, so the
    // spelling is compared in the same reduced form.
    const auto matches = [&](std::string_view option, std::string_view value) {
        const auto wanted = options.Value(option);
        return !wanted || LabelKeyOf(*wanted) == LabelKeyOf(value);
    };
    // The list holds pointers to the registered cores, not copies, so it must not be used after
    // the registry is cleared by another load.
    MeasuredCoreList list;
    for (const ToroidCore* core : MeasuredToroids())
        if (matches("material", core->material) && matches("kind", MaterialKindName(core->kind)) &&
            matches("maker", MakerName(core->maker)))
            list.cores.push_back(core);
    return list;
}

void ReportStoredCoreProblems(std::ostream& err) {
    for (const StoredCoreProblem& problem : MeasuredCoreProblems())
        err << "orben cores: " << Filled(Tr(kSkipped), {problem.path, problem.reason}) << '\n';
}

}  // namespace orben
