/*
 * Tests message blocks and the queue that delivers them. A block's head holds the id, the route
 * keys and the keys, and is compared byte for byte; the body with the message follows it.
 * sendMessage delivers within the call, first to the handlers of the block's keys and then to the
 * handler of its id. postMessage stores the block and wakes the loop, and later drain calls
 * deliver it. Handlers write to a shared log, whose content and order show what was delivered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamTestUtil.h"
#include "engine/rmi/BigMessageQueue.h"
#include "framework/reactor/Proactor.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/message/MessageBlock.h"
#include "framework/message/MessageManager.h"
#include "framework/message/MessageQueue.h"
#include "framework/serialize/SerializeStream.h"
#include "support/CounterBaseline.h"

namespace {

using cdf::CHandle;
using cdf::CMessageBlock;
using cdf::CMessageBlockPtr;
using cdf::CSerializeStream;
using cdf_test::hex;
using cdf_test::unhex;

// Records what it was handed into a shared log; may throw on demand.
struct Recorder : cdf::IMessageHandler {
  Recorder(std::vector<std::string>* log, std::string name, int throwKind = 0)
      : log(log), name(std::move(name)), throwKind(throwKind) {}
  void handle(const CMessageBlockPtr& block, CSerializeStream* stream) override {
    // Logged before the throw, so a failing handler still leaves its trace.
    log->push_back(name + ":" + std::to_string(block->messageId));
    switch (throwKind) {
      case 1: throw cdf::CException("boom", 1);
      case 2: throw cdf::CLangException("lang");
      case 3: throw std::runtime_error("std");
      case 4: throw 42;
      default: break;
    }
  }
  // Borrowed: the vector must outlive the queue's hold on this handler.
  std::vector<std::string>* log;
  std::string name;
  int throwKind;
};

CMessageBlockPtr block(int32_t id, std::vector<cdf::SMessageKey> keys = {}) {
  CMessageBlockPtr b(new CMessageBlock());
  b->messageId = id;
  b->keys = std::move(keys);
  return b;
}

class MessageQueueTest : public gx::test::CounterCheckedTest {
 protected:
  std::vector<std::string> log;
};

TEST_F(MessageQueueTest, HeadGoldenBytes) {
  struct Case {
    int32_t id;
    std::vector<cdf::SMessageKey> route;
    std::vector<cdf::SMessageKey> keys;
    const char* bytes;
  };
  // Id 254 fits in one byte, while 300 (0x12C) is written as FF and then four bytes, low byte
  // first. Next come the two key lists, each a count and its keys. A key takes 8 bytes: {1, -2, 3,
  // 4} is 01, FE FF, 03, 04 00 00 00.
  const Case cases[] = {
      {254, {}, {}, "FE 00 00"},
      {300, {}, {}, "FF 2C 01 00 00 00 00"},
      {7, {{1, -2, 3, 4}}, {{0, 0, 0, 0}, {9, 0x102, 0, -1}},
       "07 01 01 FE FF 03 04 00 00 00 02 00 00 00 00 00 00 00 00 09 02 01 00 FF FF FF FF"},
  };
  for (const Case& c : cases) {
    CMessageBlock b;
    b.messageId = c.id;
    b.routeKeys = c.route;
    b.keys = c.keys;
    CSerializeStream s;
    s.setUseBitMark(true);  // the head is written with marks off whatever the stream had
    b.write(s);
    EXPECT_EQ(hex(s), c.bytes);
    // The body of a block without message: type 0 as one set mark.
    s.flushMarks();
    EXPECT_EQ(hex(s.getMarkData(), s.getMarkSize()), "80");

    CSerializeStream in;
    in.append(s.data(), s.size());
    CMessageBlock back;
    back.readHead(in);
    EXPECT_EQ(back.messageId, c.id);
    EXPECT_EQ(back.routeKeys, c.route);
    EXPECT_EQ(back.keys, c.keys);
    // The whole input is used up: the body's mark is kept in the mark data, apart from the bytes
    // copied here.
    EXPECT_EQ(in.remaining(), 0);
  }
}

TEST_F(MessageQueueTest, ForgedKeyCountIsRefusedBeforeSizing) {
  // The first input claims 0xFFFFFFFF route keys. The second has no route keys and claims 3 keys,
  // which would take 24 bytes, but just 8 follow. Trusting such a count would size the list from a
  // number the data cannot back.
  for (const char* bytes : {"05 FF FF FF FF FF", "05 00 03 01 02 00 03 04 00 00 00"}) {
    const std::string raw = unhex(bytes);
    CSerializeStream in(raw.data(), int32_t(raw.size()));
    CMessageBlock b;
    EXPECT_THROW(b.readHead(in), cdf::CSerializeException) << bytes;
    EXPECT_TRUE(b.keys.empty());
  }
}

TEST_F(MessageQueueTest, BodyWithUnknownTypeFails) {
  CSerializeStream s;
  // A head built by hand: id 1, no route keys, no keys. The body then starts with message type 77,
  // written with marks on.
  s.writeSize(1);
  s.writeSize(0);
  s.writeSize(0);
  s.setUseBitMark(true);
  s.writeInt(77);
  CSerializeStream packet;
  cdf::writeMarkedStream(s, packet);
  packet.parpareToRead();
  CMessageBlock b;
  try {
    b.read(packet);
    FAIL();
  } catch (const cdf::CException& e) {
    EXPECT_EQ(e.code(), 10011);
    EXPECT_EQ(e.what(), "exception mq message type not find");
  }
  // Asking for an unregistered type gives an empty handle and no exception; it is reading the
  // block that turns this into an error.
  EXPECT_FALSE(cdf::CMessageManager::instance().createMessage(77));
}

TEST_F(MessageQueueTest, SecondRegistrationReplacesTheFirst) {
  // No waker is needed, since sendMessage delivers within the call.
  cdf::CMessageQueueBase queue(nullptr);
  queue.registerHandler(5, new Recorder(&log, "A"));
  queue.registerHandler(5, new Recorder(&log, "B"));
  queue.sendMessage(block(5), nullptr);
  queue.sendMessage(block(6), nullptr);  // no handler, no keys: dropped
  EXPECT_EQ(log, (std::vector<std::string>{"B:5"}));
}

TEST_F(MessageQueueTest, KeyHandlersFirstAndFailuresStopNothing) {
  cdf::CMessageQueueBase queue(nullptr);
  const cdf::SMessageKey k1{1, 0, 0, 0}, k2{2, 0, 0, 0}, k3{3, 0, 0, 0}, k4{4, 0, 0, 0};
  queue.registerHandler(k1, new Recorder(&log, "k1", 1));
  queue.registerHandler(k2, new Recorder(&log, "k2", 2));
  queue.registerHandler(k3, new Recorder(&log, "k3", 3));
  queue.registerHandler(k4, new Recorder(&log, "k4", 4));
  queue.registerHandler(9, new Recorder(&log, "id", 1));
  // Handlers run in the order of the keys in the block, not of registration, and the id handler
  // comes last. The four key handlers throw an int, a std exception, a CLangException and a
  // CException, and none of them stops the next.
  queue.sendMessage(block(9, {k4, k3, k2, k1}), nullptr);
  queue.sendMessage(block(9), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"k4:9", "k3:9", "k2:9", "k1:9", "id:9", "id:9"}));

  // With rethrow on, the handler's exception reaches the sender.
  queue.setRethrow(true);
  EXPECT_THROW(queue.sendMessage(block(9), nullptr), cdf::CException);
}

// Posts another block while it is being delivered.
struct Reposter : cdf::IMessageHandler {
  Reposter(cdf::CMessageQueueBase* queue, std::vector<std::string>* log) : queue(queue), log(log) {}
  void handle(const CMessageBlockPtr& b, CSerializeStream*) override {
    log->push_back("got:" + std::to_string(b->messageId));
    // Stops at 3, so one posted block leads to three deliveries and the chain ends.
    if (b->messageId < 3) queue->postMessage(block(b->messageId + 1));
  }
  cdf::CMessageQueueBase* queue;
  std::vector<std::string>* log;
};

// Counts wake-ups in place of a real message loop. It does not wait, because the tests call drain
// themselves.
struct CountingWaker : cdf::IWakeMessageLoopHandler {
  int wakes = 0;
  void wake() override { ++wakes; }
  void wait(int64_t) override {}
};

TEST_F(MessageQueueTest, DrainDeliversWhatWasPostedBeforeIt) {
  CountingWaker waker;
  cdf::CMessageQueueBase queue(&waker);
  queue.registerHandler(1, new Reposter(&queue, &log));
  queue.registerHandler(2, new Reposter(&queue, &log));
  queue.registerHandler(3, new Reposter(&queue, &log));
  queue.drain();  // both lists empty
  EXPECT_TRUE(log.empty());

  queue.postMessage(block(1));
  EXPECT_EQ(waker.wakes, 1);
  queue.drain();  // swaps the posted block in; nothing delivered yet
  EXPECT_TRUE(log.empty());
  // A drain delivers the list it holds and then swaps in what has been posted. Block 1 goes out
  // now, and block 2, posted by its handler, is swapped in for the next call. A handler that keeps
  // posting therefore cannot keep a single drain running.
  queue.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"got:1"}));  // block 2, posted meanwhile, waits
  queue.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"got:1", "got:2"}));
  queue.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"got:1", "got:2", "got:3"}));
  queue.postMessage(CMessageBlockPtr());  // an empty handle is skipped
  // Two calls, one to swap and one to deliver, so the empty handle would have shown up by now.
  queue.drain();
  queue.drain();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(MessageQueueTest, ProcessQueueIsItsOwnWaker) {
  cde::CBigMessageQueue& queue = cde::CBigMessageQueue::getInstance();
  struct CountingProactor : cdf::CProactorImpl {
    explicit CountingProactor(int* wakes) : wakes(wakes) {}
    int run() override { return 0; }
    void wake() override { ++*wakes; }
    int* wakes;
  };
  int wakes = 0;
  // Posting to the process queue ends in the proactor's wake(), so a counting one is installed to
  // see it.
  cdf::CProactor::getInstance()->setImpl(new CountingProactor(&wakes));
  queue.registerHandler(4242, new Recorder(&log, "p"));
  queue.postMessage(block(4242));
  EXPECT_EQ(wakes, 1);
  queue.drain();
  queue.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"p:4242"}));
  // The installed proactor writes to the local wakes, so it must not outlast this test.
  cdf::CProactor::destroyInstance();
  // The queue is shared by the process, while the Recorder writes to this fixture's log.
  // Registering an empty handle replaces it before the log is gone.
  queue.registerHandler(4242, CHandle<cdf::IMessageHandler>());
}

// Not counter-checked: the pool keeps the stream (and its storage) on purpose.
TEST(MessageBlock, HandsItsStreamBackToThePool) {
  auto& pool = cdf::CObjectPool<CSerializeStream, cdf::CLightLock>::instance();
  CSerializeStream* stream = pool.newObject();
  const size_t before = pool.pooledCount();  // counted once the stream is out
  {
    CMessageBlockPtr b = block(1);
    // The block takes over the stream and returns it to this pool when its last handle goes, so
    // the test must not return it as well.
    b->stream = stream;
    b->stream->writeInt(5);
  }
  EXPECT_EQ(pool.pooledCount(), before + 1);
  // The pool hands out the last returned object first, so this is the same stream, cleared in
  // spite of the int written to it.
  CSerializeStream* again = pool.newObject();
  EXPECT_EQ(again->size(), 0);
  pool.deleteObject(again);
}

}  // namespace
