/*
 * Checks that an HTTPS request succeeds only when the search path holds an sslca.pem with the
 * server's CA. A local TLS server answers three trust cases, each sent once queued and once
 * immediate, so six requests in all. Every round sets up its own search folder, sends, runs frames
 * until the callback has stored the response, then checks it.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HttpTestSupport.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "support/TestCertificates.h"

namespace {

using gx::network::HttpClient;
using gx::network::HttpRequest;
using gx::network::HttpResponse;

std::string tlsTestRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HttpClientTlsTest : public gxtest::HttpFixture {
 protected:
  void TearDown() override {
    // Drops the client while the base fixture is still set up.
    HttpClient::destroyInstance();
    gxtest::HttpFixture::TearDown();
  }
};

TEST_F(HttpClientTlsTest, TrustsAServerOnlyThroughTheFoundSslcaFile) {
  gx::test::TempDir certDir;
  const gx::test::TestCertificates certs = gx::test::makeTestCertificates(certDir.path());
  gx::test::HttpTestServer::Options options;
  options.certificateFile = certs.serverFile;
  gx::test::HttpTestServer tlsServer(options);
  tlsServer.on("/secure", gx::test::HttpReply{200, "secret"});

  struct TrustCase {
    const char* name;
    std::string caFile;  // copied as "sslca.pem" into a search path; empty: none there
    bool trusted;
  };
  const TrustCase cases[] = {
      {"no sslca.pem", "", false},
      {"sslca.pem of another CA", certs.untrustedCa, false},
      {"sslca.pem of the server's CA", certs.caFile, true},
  };
  for (const TrustCase& c : cases) {
    for (bool immediate : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (immediate ? ", immediate" : ", queued"));
      // A new folder for each round keeps an sslca.pem from an earlier case out of reach.
      gx::test::TempDir search;
      if (!c.caFile.empty()) search.write("sslca.pem", tlsTestRead(c.caFile));
      gx::FileUtils::getInstance()->setSearchPaths({search.path()});
      // The file name is the same in each round, so a lookup remembered from the previous folder
      // must not answer for this one.
      gx::FileUtils::getInstance()->purgeCachedEntries();
      std::vector<HttpResponse*> answers;
      auto* request = new HttpRequest();
      request->setUrl(tlsServer.url("/secure"));
      request->setMethod(gx::network::RequestMethod::GET);
      request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        // The response is examined after the callback has returned, so it needs a reference of its
        // own, given back at the end of the round.
        response->retain();
        answers.push_back(response);
      });
      if (immediate) {
        HttpClient::getInstance()->sendImmediate(request);
      } else {
        HttpClient::getInstance()->send(request);
      }
      // Gives up the creator's reference; the client holds its own while the request is under way.
      request->release();
      ASSERT_TRUE(framesUntil([&] { return answers.size() == 1; }));
      HttpResponse* r = answers[0];
      EXPECT_EQ(r->isSucceed(), c.trusted) << r->getErrorText();
      if (c.trusted) {
        EXPECT_EQ(r->getResponseCode(), 200);
        EXPECT_EQ(std::string(r->getResponseData().begin(), r->getResponseData().end()), "secret");
      } else {
        // Without trust no HTTP status arrives: the code is -1 and the error text tells why.
        EXPECT_EQ(r->getResponseCode(), -1);
        EXPECT_FALSE(r->getErrorText().empty());
      }
      r->release();
    }
  }
}

}  // namespace
