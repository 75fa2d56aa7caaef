// How long something took, the German way: "0,4 s", "12,0 s", "1:05 min", "1:02:03 h".
#pragma once

#include <chrono>
#include <string>

namespace durud {

// Below a minute in tenths of a second, below an hour in minutes and seconds, beyond in
// hours, minutes and seconds. Each form is chosen after rounding, so 59,96 s reads
// "1:00 min", never "60,0 s".
std::string FormatElapsed(std::chrono::milliseconds elapsed);

} // namespace durud
