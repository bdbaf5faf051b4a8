// Vibration: one pulse of a strength (0 to 1) for a number of milliseconds,
// named by its kind for records and logs. The runtime holds one device; a
// headless run records the pulses (RecordingHaptics), the desktop rumbles a
// game controller when one is plugged in (platform/sdl).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Rumble(std::string_view kind, float strength, int milliseconds) = 0;
};

struct HapticEvent {
    std::string kind;
    float strength = 0;
    int milliseconds = 0;
};

// "haptic heavy strength=0.90 40ms"
std::string Describe(const HapticEvent& event);

class RecordingHaptics final : public HapticDevice {
public:
    void Rumble(std::string_view kind, float strength, int milliseconds) override;

    // Long runs that only listen keep nothing.
    void KeepEvents(bool keep) { keep_ = keep; }
    const std::vector<HapticEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    void SetListener(std::function<void(const HapticEvent&)> listener) {
        listener_ = std::move(listener);
    }

private:
    std::vector<HapticEvent> events_;
    std::function<void(const HapticEvent&)> listener_;
    bool keep_ = true;
};

}  // namespace Platform
