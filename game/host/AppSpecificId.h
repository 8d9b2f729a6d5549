#pragma once
// Identifiers scripts may send to servers without exposing the machine: the
// machine id is never handed out, only an id derived from it for this
// application, the way systemd derives application-specific ids.
#include <string>

namespace tolvik::desktop {

// The UUID (upper-case text) derived from a machine id (32 hex digits) for an
// application: the first 16 bytes of HMAC-SHA256 keyed by the id's 16 bytes over
// the application's name, made a version-4 UUID. Empty when the machine id is not
// 32 hex digits.
std::string appSpecificUuid(const std::string& machineIdHex, const std::string& application);

// The machine's id as machine-id(5) stores it (/etc/machine-id, else D-Bus's
// copy); empty when neither holds one.
std::string readMachineId();

}  // namespace tolvik::desktop
