#pragma once
// A resolver that stalls, as a real one does when its server never answers:
// this test program's own getaddrinfo holds every lookup of a name under
// kDomain, checking nothing (no time-out of the caller's, no interrupt), until
// it is released or half a minute passes; then the lookup fails. Other names go
// to the system's resolver.
namespace gx::test {

class StalledResolver {
 public:
  static constexpr char kDomain[] = ".stall.invalid";

  // Lookups from now on stall until `release`.
  static void arm();
  // Every stalled lookup, held or to come, fails at once.
  static void release();
  // Lookups of stalled names begun so far.
  static int lookupsBegun();
};

}  // namespace gx::test
