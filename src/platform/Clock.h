#pragma once
// Today's date. The short date is M/d/yyyy; report dates read "mmmm d, yyyy" with English month names.
#include <string>

namespace brv {

struct CivilDate {
    int Year = 2000;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..31
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual CivilDate Today() const = 0;
};

// With none installed the system clock (local time) is used.
void SetClockService(ClockService* service);
CivilDate Today();
std::string ShortDateText(const CivilDate& d);  // "12/9/2026"
std::string LongDateText(const CivilDate& d);   // "December 9, 2026"
std::string TodayText();                        // short date of today

}  // namespace brv
