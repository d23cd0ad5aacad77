// Measured cores as every output shows them: a sweep's µ′ and µ″ as text,
// JSON and an SVG picture beside the maker's data (`orben measure`), the
// words of the Touchstone reader's errors, the measured cores in
// `orben cores`, and the page that sets a stored measurement beside the
// maker's data band by band.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/measured_core.hpp"
#include "calc/touchstone.hpp"

namespace orben {

// ---------------------------------------------------------------- the reader's errors

// What was wrong, in the language in use: "5 Zahlen, wo 9 hingehören: '1 2 3 4 5'".
std::string TouchstoneProblemText(const TouchstoneError& error);
// "FILE, Zeile N: what was wrong", or "FILE: ..." where no line is meant.
std::string TouchstoneFailureText(std::string_view file, const TouchstoneError& error);

// ---------------------------------------------------------------- a sweep

struct MeasurementReport {
    std::string file;  // as named on the command line
    const TouchstoneData* data = nullptr;
    MeasurementSetup setup;
    std::vector<MeasuredPoint> points;
    std::string savedName;  // empty: not stored
    std::string savedPath;
};

// The points that are not trusted, and why.
struct TrustCount {
    std::size_t outsideRange = 0;
    std::size_t negativeLoss = 0;
    std::size_t undefined = 0;
    std::size_t Total() const { return outsideRange + negativeLoss + undefined; }
};
TrustCount CountUntrusted(const std::vector<MeasuredPoint>& points);
// "Achtung: 3 von 201 Punkten sind unsicher ..." (UTF-8); none where every
// point is trusted.
std::optional<std::string> TrustWarning(const MeasurementReport& report);

// The lines `orben measure` prints (UTF-8): what was measured, the core,
// the warning, and a row per point with the maker's µ beside it.
std::vector<std::string> MeasurementText(const MeasurementReport& report);
// {"schema","file","core":{...},"turns","fixture","fixtureNh","cs","reference",
//  "points":[{"frequency","resistance","reactance","muReal","muImag","trusted","warning",
//  "makerMuReal","makerMuImag"}],"untrusted","warning","saved"}
std::string MeasurementJson(const MeasurementReport& report);
// µ′ and µ″ measured and the maker's against frequency (log axis).
std::string MeasurementPicture(const MeasurementReport& report);

// ---------------------------------------------------------------- stored measured cores

// `orben cores`: the measured cores under a heading that marks them, or
// nothing where there are none.
std::vector<std::string> MeasuredCoreListText(const std::vector<const ToroidCore*>& cores);
// {"name","measured":true,"core","material","kind","partNumber","od","id","height","ae","le","ve",
//  "turns","fixture","date","source","points","trusted"}
std::string MeasuredCoreJson(const ToroidCore& core);

// The page: a list entry (CP437) per measured core, and its lines.
std::string MeasuredCoreListEntry(const ToroidCore& core);

struct MeasuredCoreScreen {
    std::string titleLine;   // the core and where it was measured
    std::string sourceLine;  // the file, the points, the untrusted ones
    std::string heading;
    std::vector<std::string> rows;  // one per band
    std::string legend;
    std::string makerNote;  // empty unless the maker publishes no table
};
MeasuredCoreScreen MeasuredCoreScreenLines(const ToroidCore& measured);

}  // namespace orben
