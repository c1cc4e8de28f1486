/*
 * Runs CurlHttp against a real httplib server on a loopback port, and checks SteppedHttp and the
 * loopback address rule without any network. The fixture registers its routes first and then
 * starts listening on a second thread. Requests do not block: a test sends one, keeps its handle
 * and calls poll until the handle is no longer pending, by which time the callback has stored the
 * answer.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/net/curl_http.hpp"
#include "engine/net/multipart.hpp"
#include "engine/storage/files.hpp"

namespace parvaz {
namespace {

using namespace std::chrono_literals;

// Serves on a free loopback port for as long as it lives.
class Listening {
 public:
  // The port is bound before the thread starts, so it is known at once and clients can use it.
  // Waiting until the server runs means that the destructor's stop meets a running loop, and its
  // join can return.
  explicit Listening(httplib::Server& served)
      : port(served.bind_to_any_port("127.0.0.1")),
        server(served),
        thread([this] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listening() {
    server.stop();
    thread.join();
  }

  const int port;

 private:
  // Declared before the thread, whose function reads this reference as soon as it starts.
  httplib::Server& server;
  std::thread thread;
};

class CurlHttpTest : public testing::Test {
 protected:
  CurlHttpTest() {
    using Request = const httplib::Request&;
    using Response = httplib::Response&;
    server.Get("/hello", [](Request, Response answer) { answer.body = "سلام"; });
    server.Get("/large", [](Request, Response answer) { answer.body.assign(5000, 'x'); });
    server.Get("/moved", [](Request, Response answer) { answer.set_redirect("/hello"); });
    server.Get("/slow", [](Request, Response) { std::this_thread::sleep_for(600ms); });
    server.Post("/echo", [](Request asked, Response answer) { answer.body = asked.get_param_value("a b"); });
    // Echoes the kind, the user agent and the body, parted by bars, so that one string shows a
    // test all that was sent.
    server.Post("/raw", [](Request asked, Response answer) {
      answer.body = asked.get_header_value("Content-Type") + "|" + asked.get_header_value("User-Agent") +
                    "|" + asked.body;
      // A multipart body is taken apart before it gets here.
      for (const auto& [name, part] : asked.files)
        answer.body += name + "=" + part.filename + ":" + part.content + ";";
    });
    listening.emplace(server);
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listening->port) + path;
  }

  static HttpAnswer answer_to(HttpQuery query, HttpLimits limits = {}) {
    CurlHttp http(limits);
    HttpAnswer result;
    // The handle is held through the loop because letting go of it would cancel the request; the
    // callback may write to result since both live until the loop ends.
    const HttpRequest request =
        http.send(std::move(query), [&](const HttpAnswer& answer) { result = answer; });
    for (; request.pending(); http.poll()) std::this_thread::sleep_for(1ms);
    return result;
  }

  httplib::Server server;
  // Declared after the server so that it is destroyed first: the thread is joined before the
  // routes it serves go away.
  std::optional<Listening> listening;
};

TEST_F(CurlHttpTest, GetsPostsAndReportsTheStatus) {
  EXPECT_EQ(answer_to({url("/moved")}).body, "سلام");
  // Holds the characters that form encoding gives a meaning to, besides a line break and a letter
  // outside ASCII; the field's name has a space as well.
  const std::string awkward = "x&y=1+2 %خ\n";
  EXPECT_EQ(answer_to({url("/echo"), form_encode({{"first", ""}, {"a b", awkward}})}).body, awkward);
  const HttpAnswer absent = fetch_blocking({url("/absent")});
  // An error status is still an answer: arrived tells only whether the exchange itself succeeded.
  EXPECT_TRUE(absent.arrived);
  EXPECT_EQ(absent.status, 404);
}

TEST_F(CurlHttpTest, ARawBodyGoesWholeWithItsKindAndHeaders) {
  // The length is given because the zero byte would otherwise end the string after three
  // characters.
  const std::string bytes("PNG\0\r\n\xFF", 7);
  EXPECT_EQ(answer_to({.url = url("/raw"),
                       .form_body = bytes,
                       .headers = {{"Content-Type", "application/octet-stream"}, {"User-Agent", "Us"}}})
                .body,
            "application/octet-stream|Us|" + bytes);
  CurlHttp http;
  HttpAnswer posted;
  const HttpRequest request =
      http.post_body(url("/raw"), bytes, "image/png", [&](const HttpAnswer& answer) { posted = answer; });
  for (; request.pending(); http.poll()) std::this_thread::sleep_for(1ms);
  // Ten characters are the kind and its bar; the user agent that follows is left unchecked here.
  EXPECT_EQ(posted.body.substr(0, 10), "image/png|");
  EXPECT_TRUE(posted.body.ends_with(bytes));
}

TEST_F(CurlHttpTest, AMultipartUploadPostsTheFileUnderItsBoundary) {
  const TemporaryDirectory folder;
  const std::string file = folder.file("shot.png");
  const std::string bytes("PNG\0\x01", 5);
  ASSERT_TRUE(replace_file(file, bytes));
  CurlHttp http;
  HttpAnswer posted;
  // multipart_send is given the address without its scheme.
  const std::string address = url("/raw").substr(std::string_view{"http://"}.size());
  const auto request = multipart_send(http, address, file, "02:00", {{"level", "7"}},
                                      [&](const HttpAnswer& answer) { posted = answer; });
  ASSERT_TRUE(request);
  for (; request->pending(); http.poll()) std::this_thread::sleep_for(1ms);
  // The body between the last bar and the parts is empty, as the server has already taken it
  // apart. UploadFile comes before level because the parts are sorted by name and capitals sort
  // first; a plain field has no file name, hence "level=:7;".
  EXPECT_EQ(posted.body, "multipart/form-data; boundary=" + multipart_boundary("02:00") +
                             "|GenericHTTP|UploadFile=shot.png:" + bytes + ";level=:7;");
  EXPECT_FALSE(multipart_send(http, address, folder.file("absent.png"), "02:00"));
}

TEST_F(CurlHttpTest, TimeOutSizeCapRefusalAndOtherSchemesAreTransportFailures) {
  // The route sleeps for 600 ms, well past the limit of 100.
  EXPECT_FALSE(answer_to({url("/slow")}, {.timeout_ms = 100}).arrived);
  // The cap is inclusive: a body of 5000 bytes fails under 4999 and arrives under 5000.
  EXPECT_FALSE(answer_to({url("/large")}, {.max_body_bytes = 4999}).arrived);
  EXPECT_TRUE(answer_to({url("/large")}, {.max_body_bytes = 5000}).arrived);
  EXPECT_FALSE(answer_to({"http://127.0.0.1:1/"}).arrived);
  EXPECT_FALSE(answer_to({"file:///etc/passwd"}).arrived);
}

TEST_F(CurlHttpTest, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from a minute ago until an hour from now, so that its dates are no ground for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same name, and the key that signs is the certificate's own: that
  // makes it self-signed. Ed25519 takes no separate digest, hence the null.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), nullptr);
  httplib::SSLServer impostor(certificate.get(), key.get());
  ASSERT_TRUE(impostor.is_valid());
  const Listening secure(impostor);

  // A client that skips verification gets through first, which shows that the server does answer
  // over TLS and that the failure below is not a dead port. Even a 404 counts as an answer here.
  httplib::SSLClient trusting("127.0.0.1", secure.port);
  trusting.enable_server_certificate_verification(false);
  ASSERT_TRUE(trusting.Get("/"));
  EXPECT_FALSE(answer_to({"https://127.0.0.1:" + std::to_string(secure.port)}).arrived);
}

TEST_F(CurlHttpTest, ADownloadAppearsWholeOrNotAtAll) {
  const TemporaryDirectory folder;
  const std::string file = folder.file("banner.png");
  // With a download path an error status counts as not arrived, unlike a plain request, so an
  // error page is never saved as the file.
  EXPECT_FALSE(answer_to({.url = url("/absent"), .download_path = file}).arrived);
  EXPECT_FALSE(answer_to({.url = url("/large"), .download_path = file}, {.max_body_bytes = 100}).arrived);
  EXPECT_FALSE(file_exists(file));
  EXPECT_TRUE(answer_to({.url = url("/hello"), .download_path = file}).arrived);
  EXPECT_EQ(read_file(file), "سلام");
}

TEST_F(CurlHttpTest, ASlowRequestHoldsUpNoOtherAndCanBeCancelled) {
  CurlHttp http;
  // This callback fails the test if it is ever called, so cancelling must also silence the answer.
  HttpRequest slow = http.get(url("/slow"), [](const HttpAnswer&) { ADD_FAILURE(); });
  const HttpRequest quick = http.get(url("/hello"));
  for (; quick.pending(); http.poll()) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(slow.pending());
  slow.cancel();
  http.poll();
  EXPECT_EQ(http.open_requests(), 0U);
}

// Each answer is due on the third poll after its request. "a" and "b" are asked before the first
// frame and heard in the third; "c" is asked inside a's callback, during that third poll, and so
// is heard in the sixth.
TEST(SteppedHttp, AnswersComeOnTimeAndOnlyToAskersWhoAreStillThere) {
  int served = 0;
  SteppedHttp http([&](const HttpQuery& query) { return ++served, HttpAnswer{true, 200, query.url}; }, 3);
  std::string heard;
  const auto note = [&](const HttpAnswer& answer) { heard += answer.body; };

  HttpRequest request = http.get("overwritten", note);
  request = http.get("a", [&](const HttpAnswer& answer) {
    // The request is already over when its callback runs, so the callback may put a new one into
    // the same handle.
    EXPECT_FALSE(request.pending());
    request = http.get("c", note);
    note(answer);
  });
  (void)http.get("dropped", note);
  // Detaching keeps a request alive without a handle, whereas the discarded handle above cancels
  // its request, as does assigning over one.
  http.get("b", note).detach();
  for (int frame = 0; frame < 6; ++frame) {
    http.poll();
    heard += '.';
  }
  EXPECT_EQ(heard, "..ab...c.");
  // The two unheard requests were served too: overwritten, a, dropped, b and c make five.
  EXPECT_EQ(served, 5);
}

TEST(Url, OnlyThisMachineIsLoopback) {
  for (const char* address : {"http://localhost", "http://127.0.0.1:80/a", "https://[::1]:8/"}) {
    EXPECT_TRUE(is_loopback_address(address)) << address;
  }
  // A loopback address that only begins a longer host name, a localhost that is really the user
  // name before the @, and an address with no scheme.
  for (const char* address :
       {"http://127.0.0.1.example.org", "http://localhost:1@example.org", "localhost"}) {
    EXPECT_FALSE(is_loopback_address(address)) << address;
  }
}

}  // namespace
}  // namespace parvaz
