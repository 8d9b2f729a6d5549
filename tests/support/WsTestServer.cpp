/*
 * Runs an echo server built on libwebsockets, a listener that never answers and a maker of
 * short-lived test certificates. The server's constructor creates the library context and then
 * starts one thread that services it. The callback finds its server through the context's user
 * pointer, gathers each message in the connection's session, queues the reply frames and sends one
 * per writable event. Frame sizes and the Origin header are stored under a mutex, so a test can
 * read them while the server thread runs. The certificate functions share no state with the
 * servers and leave their result as PEM files.
 */
#include "support/WsTestServer.h"

#include <arpa/inet.h>
#include <libwebsockets.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>

namespace gxtest {

namespace {

struct WsTestOutFrame {
  // lws_write puts the frame header into the LWS_PRE bytes before the payload pointer, so this
  // buffer must own them.
  std::vector<unsigned char> bytes;  // LWS_PRE head room first
  int flags = 0;
};

// Per connection: the message being gathered and the frames waiting to go out.
struct WsTestSession {
  std::vector<unsigned char> message;
  // Counts the current frame only and is reset at its end, while `message` grows until the final
  // fragment.
  size_t frameBytes = 0;
  // Owned by the session: made when the connection is established and deleted when it closes.
  std::deque<WsTestOutFrame>* out;
};

// Copies the payload, so the caller may clear its own buffer at once. An empty message skips the
// copy because its data pointer may be null.
void wsTestQueue(WsTestSession* session, const unsigned char* bytes, size_t len, int flags) {
  WsTestOutFrame frame;
  frame.bytes.resize(LWS_PRE + len);
  if (len) std::memcpy(frame.bytes.data() + LWS_PRE, bytes, len);
  frame.flags = flags;
  session->out->push_back(std::move(frame));
}

// A return of 0 carries on; -1 refuses the handshake or closes the connection, depending on the
// event.
int wsTestServerCallback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len) {
  auto* server = static_cast<WsTestServer*>(lws_context_user(lws_get_context(wsi)));
  auto* session = static_cast<WsTestSession*>(user);
  switch (reason) {
    case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION: {
      char buffer[512] = {0};
      // The result is not positive when the header is missing or does not fit the buffer; an empty
      // origin then replaces the one from the handshake before.
      if (lws_hdr_copy(wsi, buffer, sizeof buffer, WSI_TOKEN_ORIGIN) > 0) {
        server->recordOrigin(buffer);
      } else {
        server->recordOrigin("");
      }
      char uri[256] = {0};
      lws_hdr_copy(wsi, uri, sizeof uri, WSI_TOKEN_GET_URI);
      // Checked after the origin is recorded, so a refused handshake also changes lastOrigin().
      if (std::strcmp(uri, "/refuse") == 0) return -1;
      return 0;
    }
    case LWS_CALLBACK_ESTABLISHED:
      // The library hands over plain memory of the size given in the protocol table, so the
      // session is constructed in place and destroyed by hand on close.
      new (session) WsTestSession();
      session->out = new std::deque<WsTestOutFrame>();
      return 0;
    case LWS_CALLBACK_CLOSED:
      if (session && session->out) {
        delete session->out;
        session->~WsTestSession();
      }
      return 0;
    case LWS_CALLBACK_RECEIVE: {
      const auto* bytes = static_cast<const unsigned char*>(in);
      session->message.insert(session->message.end(), bytes, bytes + len);
      session->frameBytes += len;
      // One frame can arrive in several calls: 100000 bytes do not fit the 70000-byte receive
      // buffer. Only its last piece goes on, so the frame is recorded once with its full size.
      if (lws_remaining_packet_payload(wsi) > 0) return 0;
      const bool fin = lws_is_final_fragment(wsi) != 0;
      server->recordFrame(session->frameBytes, fin);
      session->frameBytes = 0;
      if (!fin) return 0;
      const bool binary = lws_frame_is_binary(wsi) != 0;
      const std::string text(session->message.begin(), session->message.end());
      // The first fragment carries the text type and the others are continuations. Only the last
      // lacks NO_FIN, which ends the message.
      if (!binary && text == "fragments") {
        wsTestQueue(session, reinterpret_cast<const unsigned char*>("frag-"), 5, LWS_WRITE_TEXT | LWS_WRITE_NO_FIN);
        wsTestQueue(session, reinterpret_cast<const unsigned char*>("ment-"), 5,
                    LWS_WRITE_CONTINUATION | LWS_WRITE_NO_FIN);
        wsTestQueue(session, reinterpret_cast<const unsigned char*>("ed"), 2, LWS_WRITE_CONTINUATION);
      } else {
        wsTestQueue(session, session->message.data(), session->message.size(),
                    binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT);
      }
      session->message.clear();
      // Nothing is written here; the library is asked for a writable event, where the queue is
      // sent.
      lws_callback_on_writable(wsi);
      return 0;
    }
    case LWS_CALLBACK_SERVER_WRITEABLE: {
      // The event can also come with nothing queued.
      if (!session || !session->out || session->out->empty()) return 0;
      WsTestOutFrame& frame = session->out->front();
      const size_t size = frame.bytes.size() - LWS_PRE;
      const int written = lws_write(wsi, frame.bytes.data() + LWS_PRE, size, static_cast<enum lws_write_protocol>(frame.flags));
      // A failed write gives a negative number, hence the signed comparison. Closing then frees
      // the frames still queued.
      if (written < static_cast<int>(size)) return -1;
      session->out->pop_front();
      // One write per event: the three fragments need three events, each asking for the next.
      if (!session->out->empty()) lws_callback_on_writable(wsi);
      return 0;
    }
    default:
      return 0;
  }
}

// The size makes the library allocate a session per connection, 70000 is the receive buffer, and
// the null entry ends the table.
const struct lws_protocols kWsTestProtocols[] = {
    {"echo", wsTestServerCallback, sizeof(WsTestSession), 70000, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

const struct lws_extension kWsTestDeflate[] = {
    {"permessage-deflate", lws_extension_callback_pm_deflate, "permessage-deflate"},
    {nullptr, nullptr, nullptr},
};

}  // namespace

WsTestServer::WsTestServer(const Options& options) {
  lws_set_log_level(0, nullptr);
  struct lws_context_creation_info info;
  std::memset(&info, 0, sizeof info);
  // Port 0 lets the system pick a free one, which is read back from the vhost below.
  info.port = 0;
  info.iface = "127.0.0.1";
  info.protocols = kWsTestProtocols;
  info.gid = -1;
  info.uid = -1;
  info.user = this;
  info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
  if (options.deflate) info.extensions = kWsTestDeflate;
  if (!options.certFile.empty() && !options.keyFile.empty()) {
    // These pointers borrow the strings in `options`, which outlive the call that creates the
    // context.
    info.ssl_cert_filepath = options.certFile.c_str();
    info.ssl_private_key_filepath = options.keyFile.c_str();
  }
  context_ = lws_create_context(&info);
  // Without a context the port stays 0 and no thread starts; the destructor relies on the same
  // test.
  if (!context_) return;
  struct lws_vhost* vhost = lws_get_vhost_by_name(context_, "default");
  port_ = vhost ? lws_get_vhost_listen_port(vhost) : 0;
  // Started last and in the body: `thread_` is declared before `stop_` and the mutex, which must
  // exist before the loop and its callbacks use them.
  thread_ = std::thread([this] {
    while (!stop_.load()) lws_service(context_, 0);
  });
}

WsTestServer::~WsTestServer() {
  if (!context_) return;
  // The flag goes up before the wake-up, so the loop sees it when lws_service returns. The join
  // must come before the context is destroyed, since the thread is still using it.
  stop_.store(true);
  lws_cancel_service(context_);
  if (thread_.joinable()) thread_.join();
  lws_context_destroy(context_);
}

std::vector<WsTestServer::Frame> WsTestServer::frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}

std::string WsTestServer::lastOrigin() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return origin_;
}

