#pragma once
// The battery as the desktop's power service (UPower, on the system bus) reports
// it: its display device's charge and state, followed as they change. Nothing
// waits for the service: until it has answered, and where it is missing, slow or
// reports no battery, the battery is unknown. Main thread only.

namespace tolvik::desktop {

struct BatteryReading {
  float level = -1.0f;  // 0 to 1; -1 when unknown
  int state = 0;        // 0 unknown, 1 unplugged, 2 charging, 3 full
};

// Starts following the service; later calls do nothing.
void startBatteryMonitoring();
// Stops following it and forgets what it said (tests start afresh).
void stopBatteryMonitoring();
// What the service said last.
BatteryReading batteryReading();

// The device's reading for UPower's display-device values (Type, State as
// UPower numbers them, Percentage 0 to 100, IsPresent).
BatteryReading batteryReadingFor(unsigned type, unsigned state, double percentage, bool present);

}  // namespace tolvik::desktop
