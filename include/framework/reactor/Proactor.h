#pragma once

namespace cdf {

// What a proactor does; this client installs none.
class CProactorImpl {
 public:
  virtual ~CProactorImpl() = default;
  virtual int run() = 0;
  virtual void wake() = 0;
};

// The process proactor: a holder that forwards to its implementation, and does
// nothing while none is installed.
class CProactor {
 public:
  static CProactor* getInstance();
  static void destroyInstance();

  CProactor() = default;
  virtual ~CProactor();
  CProactor(const CProactor&) = delete;
  CProactor& operator=(const CProactor&) = delete;

  int run();
  void wake();
  // Takes ownership; the previous implementation is deleted. Null removes it.
  void setImpl(CProactorImpl* impl);

 private:
  CProactorImpl* impl_ = nullptr;
};

}  // namespace cdf