void WsTestServer::recordFrame(size_t size, bool fin) {
  std::lock_guard<std::mutex> lock(mutex_);
  frames_.push_back({size, fin});
}

void WsTestServer::recordOrigin(const std::string& origin) {
  std::lock_guard<std::mutex> lock(mutex_);
  origin_ = origin;
}

// Nothing ever calls accept: the kernel completes the TCP connection from the backlog, and the
// client then waits for bytes that do not come.
SilentListener::SilentListener() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 8) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    // The port stays 0, and the destructor still closes the socket.
    return;
  }
  port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// Writes the certificate if there is one, otherwise the key, unencrypted because no cipher is
// given.
bool wsTestWritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool ok = cert ? PEM_write_X509(file, cert) == 1
                       : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(file);
  return ok;
}

// With a null issuer the certificate names itself as issuer and is signed with its own key. The
// caller frees the result, which is null when signing failed.
X509* wsTestMakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool ca,
                            long serial) {
  X509* cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, which extensions need.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Starting an hour back keeps a clock that is slightly behind from rejecting the certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                             0);
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
  auto add = [&](int nid, const char* value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext) {
      // The certificate takes a copy, so the extension is freed here.
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
  };
  if (ca) {
    add(NID_basic_constraints, "critical,CA:TRUE");
    add(NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add(NID_basic_constraints, "CA:FALSE");
    // The address is listed both as a name and as an IP, for clients that compare it either way.
    add(NID_subject_alt_name, "DNS:localhost,DNS:127.0.0.1,IP:127.0.0.1");
  }
  if (X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) == 0) {
    X509_free(cert);
    return nullptr;
  }
  return cert;
}

}  // namespace

