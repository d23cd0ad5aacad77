/*
 * Holds one double in a function-local static, which the load sets from an 8-byte record; it is
 * 0.0 before that.
 */
#include "settings/time_offset.hpp"

#include <cstdint>
#include <string>

#include "base/bit_cast.hpp"
#include "base/little_endian.hpp"
#include "platform/config_files.hpp"

namespace orben {
namespace {

constexpr std::size_t kRecordSize = 8;

double& Offset() {
    static double offset = 0.0;
    return offset;
}

}  // namespace

void LoadTimeOffset() {
    const auto bytes = ReadConfigFile(kTimeOffsetFileName, kRecordSize);
    if (!bytes) {
        // Set before the record is built from it, so a repeated load without a file writes 0.0 and
        // not the earlier offset.
        Offset() = 0.0;
        std::string record;
        AppendLittleEndian(record, BitCast<std::uint64_t>(Offset()), kRecordSize);
        CreateConfigFile(kTimeOffsetFileName, record);
        return;
    }
    // A file shorter than one record gives no offset: it stays 0.0.
    Offset() = bytes->size() == kRecordSize ? BitCast<double>(ReadLittleEndian(*bytes, 0, kRecordSize)) : 0.0;
}

double TimeOffsetHours() { return Offset(); }

}  // namespace orben
