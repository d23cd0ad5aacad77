// Any bytes as a stored measured core: the reader never fails but with a
// reason, and what it reads (when the registry takes it) writes back as a
// text that reads to the same record.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/measured_core_store.hpp"

namespace {

bool Same(const orben::MeasuredCoreRecord& a, const orben::MeasuredCoreRecord& b) {
    if (a.name != b.name || a.baseCore != b.baseCore || a.turns != b.turns || a.fixture != b.fixture ||
        a.fixtureNh != b.fixtureNh || a.capacitancePf != b.capacitancePf || a.date != b.date ||
        a.samples.size() != b.samples.size())
        return false;
    for (std::size_t i = 0; i < a.samples.size(); ++i)
        if (a.samples[i].frequencyMhz != b.samples[i].frequencyMhz || a.samples[i].mu.real != b.samples[i].mu.real ||
            a.samples[i].mu.imag != b.samples[i].mu.imag || a.samples[i].trusted != b.samples[i].trusted)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orben::Result<orben::MeasuredCoreRecord> record = orben::ParseStoredCore(text);
    if (!record) {
        if (record.failure().message.empty()) std::abort();
        return 0;
    }
    for (const orben::MeasuredSample& s : record->samples)
        if (!std::isfinite(s.frequencyMhz) || !std::isfinite(s.mu.real) || !std::isfinite(s.mu.imag) ||
            !(s.frequencyMhz > 0))
            std::abort();
    const orben::Result<orben::MeasuredCoreRecord> again = orben::ParseStoredCore(orben::StoredCoreText(*record));
    if (!again || !Same(*record, *again)) std::abort();
    // The registry takes it or says why, and finds what it took.
    orben::ClearMeasuredCores();
    const orben::Outcome added = orben::AddMeasuredCore(*record);
    if (added && orben::FindToroid(record->name) == nullptr) std::abort();
    if (!added && added.failure().message.empty()) std::abort();
    orben::ClearMeasuredCores();
    return 0;
}