bool makeTestCertificates(const std::string& folder, TestCertificates& out) {
  EVP_PKEY* caKey = EVP_EC_gen("P-256");
  EVP_PKEY* leafKey = EVP_EC_gen("P-256");
  EVP_PKEY* selfKey = EVP_EC_gen("P-256");
  bool ok = caKey && leafKey && selfKey;
  X509* ca = ok ? wsTestMakeCertificate(caKey, "Tolvik Test CA", nullptr, nullptr, true, 1) : nullptr;
  // Needs the CA as its issuer, so it stays null when that failed.
  X509* leaf = ca ? wsTestMakeCertificate(leafKey, "127.0.0.1", ca, caKey, false, 2) : nullptr;
  X509* self = ok ? wsTestMakeCertificate(selfKey, "127.0.0.1", nullptr, nullptr, false, 3) : nullptr;
  ok = ok && ca && leaf && self;
  out.caFile = folder + "/ca.pem";
  out.certFile = folder + "/leaf.pem";
  out.keyFile = folder + "/leaf.key";
  out.selfSignedCertFile = folder + "/self.pem";
  out.selfSignedKeyFile = folder + "/self.key";
  // Stops at the first file that fails; those already written stay in the folder.
  ok = ok && wsTestWritePem(out.caFile, ca, nullptr) && wsTestWritePem(out.certFile, leaf, nullptr) &&
       wsTestWritePem(out.keyFile, nullptr, leafKey) && wsTestWritePem(out.selfSignedCertFile, self, nullptr) &&
       wsTestWritePem(out.selfSignedKeyFile, nullptr, selfKey);
  // The OpenSSL free functions accept null, so success and failure both end here.
  X509_free(ca);
  X509_free(leaf);
  X509_free(self);
  EVP_PKEY_free(caKey);
  EVP_PKEY_free(leafKey);
  EVP_PKEY_free(selfKey);
  return ok;
}

}  // namespace gxtest
