"""The engine's holidays against references nobody here wrote.

us:     the US federal holidays of 1971-2099 as pandas'
        USFederalHolidayCalendar gives them (dates and names).
easter: Western and Orthodox Easter of 1583-4099 as dateutil.easter gives
        them.

Usage: holiday_references_test.py PROBE us|easter
"""
import subprocess
import sys

import dateutil.easter
from pandas.tseries.holiday import USFederalHolidayCalendar

US_YEARS = (1971, 2099)
EASTER_YEARS = (1583, 4099)


def probe_lines(probe, mode, years):
    output = subprocess.run([probe, mode, str(years[0]), str(years[1])],
                            check=True, capture_output=True, text=True).stdout
    return output.splitlines()


def us_reference():
    holidays = USFederalHolidayCalendar().holidays(
        start=f"{US_YEARS[0]}-01-01", end=f"{US_YEARS[1]}-12-31", return_name=True)
    return [f"{day.date().isoformat()}\t{name}" for day, name in holidays.sort_index().items()]


def easter_reference():
    return [f"{year} {dateutil.easter.easter(year, dateutil.easter.EASTER_WESTERN).isoformat()} "
            f"{dateutil.easter.easter(year, dateutil.easter.EASTER_ORTHODOX).isoformat()}"
            for year in range(EASTER_YEARS[0], EASTER_YEARS[1] + 1)]


def compare(engine, reference):
    missing = sorted(set(reference) - set(engine))
    extra = sorted(set(engine) - set(reference))
    for line in missing[:20]:
        print(f"reference only: {line}")
    for line in extra[:20]:
        print(f"engine only:    {line}")
    if missing or extra or len(engine) != len(reference):
        print(f"FAILED: {len(missing)} reference lines missing, {len(extra)} extra")
        return 1
    print(f"ok: {len(engine)} lines agree")
    return 0


def main():
    probe, mode = sys.argv[1], sys.argv[2]
    if mode == "us":
        return compare(probe_lines(probe, mode, US_YEARS), us_reference())
    if mode == "easter":
        return compare(probe_lines(probe, mode, EASTER_YEARS), easter_reference())
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
