#pragma once
#include <string>

#include "framework/protocol/CdfProtocol.h"

namespace cdf {

// The frame layer behind a layer-7 gateway: the first frame is preceded by
// "tgw_l7_forward\r\nHost: <endpoint>\r\n\r\n", and, unless told it is already
// skipped, a text header ending in an empty line is dropped before the first
// received frame.
class CTGWCdfProtocol : public CCdfProtocol {
 public:
  CTGWCdfProtocol(bool headerSkipped, bool preamblePending, int32_t maxRecvLength, int32_t maxSendLength,
                  bool compress, int32_t compressThreshold);
  CTGWCdfProtocol(const std::string& preamble, bool headerSkipped, bool preamblePending, int32_t maxRecvLength,
                  int32_t maxSendLength, bool compress, int32_t compressThreshold);

  CProtocol* clone() const override;
  int32_t handleData(const char* bytes, int32_t length, IBusinessHandler* handler, IIOHandler* io,
                     void* arg) override;

  // Builds the preamble for the endpoint text (host:port), replacing any earlier one.
  void setHost(const std::string& endpoint);

 private:
  CBytesBuffer headerBuffer_;
  bool headerSkipped_;
};

}  // namespace cdf
