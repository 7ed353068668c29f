#pragma once
// Milliseconds and sleeping. Tests replace the clock with a virtual one
// whose Sleep only moves the time on.
#include <cstdint>
#include <memory>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Millisecs() = 0;
    virtual void Sleep(int ms) = 0;
};

// A clock that moves only when told to (tests).
class VirtualClock : public Clock {
public:
    std::int64_t Millisecs() override { return now_; }
    void Sleep(int ms) override { if (ms > 0) now_ += ms; }
    void Advance(std::int64_t ms) { now_ += ms; }
    void Set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

// The clock in use (the real one unless replaced).
Clock& Current_Clock();
// Replaces the clock; nullptr restores the real one.
void Use_Clock(std::shared_ptr<Clock> clock);
// Whether the real clock is in use (no replacement).
bool Real_Clock_In_Use();

inline std::int64_t Millisecs() { return Current_Clock().Millisecs(); }
inline void Delay(int ms) { Current_Clock().Sleep(ms); }

}  // namespace plat
