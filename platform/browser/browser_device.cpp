#include "platform/browser/browser_device.hpp"

#include <emscripten.h>

#include "base/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "platform/wall_clock.hpp"

namespace orben {
namespace {

BrowserDevice* ActiveDevice = nullptr;

// The page's side, in web/orben-page.js: Module.orbenPage. It gets each
// cell as its Unicode character and its attribute (80 x 25 x 2 numbers).
EM_JS(void, PageDraw, (const std::uint16_t* cells, int column, int row, int cursorVisible, int bright), {
    const first = cells >> 1;
    Module.orbenPage.draw(HEAPU16.subarray(first, first + 4000), column, row, cursorVisible !== 0, bright !== 0);
});
EM_JS(void, PageSaveFiles, (), { Module.orbenPage.saveFiles(); });
// Idle: the program waits for input and has none.
EM_JS(void, PageIdle, (int idle), { Module.orbenPage.idle(idle !== 0); });

// Sleeps until the page wakes the program with input, or the time is up;
// a negative time waits for input alone, with no timer at all.
EM_ASYNC_JS(void, PageWait, (int milliseconds), {
    await new Promise(resolve => {
        const timer = milliseconds < 0 ? null : setTimeout(() => { Module.orbenWake = null; resolve(); }, milliseconds);
        Module.orbenWake = () => { if (timer !== null) clearTimeout(timer); Module.orbenWake = null; resolve(); };
    });
});
EM_JS(void, PageWake, (), { if (Module.orbenWake) Module.orbenWake(); });

}  // namespace

BrowserDevice::BrowserDevice(std::optional<WallClock> fixedStart)
    : fixedStart_(fixedStart), startMilliseconds_(emscripten_get_now()) {
    ActiveDevice = this;
}

BrowserDevice::~BrowserDevice() { ActiveDevice = nullptr; }

bool BrowserDevice::KeyAvailable() { return !keys_.Empty(); }

PcKey BrowserDevice::ReadKey() {
    while (keys_.Empty()) Yield(-1);
    return keys_.Pop();
}

void BrowserDevice::WaitForInput(int timeoutMilliseconds) {
    if (!InputArrived()) Yield(timeoutMilliseconds);
}

void BrowserDevice::Sleep(int milliseconds) {
    Present();
    // Input does not cut a pause short.
    const double end = emscripten_get_now() + milliseconds;
    for (double now = emscripten_get_now(); now < end; now = emscripten_get_now())
        emscripten_sleep(static_cast<unsigned>(end - now) + 1);
}

std::int64_t BrowserDevice::MonotonicMilliseconds() {
    return static_cast<std::int64_t>(emscripten_get_now() - startMilliseconds_);
}

WallClock BrowserDevice::Now() {
    return fixedStart_ ? AdvanceClock(*fixedStart_, MonotonicMilliseconds()) : RealLocalTime();
}

MouseReport BrowserDevice::PollMouse() {
    // Each poll sees the next change, so a quick press and release both count.
    if (!mouseChanges_.empty()) {
        mouse_ = mouseChanges_.front();
        mouseChanges_.pop_front();
    }
    return mouse_;
}

void BrowserDevice::Finish() { Present(); }

void BrowserDevice::PushKeyByte(std::uint8_t byte) { PushKey(keyBytes_.Add(byte)); }

void BrowserDevice::PushKey(const PcKey& key) {
    if (!keys_.Push(key)) return;
    PageIdle(0);
    PageWake();
}

void BrowserDevice::MoveMouse(int column, int row, unsigned buttons) {
    if (mouseDisabled_) return;
    MouseReport report = mouseChanges_.empty() ? mouse_ : mouseChanges_.back();
    if (column == report.column && row == report.row && buttons == report.buttons) return;
    if (column != report.column || row != report.row) ++report.moves;
    report.column = column;
    report.row = row;
    // Movements with the buttons unchanged fold into a waiting movement; a
    // waiting press or release keeps the cell it happened on.
    const std::size_t waiting = mouseChanges_.size();
    const bool foldsIntoMovement = waiting > 0 && buttons == report.buttons &&
                                   report.buttons == (waiting > 1 ? mouseChanges_[waiting - 2] : mouse_).buttons;
    report.buttons = buttons;
    if (foldsIntoMovement)
        mouseChanges_.back() = report;
    else
        mouseChanges_.push_back(report);
    PageIdle(0);
    PageWake();
}

bool BrowserDevice::InputArrived() const { return !keys_.Empty() || !mouseChanges_.empty(); }

void BrowserDevice::Yield(int milliseconds) {
    Present();
    PageIdle(1);
    PageWait(milliseconds);
}

void BrowserDevice::Present() {
    PageSaveFiles();
    const ScreenChanges changes = differ_.Take(CurrentFrame());
    if (!changes.Any()) return;
    // The page draws the whole screen each time.
    for (std::size_t i = 0; i < differ_.AllCells().size(); ++i) {
        pageCells_[2 * i] = static_cast<std::uint16_t>(cp437::ToUnicode(differ_.AllCells()[i].character));
        pageCells_[2 * i + 1] = differ_.AllCells()[i].attribute;
    }
    const CursorState& cursor = differ_.Cursor();
    PageDraw(pageCells_.data(), cursor.column, cursor.row, cursor.Visible() ? 1 : 0,
             differ_.BrightBackgrounds() ? 1 : 0);
}

}  // namespace orben

extern "C" {

EMSCRIPTEN_KEEPALIVE void orben_key(int key) {
    if (orben::ActiveDevice != nullptr) orben::ActiveDevice->PushKeyByte(static_cast<std::uint8_t>(key));
}

// A typed character: its code page 437 byte, if it has one.
EMSCRIPTEN_KEEPALIVE void orben_char(int unicode) {
    const auto code = cp437::FromUnicode(static_cast<char32_t>(unicode));
    if (code && orben::ActiveDevice != nullptr) orben::ActiveDevice->PushKeyByte(*code);
}

// Alt with a typed character: the key the terminal reads for it.
EMSCRIPTEN_KEEPALIVE void orben_alt(int unicode) {
    const auto key = orben::PcAltKey(static_cast<char32_t>(unicode));
    if (!key || orben::ActiveDevice == nullptr) return;
    orben::ActiveDevice->PushKey(*key);
}

EMSCRIPTEN_KEEPALIVE void orben_mouse(int column, int row, int buttons) {
    if (orben::ActiveDevice != nullptr)
        orben::ActiveDevice->MoveMouse(column, row, static_cast<unsigned>(buttons));
}

}
